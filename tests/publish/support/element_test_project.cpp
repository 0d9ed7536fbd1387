/*
 * Sets up a one-window project with a script writer over it, and turns the written script back
 * into lists of attribute lines that tests can compare. SetUp has to run first, as it builds the
 * writer and the window the other methods use. A test then adds items with AddItem and calls
 * WriteItems or ItemLines, which write the scripts to the temporary folder and read the root
 * region's file back. The media list is shared with the writer, so MediaNames is of use after a
 * write.
 */
#include "publish/support/element_test_project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/md5_digest.h"
#include "model/content_item.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "publish/writers/database_view_writer.h"
#include "publish/writers/standard_play_item_writers.h"
#include "support/test_folders.h"

namespace elementtest {



QString DigestOf(const QByteArray &bytes)
{
    core::TMD5Context context;
    context.Update(bytes.constData(), std::size_t(bytes.size()));
    return core::MD5DigestToHex(context.Final());
}

// A failed ASSERT leaves SetUp at once, and the test body is then skipped. The writer is given the
// temporary file list and the writer table by reference, so both are made before it.
void ElementTest::SetUp()
{
    ASSERT_TRUE(work_.isValid());
    media_ = work_.path() + "/media";
    programFolder_ = work_.path() + "/program";
    ASSERT_TRUE(QDir().mkdir(media_));
    ASSERT_TRUE(QDir().mkdir(programFolder_));
    temporaryFiles_ = std::make_unique<core::TTemporaryFileList>(work_.path() + "/temp");
    writers_ = std::make_unique<publish::TPlayItemWriterTable>();
    publish::AddStandardPlayItemWriters(*writers_);
    writers_->Add(model::TPlayItemType::Database, std::make_unique<publish::TDatabaseViewWriter>(programFolder_));
    writer_ = std::make_unique<publish::TPackageScriptWriter>(*temporaryFiles_, files_, excluded_, parameter_,
                                                              *writers_);
    // A fixed clock keeps output that depends on the time the same in each run; the fraction
    // 0.4375 of a day is 10:30.
    writer_->Now = [] { return 46377.4375; };
    writer_->OnMessage = [this](const QString &text) { messages_ << text; };
    fonts_ = std::make_unique<render::TPixelTextFontEngineScope>(testsupport::FixturesDir() +
                                                                 "/../../share/pixelfont/");

    model::TRegionItem &root = *project_.Root();
    root.SetRegionCode("E");
    root.SetScreenProperty(model::TRegionScreenProperty{320, 64, 0, true});
    model::TProgramItem *program = root.Content()->AddNewScript()->AddNewProgram("Program");
    window_ = program->AddNewWindow(model::TWindowRect{0, 24, 320, 64}, model::TWindowItem::kAllKinds);
}

model::TPlayItem &ElementTest::AddItem(std::uint8_t kind, const QString &caption)
{
    model::TPlayItem *item = window_->AddNewPlay();
    item->SetPlayItemType(kind);
    item->SetCaption(caption);
    return *item;
}

std::vector<QStringList> ElementTest::WriteItems()
{
    writer_->WriteRegionScripts("Show", *project_.Root());
    // The "E" in the file name is the region code given to the root in SetUp.
    const QStringList lines =
        QString::fromUtf8(ReadFile(Folder() + "script_E.xml")).split("\r\n");
    std::vector<QStringList> items;
    bool inside = false;
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        if (text == "<item") {
            // A list is opened before inside becomes true, so back() below has one to add to.
            items.emplace_back();
            inside = true;
        } else if (inside && text == ">") {
            inside = false;
        } else if (inside && !text.startsWith("version=")) {
            items.back() << text;
        }
    }
    return items;
}

QStringList ElementTest::ItemLines()
{
    const std::vector<QStringList> items = WriteItems();
    EXPECT_EQ(items.size(), 1u);
    // The EXPECT above does not stop the function, so the empty case is caught before front() is
    // called.
    return items.empty() ? QStringList() : items.front();
}

QStringList ElementTest::MediaNames() const
{
    QStringList names;
    for (const publish::TMediaFileInfo &media : files_.MediaFiles())
        names << QFileInfo(media.FileName).fileName();
    return names;
}

}  // namespace elementtest
