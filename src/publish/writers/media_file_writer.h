// Lines of the kinds that are one media file shown as it is, Flash files
// (kind 5, "flashfile") and GIF pictures (kind 11, "gifimagefile"): head;
// file; aspect; play time.
#pragma once

#include "publish/writers/play_item_writer.h"

namespace publish {

class TMediaFileWriter : public TPlayItemWriter {
public:
    explicit TMediaFileWriter(const QString &TypeName) : typeName_(TypeName) {}

    QString TypeName() const override { return typeName_; }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;
    QStringList SourceFiles(const model::TPlayItem &Item) const override;

private:
    QString typeName_;
};

}  // namespace publish
