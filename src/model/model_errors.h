// Failures of the project model, one type per kind, each carrying the
// system's English message.
#pragma once

#include "platform/exception.h"

namespace model {

// A number text in a project file or clipboard document that is not a number.
class EConvertError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// An index outside a child list.
class EListError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// A spot whose kind has no edit dialog ("Wrong spot info type. %d").
class ESpotTypeError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// An edit dialog that the editor has not registered with the model.
class EEditorMissing : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// A project file whose rows do not match the counts of their parents.
class EDataError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace model
