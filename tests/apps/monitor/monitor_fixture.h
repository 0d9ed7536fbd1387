// The frame of the monitor's tests: a data folder, a manual clock, a fake
// account server and the editor's settings file pointing at it.
#pragma once

#include <QString>
#include <gtest/gtest.h>
#include <memory>

class QWidget;

#include "core/app_data_utility.h"
#include "core/manual_clock.h"
#include "fake_account_server.h"

namespace monitortest {

class MonitorTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the account into a fresh settings file, the password protected
    // as the editor keeps it.
    void WriteAccount(const QString &url, const QString &username, const QString &password);
    QString SettingsFile() const;
    // n terminals "T1".."Tn", ids 101.., MACs "00:11:22:33:44:<i>".
    static std::vector<testpeers::FakeTerminal> Terminals(int n);
    // Saves a grab of the widget for a look; returns the path.
    static QString Look(QWidget &widget, const QString &name);

    std::unique_ptr<core::TAppDataUtilityScope> appData;
    std::unique_ptr<core::TManualClock> clock;
    std::unique_ptr<core::TScopedClock> scopedClock;
    std::unique_ptr<testpeers::FakeAccountServer> server;
};

}  // namespace monitortest
