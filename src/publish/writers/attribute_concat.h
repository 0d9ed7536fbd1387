// Puts the attributes of several forms on one line, in the order given.
#pragma once

#include <initializer_list>

#include "publish/script_text.h"

namespace publish {

inline TAttributes Concat(std::initializer_list<TAttributes> Parts)
{
    TAttributes all;
    for (const TAttributes &part : Parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace publish
