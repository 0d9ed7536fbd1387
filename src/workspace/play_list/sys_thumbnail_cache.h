// TSysThumbnailCache: the pictures a tile shows when its play item has no
// thumbnail, one per family of kinds (68 x 68 pixels, the video-signal
// picture 84 x 68), and the tile's two marks, "play_period" and
// "related_play" (18 x 13). The pictures are drawn once, on first use; the
// instance lives for the process. Needs a QGuiApplication; interface thread
// only.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <map>

namespace workspace {

class TSysThumbnailCache {
public:
    static TSysThumbnailCache &Instance();

    // The picture of the kind by the code's low seven bits; a null image for
    // a kind without one (PIS among them).
    const QImage &GetIcon(std::uint8_t kind) const;
    // The picture by its name ("video", "text", ...); null when unknown.
    const QImage &Picture(const QString &name) const;

    const QImage &PlayPeriodMark() const { return playPeriod_; }
    const QImage &RelatedPlayMark() const { return relatedPlay_; }

private:
    TSysThumbnailCache();

    std::map<QString, QImage> pictures_;
    QImage playPeriod_;
    QImage relatedPlay_;
    QImage none_;
};

}  // namespace workspace
