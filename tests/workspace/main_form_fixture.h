// A main window over its own settings and project file manager (with
// scripted file prompts and item dialogs) in a fresh data folder, and a
// language folder with two language files.
#pragma once

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QList>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

#include "core/app_data_utility.h"
#include "core/config_manager.h"
#include "core/fake_file_prompts.h"
#include "core/log_manager.h"
#include "model/file_manager.h"
#include "platform/language_filter.h"
#include "workspace/main_form.h"
#include "workspace/main_form_actions.h"
#include "workspace/support/workspace_fixture.h"

namespace workspacetest {

// Records the files the desktop is asked to open, so that a test opens none.
class UrlSink : public QObject {
    Q_OBJECT
public:
    UrlSink() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~UrlSink() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> opened;
public slots:
    void Open(const QUrl &url) { opened << url; }
};

class MainFormTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the window (the fixture's settings may be changed before).
    void CreateForm();
    // Shows the window and waits until it is active.
    void ShowActive();

    QAction *Act(const char *name) const { return form->Actions().Action(QString::fromLatin1(name)); }
    // Triggers the action by its name, as its menu entry does.
    void Trigger(const char *name) const;
    QString ScriptFile(const QString &name) const { return scripts.path() + '/' + name; }
    // A project file of the default content with the root region renamed.
    QString MakeProject(const QString &name, const QString &regionName);

    core::TAppDataUtilityScope data;
    core::TLogManager log;
    QByteArray oldBus;
    QTemporaryDir lang;
    QTemporaryDir scripts;
    std::unique_ptr<platform::TLanguageFilter> filter;
    std::unique_ptr<core::TConfigManager> config;
    coretest::FakeFilePrompts prompts;
    std::unique_ptr<model::TFileManager> files;
    FakeItemDialogs dialogs;
    std::unique_ptr<workspace::TMainForm> form;
};

}  // namespace workspacetest
