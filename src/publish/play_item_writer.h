// The writer of one kind of play item in a package script: its type name
// (the value of "playinfotype") and the attribute lines of the kind, written
// with the shared forms of TPlayItemAttributes. Writers hold no state of an
// export; one instance serves every export.
#pragma once

#include <QString>

namespace publish {

class TPlayItemAttributes;

class TPlayItemWriter {
public:
    virtual ~TPlayItemWriter() = default;

    virtual QString TypeName() const = 0;
    // Writes the kind's lines, the head first, for Attributes.Item as it
    // stands in Attributes.Window.
    virtual void WriteAttributes(TPlayItemAttributes &Attributes) const = 0;
};

}  // namespace publish
