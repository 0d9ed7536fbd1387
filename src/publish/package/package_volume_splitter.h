// Splits the members of a content package into volumes: a member joins the
// current volume unless that volume already holds members and the running
// total with the member, in whole units, would exceed the limit (1999 MiB:
// every volume stays below 2000 MiB unless one member alone is larger). A
// member that does not fit begins the next volume.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <utility>

namespace publish {

struct TPackageVolumeLimit {
    qint64 Unit = 1048576;
    qint64 MaxUnits = 1999;
};

class TPackageVolumeSplitter {
public:
    explicit TPackageVolumeSplitter(TPackageVolumeLimit Limit = {}) : limit_(Limit) {}

    // True when the current volume must be closed (Take) before a member of
    // Size bytes is added.
    bool MustClose(qint64 Size) const { return !members_.isEmpty() && (total_ + Size) / limit_.Unit > limit_.MaxUnits; }
    void Add(const QString &Path, qint64 Size)
    {
        members_.append(Path);
        total_ += Size;
    }
    bool Empty() const { return members_.isEmpty(); }
    // The current volume's members; the splitter starts an empty volume.
    QStringList Take()
    {
        total_ = 0;
        return std::exchange(members_, {});
    }

private:
    TPackageVolumeLimit limit_;
    QStringList members_;
    qint64 total_ = 0;
};

}  // namespace publish
