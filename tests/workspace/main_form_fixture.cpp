/*
 * Gives each window test its own surroundings and removes them afterwards. SetUp empties the data
 * folder, sets the global log and settings pointers, writes the two language files and builds the
 * file manager over scripted prompts. CreateForm comes after it and needs the files, settings and
 * language filter made there. ShowActive, Act and Trigger need the window that CreateForm makes.
 */
#include "main_form_fixture.h"

#include <QFile>
#include <QTest>

#include "model/file_db.h"
#include "model/region_item.h"

namespace workspacetest {

namespace {

void WriteFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
    file.write(bytes);
}

}  // namespace

void MainFormTest::SetUp()
{
    QDir(core::AppDataUtility->AppDataPath()).removeRecursively();
    QDir().mkpath(core::AppDataUtility->AppDataPath());
    log.Load();
    core::LogManager = &log;
    // No session bus: the settings' secrets are kept with the key file.
    oldBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");

    // Only some captions are translated here, so tests can also see what an entry without a
    // translation shows.
    WriteFile(lang.path() + "/Deutsch.ini",
              "[TMainForm]\r\nself.Caption=DORUN-DE\r\nAct_NewFile.Caption=&Neue Datei\r\nMenu_1=&Datei\r\n"
              "Menu_2=&Zuletzt\r\nMenu_0=&Sprachen\r\nSaveFileForPublish=Vorher speichern?\r\n"
              "HelpFile=handbuch_de.pdf\r\n");
    WriteFile(lang.path() + "/English.ini", "[TMainForm]\r\n");
    filter = std::make_unique<platform::TLanguageFilter>(lang.path());
    filter->Activate();

    config = std::make_unique<core::TConfigManager>();
    config->Load();
    core::ConfigManager = config.get();
    files = std::make_unique<model::TFileManager>(&prompts);
}

void MainFormTest::TearDown()
{
    // The window was built from references to the file manager and the settings, so it must go
    // before both.
    form.reset();
    files.reset();
    core::ConfigManager = nullptr;
    config.reset();
    filter.reset();
    core::LogManager = nullptr;
    qputenv("DBUS_SESSION_BUS_ADDRESS", oldBus);
}

void MainFormTest::CreateForm()
{
    form = std::make_unique<workspace::TMainForm>(*files, *config);
    form->SetLanguageFilter(filter.get());
}

void MainFormTest::ShowActive()
{
    form->setWindowState(Qt::WindowNoState);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void MainFormTest::Trigger(const char *name) const
{
    QAction *action = Act(name);
    ASSERT_TRUE(action->isEnabled()) << name << " is disabled";
    action->trigger();
}

QString MainFormTest::MakeProject(const QString &name, const QString &regionName)
{
    // A separate manager with its own prompts writes the file, leaving the fixture's open project
    // and its record of questions untouched.
    coretest::FakeFilePrompts quiet;
    model::TFileManager maker(&quiet);
    maker.CreateDefaultContent();
    maker.FileDB().Root()->SetRegionName(regionName);
    const QString fileName = ScriptFile(name);
    model::TFileDB::CreateEmptyFile(fileName);
    maker.FileDB().SaveToFile(fileName);
    return fileName;
}

}  // namespace workspacetest
