// What a play-list tile shows for each play-item kind: the name of the kind
// picture shown without a thumbnail, whether a thumbnail of the item's file
// is asked for, and the detail lines under the caption. One entry per kind of
// model::TPlayItemType; a code without an entry shows no picture, no details
// and keeps its thumbnail state.
//
// The standard table is built once (Standard) and then only read.
#pragma once

#include "model/kind_table.h"
#include "model/play_item_type.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

namespace model {
class TPlayItem;
}

namespace platform {
class TTranslator;
}

namespace workspace {

enum class TTileThumbnail {
    // HasThumbnail stays as it is.
    Unchanged,
    // The item's file has a thumbnail.
    FromFile,
    // As FromFile while AspectRatio is 0 (the text comes from the file);
    // otherwise the item shows its own text and has none.
    FromFileWhenFileText,
    // Never a thumbnail.
    None,
};

struct TTileKind {
    using DetailLines = std::function<QStringList(const model::TPlayItem &, const platform::TTranslator &)>;

    QString Icon;
    TTileThumbnail Thumbnail = TTileThumbnail::Unchanged;
    DetailLines Details;

    // True when the item asks for its file's thumbnail now.
    bool WantsThumbnail(const model::TPlayItem &item) const;
    // True when the item shows no thumbnail now.
    bool RefusesThumbnail(const model::TPlayItem &item) const;
};

class TTileKinds {
public:
    // Replaces an earlier entry of the kind.
    void Add(model::TPlayItemType kind, std::unique_ptr<TTileKind> entry);
    // The entry of the code, or null.
    const TTileKind *Find(std::uint8_t code) const;

    static const TTileKinds &Standard();

private:
    model::TKindTable<std::unique_ptr<TTileKind>> entries_;
};

}  // namespace workspace
