// The golden post-upgrade scripts of the configuration tool's tests: a
// table of values and the exact bytes each gives.
#pragma once

#include <QByteArray>
#include <ostream>
#include <vector>

#include "nodewright_settings.h"

namespace nodewrighttest {

struct TGoldenScript {
    const char *name;
    TNodewrightSettings settings;
    QByteArray bytes;
};

const std::vector<TGoldenScript> &GoldenScripts();

inline void PrintTo(const TGoldenScript &c, std::ostream *os) { *os << c.name; }

}  // namespace nodewrighttest
