// Failures of the play-list editors, each carrying the system's English
// message (translated where the editors translate it).
#pragma once

#include "platform/exception.h"

namespace platform {
class TTranslator;
}

namespace workspace {

// A file whose extension names no kind: the translation of key "UnknownFile"
// ("Not support this file format: [%s].") with the file's name.
class EUnsupportedFile : public platform::Exception {
public:
    EUnsupportedFile(const QString &fileName, const platform::TTranslator &translator);
};

// A model event that names another window than the view's: "Wrong window info.".
class EWrongWindow : public platform::Exception {
public:
    EWrongWindow() : platform::Exception("Wrong window info.") {}
};

// A spot whose type has no play item: "Unknown spot info type.".
class EUnknownSpotType : public platform::Exception {
public:
    EUnknownSpotType() : platform::Exception("Unknown spot info type.") {}
};

}  // namespace workspace
