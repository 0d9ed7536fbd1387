// The groups of settings-text values that several kinds share, each value
// with its own section, key and store key: a font (name, size, bold,
// italic, colour) and a background (mode 0 colour or 1 picture, colour,
// picture path).
#pragma once

#include "model/setting_field.h"

namespace model {

struct TFontSettings {
    TTextSetting Name;
    TIntegerSetting Size;
    TBoolSetting Bold;
    TBoolSetting Italic;
    TColourSetting Color;
};

struct TBackgroundSettings {
    TIntegerSetting Mode;
    TColourSetting Color;
    TTextSetting Image;
};

}  // namespace model
