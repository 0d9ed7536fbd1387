/*
 * Gives the export and upload tests settings whose temporary and export folders lie inside the
 * test's own folder, so that nothing is left behind once that folder is removed. MakeProject needs
 * SetUp to have run, since it writes into the media folder created there. Project files and
 * extracted packages share the same root folder but use separate paths below it.
 */
#include "publish/ui/support/upload_test_fixture.h"

#include <QDir>
#include <QProcess>

#include "model/content_item.h"
#include "model/file_db.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "publish/ui/send_log_page.h"

namespace uploadtest {

void UploadUiTest::SetUp()
{
    ASSERT_TRUE(work_.isValid());
    ASSERT_TRUE(QDir().mkdir(work_.path() + "/media"));
    data_ = std::make_unique<core::TAppDataUtilityScope>();
    config_ = std::make_unique<core::TConfigManager>();
    config_->TemporaryFilePath = work_.path() + "/temporary";
    config_->ExportPath = work_.path() + "/export";
    core::ConfigManager = config_.get();
}

void UploadUiTest::TearDown()
{
    // Undoes SetUp in reverse: the global pointer is cleared before its object goes, and the data
    // scope outlasts the settings made inside it.
    core::ConfigManager = nullptr;
    config_.reset();
    data_.reset();
}

QString UploadUiTest::MakeProject(const QString &fileName, const QStringList &media)
{
    model::TFileDB project;
    model::TRegionItem &root = *project.Root();
    root.SetRegionCode("E");
    root.SetScreenProperty(model::TRegionScreenProperty{320, 64, 0, true});
    model::TProgramItem *program = root.Content()->AddNewScript()->AddNewProgram("Program");
    model::TWindowItem *window =
        program->AddNewWindow(model::TWindowRect{0, 0, 320, 64}, model::TWindowItem::kAllKinds);
    for (const QString &name : media) {
        WriteFile(Media(name), name.toUtf8());
        model::TPlayItem *item = window->AddNewPlay();
        item->SetPlayItemType(10);
        item->SetCaption(name);
        item->SetFileName(Media(name));
    }
    const QString path = Path(fileName);
    project.ReplaceFile(path);
    return path;
}

QStringList UploadUiTest::Extracted(const QString &package)
{
    const QString folder = work_.path() + "/x/" + QFileInfo(package).fileName();
    QProcess process;
    // The -y switch answers the questions 7za might ask, as nobody is there to do it.
    process.start("7za", {"x", "-y", "-p" + core::TConfigManager::DefaultContentPackagePassword, "-o" + folder,
                          package});
    // A 7za that does not start, one that needs more than 60 seconds and one that ends with a
    // nonzero code all give the same empty list.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    QStringList names = QDir(folder).entryList(QDir::Files);
    names.sort();
    return names;
}

QStringList LogMessages(const publish::TSendLogPage &log)
{
    QStringList messages;
    // Keeps the page's own row order, the reverse of what LogLines returns.
    for (int row = 0; row < log.LineCount(); ++row)
        messages << log.Message(row);
    return messages;
}

}  // namespace uploadtest
