/*
 * These tests drive the conversion cache through its public calls: a document is converted by a
 * shell script that plays the office program, and the entry and the cached file are then looked
 * up. The script puts its run number into its output, so the text alone shows whether a result is
 * new or came from the cache. The fixture gives each test its own data folder, and Restart stands
 * for a new start of the program by destroying the manager and loading another over the same
 * folder. The last test uses LibreOffice itself to make and convert its documents.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

#include "core/app_data_utility.h"
#include "render/file_convert_manager.h"
#include "render/office_process.h"
#include "storage/database.h"
#include "support/test_files.h"

namespace render {
namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;



// Moves a file's modification time on by whole minutes, past the 2-second
// steps of the stamp.
void Touch(const QString &path, int minutes)
{
    // The file is opened because setFileTime works only on an open file. A failed assertion here
    // leaves just this helper, and the calling test runs on with a failure recorded.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QFileInfo(path).lastModified().addSecs(60 * minutes),
                                 QFileDevice::FileModificationTime));
}

// The data folder of the test, a fresh manager over it and, first on the PATH
// when asked for, a stand-in "soffice" that counts its runs and writes
// "{\rtf1 converted N}" for the N-th.
class FileConvertManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The PATH is kept before a test can change it. Both office helpers build their new PATH
        // from this copy, so calling one after the other does not pile up entries.
        path_ = qgetenv("PATH");
        scope_ = std::make_unique<core::TAppDataUtilityScope>();
        // The scope has to exist before the manager, because Load works on the data folder that
        // the scope sets up.
        manager_ = std::make_unique<TFileConvertManager>();
        manager_->Load();
    }

    void TearDown() override
    {
        // The manager goes first: its destruction saves new entries, as Restart relies on, and
        // that needs the data folder still in place.
        manager_.reset();
        scope_.reset();
        qputenv("PATH", path_);
    }

    // The script takes the last argument as the source and the one before it as the output folder,
    // so with 12 arguments it reads ${11} and ${12}. The run number lives in a file beside the
    // script, since each run is a new process: a missing file counts as 0 and the first run writes
    // 1. For "a.doc" the result is "a.rtf" in the output folder. QString::arg replaces just the
    // numbered %1, so the shell's own %s and %.* pass through.
    void UseCountingOffice()
    {
        const QString counter = bin_.path() + "/runs";
        WriteFile(bin_.path() + "/soffice",
                  QString("#!/bin/sh\n"
                          "eval \"outdir=\\${$(($#-1))}\"\n"
                          "eval \"source=\\${$#}\"\n"
                          "n=$(cat '%1' 2>/dev/null || echo 0); n=$((n+1)); echo $n > '%1'\n"
                          "base=$(basename \"$source\"); base=${base%.*}\n"
                          "printf '{\\\\rtf1 converted %s}' \"$n\" > \"$outdir/$base.rtf\"\n")
                      .arg(counter)
                      .toUtf8());
        QFile::setPermissions(bin_.path() + "/soffice", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The folder is put in front of the old PATH rather than in its place, because the script
        // still needs cat and basename.
        qputenv("PATH", (bin_.path() + ":" + QString::fromLocal8Bit(path_)).toLocal8Bit());
    }

    // A "soffice" that always fails: a conversion that starts it cannot succeed.
    void UseFailingOffice()
    {
        // This overwrites the counting script if there is one, so a test can fill the cache first
        // and then make further conversions impossible.
        WriteFile(bin_.path() + "/soffice", "#!/bin/sh\nexit 7\n");
        QFile::setPermissions(bin_.path() + "/soffice", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", (bin_.path() + ":" + QString::fromLocal8Bit(path_)).toLocal8Bit());
    }

    // If the office never ran there is no counter file, and that has to read as 0.
    int OfficeRuns() const { return ReadFile(bin_.path() + "/runs").trimmed().toInt(); }

    void Restart()
    {
        // The old manager is destroyed before the next is built, so its entries are saved by the
        // time Load reads them. Assigning the new one directly would construct it while the old
        // one was still alive.
        manager_.reset();
        manager_ = std::make_unique<TFileConvertManager>();
        manager_->Load();
    }

    QString Source(const QString &name) const { return work_.path() + "/" + name; }

    QByteArray path_;
    QTemporaryDir bin_;
    QTemporaryDir work_;
    std::unique_ptr<core::TAppDataUtilityScope> scope_;
    std::unique_ptr<TFileConvertManager> manager_;
};

TEST_F(FileConvertManagerTest, SecondRequestForAnUnchangedDocumentIsAnsweredFromTheCache)
{
    UseCountingOffice();
    WriteFile(Source("a.doc"), "document");
    QByteArray first;
    manager_->ConvertDoc(Source("a.doc"), first);
    QByteArray second;
    // A second run of the script would have given "converted 2" here and a count of 2.
    manager_->ConvertDoc(Source("a.doc"), second);
    EXPECT_EQ(first, "{\\rtf1 converted 1}");
    EXPECT_EQ(second, first);
    EXPECT_EQ(OfficeRuns(), 1);

    const auto item = manager_->FindItem(Source("a.doc"), "RTF");
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->ConvertedFileFormat, "RTF");
    const QFileInfo converted(item->ConvertedFileName);
    EXPECT_EQ(converted.absolutePath() + "/", TFileConvertManager::CachePath());
    // The cached file is not named after its source: its name is 32 upper-case hexadecimal digits
    // and the extension, directly in the cache folder.
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}\\.rtf$").match(converted.fileName()).hasMatch());
    EXPECT_EQ(ReadFile(item->ConvertedFileName), first);
}

TEST_F(FileConvertManagerTest, TouchedDocumentIsConvertedAgainIntoANewFile)
{
    UseCountingOffice();
    WriteFile(Source("a.doc"), "document");
    QByteArray text;
    manager_->ConvertDoc(Source("a.doc"), text);
    const QString firstFile = manager_->FindItem(Source("a.doc"), "RTF")->ConvertedFileName;

    Touch(Source("a.doc"), 5);
    // The lookup itself rejects the entry once the source has another modification time, before
    // any new conversion replaces it.
    EXPECT_FALSE(manager_->FindItem(Source("a.doc"), "RTF").has_value());
    manager_->ConvertDoc(Source("a.doc"), text);
    EXPECT_EQ(text, "{\\rtf1 converted 2}");
    const QString secondFile = manager_->FindItem(Source("a.doc"), "RTF")->ConvertedFileName;
    EXPECT_NE(secondFile, firstFile);
    // The replaced entry's file stays behind.
    EXPECT_TRUE(QFileInfo::exists(firstFile));
}

TEST_F(FileConvertManagerTest, EntryWhoseConvertedFileIsGoneIsConvertedAgain)
{
    UseCountingOffice();
    WriteFile(Source("a.doc"), "document");
    QByteArray text;
    manager_->ConvertDoc(Source("a.doc"), text);
    // The source stays untouched, so the missing cached file is the only thing that can cause the
    // second run.
    ASSERT_TRUE(QFile::remove(manager_->FindItem(Source("a.doc"), "RTF")->ConvertedFileName));
    manager_->ConvertDoc(Source("a.doc"), text);
    EXPECT_EQ(text, "{\\rtf1 converted 2}");
    EXPECT_TRUE(QFileInfo::exists(manager_->FindItem(Source("a.doc"), "RTF")->ConvertedFileName));
}

TEST_F(FileConvertManagerTest, EntriesAreSavedAtTheEndAndReadAtTheNextStart)
{
    UseCountingOffice();
    WriteFile(Source("a.doc"), "document");
    QByteArray text;
    manager_->ConvertDoc(Source("a.doc"), text);
    // A new entry marks the manager as modified, while loading saved entries does not.
    EXPECT_TRUE(manager_->Modified());
    Restart();
    EXPECT_FALSE(manager_->Modified());
    // From here a conversion can succeed only from the cache, so equal text proves that the entry
    // was saved and read back.
    UseFailingOffice();
    QByteArray again;
    manager_->ConvertDoc(Source("a.doc"), again);
    EXPECT_EQ(again, text);
}

TEST_F(FileConvertManagerTest, WordAndExcelEntriesOfOneSourceAreApart)
{
    WriteFile(Source("book"), "x");
    // The format is part of the key, so the second StoreItem must not replace the first. The test
    // creates neither of the /cache files, which shows that FindItem returns an entry without
    // asking for its converted file to exist.
    manager_->StoreItem(Source("book"), "/cache/one.rtf", "RTF");
    manager_->StoreItem(Source("book"), "/cache/two.bmp", "BMP");
    EXPECT_EQ(manager_->FindItem(Source("book"), "RTF")->ConvertedFileName, "/cache/one.rtf");
    EXPECT_EQ(manager_->FindItem(Source("book"), "BMP")->ConvertedFileName, "/cache/two.bmp");
    Restart();
    EXPECT_EQ(manager_->FindItem(Source("book"), "RTF")->ConvertedFileName, "/cache/one.rtf");
    EXPECT_EQ(manager_->FindItem(Source("book"), "BMP")->ConvertedFileFormat, "BMP");
}

TEST_F(FileConvertManagerTest, MissingSourceIsReportedWithoutStartingTheOffice)
{
    UseCountingOffice();
    QByteArray text;
    QImage bitmap;
    // The exceptions are caught by hand to compare their messages. ADD_FAILURE lets the test go
    // on, so the Excel half is checked even when the Word half fails.
    try {
        manager_->ConvertDoc(Source("none.doc"), text);
        ADD_FAILURE() << "no exception";
    } catch (const EFileConvertError &e) {
        EXPECT_STREQ(e.what(), "Doc file does not exist.");
    }
    try {
        manager_->ConvertXls(Source("none.xls"), bitmap);
        ADD_FAILURE() << "no exception";
    } catch (const EFileConvertError &e) {
        EXPECT_STREQ(e.what(), "Xls file does not exist.");
    }
    EXPECT_EQ(OfficeRuns(), 0);
    // A failed request must leave no entry behind that would later be saved.
    EXPECT_FALSE(manager_->Modified());
}

TEST_F(FileConvertManagerTest, DatabaseWithAnotherFormatTagIsReplacedByAnEmptyOne)
{
    WriteFile(Source("a.doc"), "document");
    manager_->StoreItem(Source("a.doc"), "/cache/a.rtf", "RTF");
    // The manager is closed first, so the entry is in the database and nothing else holds the file
    // when the tag is changed.
    manager_.reset();
    {
        // The block ends the life of this connection before Restart opens the same file.
        storage::TKeelDatabase database;
        database.SetDatabaseName(TFileConvertManager::DatabaseFileName().toStdString());
        database.Open();
        ASSERT_TRUE(database.SetComments("070101"));
        database.Close();
    }
    Restart();
    // The entry was saved under the right tag, so its absence shows that the old contents were
    // dropped and not just retagged.
    EXPECT_FALSE(manager_->FindItem(Source("a.doc"), "RTF").has_value());
    EXPECT_TRUE(TFileConvertManager::IsCurrentVersion(TFileConvertManager::DatabaseFileName()));
}

TEST_F(FileConvertManagerTest, CacheDatabaseHasTheFormatTagAndTheOneTable)
{
    // No conversion has run yet: setting up the manager is enough to create the database with its
    // tag and table.
    storage::TKeelDatabase database;
    database.SetDatabaseName(TFileConvertManager::DatabaseFileName().toStdString());
    database.Open();
    std::string comment;
    ASSERT_TRUE(database.GetComments(comment));
    EXPECT_EQ(comment, "080503");
    std::vector<std::string> tables;
    database.GetTableNames(tables);
    EXPECT_EQ(tables, std::vector<std::string>{"convertcache"});
    database.Close();
    EXPECT_EQ(manager_->GetVersion(), "0.01");
    EXPECT_EQ(manager_->GetDescription(), "Cache path: " + TFileConvertManager::CachePath());
    EXPECT_TRUE(TFileConvertManager::CachePath().endsWith("/convertcache_editor/"));
}

// LibreOffice itself converts a Word document and an Excel sheet once; a later
// run of the program answers both from the cache without it.
TEST_F(FileConvertManagerTest, ConvertedWordAndExcelDocumentsAreCachedAcrossRuns)
{
    WriteFile(Source("letter.txt"), "A cached letter\n");
    // LibreOffice makes both source documents while the real PATH is in force; the failing script
    // comes in only after the restart.
    const QString doc = TOfficeProcess::Convert(Source("letter.txt"), "doc:MS Word 97", "doc", work_.path());
    WriteFile(Source("sheet.csv"), "a,b\n1,2\n");
    const QString xls = TOfficeProcess::Convert(Source("sheet.csv"), "xls", "xls", work_.path());
    ASSERT_FALSE(doc.isEmpty());
    ASSERT_FALSE(xls.isEmpty());
    QByteArray text;
    manager_->ConvertDoc(doc, text);
    QImage bitmap;
    manager_->ConvertXls(xls, bitmap);
    ASSERT_FALSE(bitmap.isNull());

    Restart();
    UseFailingOffice();
    QByteArray cachedText;
    manager_->ConvertDoc(doc, cachedText);
    QImage cachedBitmap;
    manager_->ConvertXls(xls, cachedBitmap);
    EXPECT_EQ(cachedText, text);
    EXPECT_EQ(cachedBitmap.size(), bitmap.size());
    // QImage compares unequal when the formats differ, so the picture from the cache is brought to
    // the 24-bit format of the fresh one before the pixels are compared.
    EXPECT_EQ(cachedBitmap.convertToFormat(QImage::Format_RGB888), bitmap);
}

}  // namespace
}  // namespace render
