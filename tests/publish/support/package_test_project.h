// A small project and a play-item writer for the package writer's tests. The
// writer stands for a kind writer: it writes the head and every shared form,
// so the scripts show each form and its media copies.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "model/file_db.h"
#include "model/region_item.h"
#include "publish/writers/play_item_writer.h"
#include "publish/writers/play_item_writer_table.h"
#include "support/test_files.h"

namespace packagetest {

// The kind code the test writer serves, and its type name.
inline constexpr std::uint8_t kTestKind = 10;
inline const QString kTestTypeName = QStringLiteral("testfile");

class TTestPlayWriter : public publish::TPlayItemWriter {
public:
    QString TypeName() const override { return kTestTypeName; }
    void WriteAttributes(publish::TPlayItemAttributes &Attributes) const override;
};

// A table holding the test writer under kTestKind.
const publish::TPlayItemWriterTable &TestWriters();

using testsupport::ReadFile;
using testsupport::WriteFile;

model::TRegionItem *AddChildRegion(model::TRegionItem &parent, const QString &name, const QString &code);
// A window with the rectangle; FullScreen as given (it has no setter).
model::TWindowItem *AddWindow(model::TProgramItem &program, int left, int top, int right, int bottom,
                              bool fullScreen, bool transparent);
model::TPlayItem *AddPlay(model::TWindowItem &window, const QString &caption, const QString &fileName);

// Fills root with every element a script has: a child region, two schedules
// written and one left out, periods of each date, filter and time type, two
// programs (one without windows), windows, play items with display periods,
// related plays and both kinds of touch-screen link. The media files are
// made in mediaFolder: clip.mp4, back.png and touch.swf.
void FillProject(model::TRegionItem &root, const QString &mediaFolder);

}  // namespace packagetest
