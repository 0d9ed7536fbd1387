// What the setting tests run in: the process's data folder, a configuration
// manager in the global ConfigManager (temporary folder inside the test
// home), scripted prompts recording every error box, and the helpers that
// unpack a package with the archiver.
#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "core/app_data_utility.h"
#include "core/config_manager.h"
#include "core/fake_file_prompts.h"

namespace settingstest {

class SettingsFixture : public testing::Test {
public:
    // A fresh folder inside the test home.
    static QString NewFolder(const QString &name);
    // The file names (sorted) of what `7za x -p<password>` unpacks from
    // package into folder.
    static QStringList Unpack(const QString &package, const QString &password, const QString &folder);
    // The member names (sorted) that `7za l -slt -p<password>` lists, one
    // entry per member, also for names that unpack onto one another.
    static QStringList ListMembers(const QString &package, const QString &password);

protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<core::TAppDataUtilityScope> data_;
    std::unique_ptr<core::TConfigManager> config_;
    coretest::FakeFilePrompts prompts_;
};

}  // namespace settingstest
