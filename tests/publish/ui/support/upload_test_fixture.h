// The export and upload dialogs' tests: a fresh data folder with the editor's
// settings (the temporary and export folders inside the test's own folder),
// projects saved as project files whose picture items name media files of
// the test, and the content package's archive password.
#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "core/app_data_utility.h"
#include "core/config_manager.h"
#include "support/test_files.h"

namespace publish {
class TSendLogPage;
}

namespace uploadtest {

class UploadUiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A project file of picture items, one per media file name (made with
    // the name as content); returns its path.
    QString MakeProject(const QString &fileName, const QStringList &media);
    QString Media(const QString &name) const { return work_.path() + "/media/" + name; }
    QString Path(const QString &name) const { return work_.filePath(name); }
    // The files 7za extracts from the package with the archive password,
    // sorted; empty when it fails.
    QStringList Extracted(const QString &package);

    QTemporaryDir work_;
    std::unique_ptr<core::TAppDataUtilityScope> data_;
    std::unique_ptr<core::TConfigManager> config_;
};

// The messages of a dialog's log, newest first.
QStringList LogMessages(const publish::TSendLogPage &log);

using testsupport::ReadFile;
using testsupport::WriteFile;

}  // namespace uploadtest
