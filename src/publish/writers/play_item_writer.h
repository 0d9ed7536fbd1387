// The writer of one kind of play item in a package script: its type name
// (the value of "playinfotype"), the attribute lines of the kind, written
// with the shared forms of TPlayItemAttributes, and the source files of an
// item that the export reads. Writers hold no state of an export; one
// instance serves every export.
#pragma once

#include <QString>
#include <QStringList>

namespace model {
class TPlayItem;
}

namespace publish {

class TPlayItemAttributes;

class TPlayItemWriter {
public:
    virtual ~TPlayItemWriter() = default;

    virtual QString TypeName() const = 0;
    // Writes the kind's lines, the head first, for Attributes.Item as it
    // stands in Attributes.Window.
    virtual void WriteAttributes(TPlayItemAttributes &Attributes) const = 0;
    // The item's source files that the export dialog offers for exclusion
    // (empty entries are skipped); none by default.
    virtual QStringList SourceFiles(const model::TPlayItem &) const { return {}; }
};

}  // namespace publish
