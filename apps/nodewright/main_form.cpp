/*
 * Builds the tool's window in code, fills its controls from nodewright.ini and reads them back
 * into a settings value whenever one is needed. An export starts in btnExportClick, which checks
 * the values and asks the chooser for a target; ExportUpgrade then writes the script and a list
 * file naming it, and passes that list to the compressor. No settings value is kept between these
 * steps: each calls ControlValues again, so the controls are the state they share. List positions
 * double as stored numbers throughout.
 */
#include "main_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/compress_utility.h"
#include "core/ui/dorun_application.h"
#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "model/value_text.h"
#include "nodewright_errors.h"
#include "platform/ini_file.h"
#include "upgrade_passwords.h"
#include "upgrade_script.h"

namespace {

// Both bounds are allowed: 5 and 180 pass, 4 and 181 are refused. The refusal in btnExportClick
// spells the two numbers out, so its text must change together with these.
constexpr int MinInterval = 5;
constexpr int MaxInterval = 180;

QComboBox *NewList(const char *name, const QStringList &items)
{
    auto *list = core::Named(new QComboBox, name);
    list->addItems(items);
    return list;
}

// Bytes as the whole of the file; raises "Cannot create file ..." naming it.
void WriteWholeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    // QFile buffers its writes, so a full disk may show only at the flush; without that check a
    // truncated script could go into the package. The tests stop at the first failure, which
    // leaves errorString describing that step.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        throw ENodewrightError(QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, file.errorString()));
}

}  // namespace

TMainForm::TMainForm(const QString &dataFolder, TUpgradeFileChooser chooser, QWidget *parent)
    : QDialog(parent), dataFolder_(dataFolder), chooser_(std::move(chooser))
{
    setObjectName("MainForm");
    setWindowTitle("Nodewright...");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // The controls must exist before LoadSettings, which writes through their pointers; these are
    // null until here.
    CreateControls();
    // The size is fixed before the window is centred, because rect() is used for the move. On a
    // free area of 1920 by 1040 at the origin, the centres are (959, 519) and (229, 218), which
    // puts the corner at (730, 301).
    setFixedSize(460, 437);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    LoadSettings(IniFileName());
    temporaryFiles_ = std::make_unique<core::TTemporaryFileList>(dataFolder_ + "temporary");
}

TMainForm::~TMainForm() = default;

// The widgets are made without a parent. They get one when their layout is installed on a widget
// or added to a layout that is, and from then on the window deletes them. A control put in no
// layout would neither appear nor be freed.
void TMainForm::CreateControls()
{
    edt1_1 = core::Named(new QLineEdit, "edt1_1");
    edt1_2 = core::Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked), "edt1_2");
    edt1_3 = core::Named(new QLineEdit, "edt1_3");
    chk1_1 = core::Named(new QCheckBox("Compress the transfer data."), "chk1_1");
    chk1_2 = core::Named(new QCheckBox("File Log"), "chk1_2");
    // The position of an item is the number kept as "dblog" and turned into a word by
    // TUpgradeScript::LogLevelText, so reordering the list would change the meaning of saved files
    // and of exports.
    cbo1_1 = NewList("cbo1_1", {"NONE", "ERROR", "WARN + ERROR", "INFO + WARN + ERROR"});
    chk1_3 = core::Named(new QCheckBox("Report Error Log. (Not recommend to disable this function.)"), "chk1_3");
    chk1_4 = core::Named(new QCheckBox("Report Snapshot. (Disable this to reduce transfer data size.)"), "chk1_4");
    chk1_5 = core::Named(new QCheckBox("Report Play Log.  (Disable this to reduce transfer data size.)"), "chk1_5");
    // The positions must match TNodewrightSettings::TOperatingSystem: the index selects the
    // script's syntax and name and the row of the password table.
    cbo1_2 = NewList("cbo1_2", {"WIN32", "LINUX (PC)", "LINUX (ARM)"});

    auto *urlRow = new QHBoxLayout;
    urlRow->addWidget(new QLabel("Web Server URL:"));
    urlRow->addWidget(edt1_1, 1);

    auto *communication = new QGroupBox("Web Communication:");
    auto *communicationLayout = new QGridLayout(communication);
    communicationLayout->addWidget(new QLabel("Interval:"), 0, 0);
    communicationLayout->addWidget(edt1_2, 0, 1);
    communicationLayout->addWidget(new QLabel("Keep-Alive:"), 0, 2);
    communicationLayout->addWidget(edt1_3, 0, 3);
    communicationLayout->addWidget(chk1_1, 1, 0, 1, 4);

    auto *logging = new QGroupBox("Log Recording Mode:");
    auto *loggingLayout = new QHBoxLayout(logging);
    loggingLayout->addWidget(chk1_2);
    loggingLayout->addStretch();
    loggingLayout->addWidget(new QLabel("DB Log:"));
    loggingLayout->addWidget(cbo1_1);

    auto *systemRow = new QHBoxLayout;
    systemRow->addWidget(new QLabel("Operating System:"));
    systemRow->addWidget(cbo1_2, 1);

    auto *general = core::Named(new QWidget, "General");
    auto *generalLayout = new QVBoxLayout(general);
    generalLayout->addLayout(urlRow);
    generalLayout->addWidget(communication);
    generalLayout->addWidget(logging);
    generalLayout->addWidget(chk1_3);
    generalLayout->addWidget(chk1_4);
    generalLayout->addWidget(chk1_5);
    generalLayout->addStretch();
    generalLayout->addLayout(systemRow);

    auto *pages = new QTabWidget;
    pages->addTab(general, "General");

    btnExport = core::Named(new QPushButton("&Export..."), "btnExport");
    btnExport->setDefault(true);
    btnClose = core::Named(new QPushButton("&Close"), "btnClose");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnExport);
    buttons->addWidget(btnClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);

    // Exceptions must not pass through Qt's signal delivery, so a refusal is caught here. A direct
    // call of btnExportClick still raises to its caller.
    connect(btnExport, &QPushButton::clicked, this, [this] {
        try {
            btnExportClick();
        } catch (const std::exception &e) {
            core::TDorunApplication::HandleException(e);
        }
    });
    // Escape (the cancel button's key) and the close box also reject.
    connect(btnClose, &QPushButton::clicked, this, &TMainForm::btnCloseClick);
}

QString TMainForm::IniFileName() const { return dataFolder_ + "nodewright.ini"; }

void TMainForm::LoadSettings(const QString &iniFileName)
{
    TNodewrightSettings settings;
    settings.Load(platform::TIniFile(iniFileName));
    edt1_1->setText(settings.WebServerUrl);
    edt1_2->SetSeconds(settings.Interval);
    edt1_3->setText(settings.KeepAlive);
    chk1_1->setChecked(settings.Compression);
    chk1_2->setChecked(settings.FileLog);
    // An index the list does not have becomes -1, an empty selection. With 9 in the file nothing
    // is selected, ControlValues then yields -1, and the script gets the level "none".
    cbo1_1->setCurrentIndex(settings.DbLog >= 0 && settings.DbLog < cbo1_1->count() ? settings.DbLog : -1);
    chk1_3->setChecked(settings.ReportErrorLog);
    chk1_4->setChecked(settings.ReportSnapshot);
    chk1_5->setChecked(settings.ReportStatistics);
    const int system = settings.OperatingSystem;
    // Here too an unknown index leaves the list empty, but the export then refuses to go on until
    // a system is selected.
    cbo1_2->setCurrentIndex(system >= 0 && system < cbo1_2->count() ? system : -1);
}

// Takes the values as they stand and checks no ranges; a list without a selection gives -1.
// Callers that need usable values test them first, as btnExportClick does.
TNodewrightSettings TMainForm::ControlValues() const
{
    TNodewrightSettings settings;
    settings.WebServerUrl = edt1_1->text();
    settings.Interval = edt1_2->Seconds();
    settings.KeepAlive = edt1_3->text();
    settings.Compression = chk1_1->isChecked();
    settings.FileLog = chk1_2->isChecked();
    settings.DbLog = cbo1_1->currentIndex();
    settings.ReportErrorLog = chk1_3->isChecked();
    settings.ReportSnapshot = chk1_4->isChecked();
    settings.ReportStatistics = chk1_5->isChecked();
    settings.OperatingSystem = cbo1_2->currentIndex();
    return settings;
}

void TMainForm::SaveSettings(const QString &iniFileName)
{
    platform::TIniFile ini(iniFileName);
    ControlValues().Save(ini);
}

// Sets scriptFileName before anything is written, so the caller has the path even when the write
// raises. The name follows the selected system.
void TMainForm::WriteUpgradeScript(QString &scriptFileName)
{
    const TNodewrightSettings settings = ControlValues();
    scriptFileName = temporaryFiles_->GetFileName(TUpgradeScript::FileName(settings.OperatingSystem));
    // Clears away a script left under this name by an earlier export. When there is none, remove
    // just returns false, which is ignored.
    QFile::remove(scriptFileName);
    WriteWholeFile(scriptFileName, TUpgradeScript::Text(settings));
}

// The compressor takes a list of files, not the script itself, so file.txt holds a single line:
// the script's path in UTF-8, ended by CR LF. Script and password both follow the same list box,
// which keeps the package's content and its password of one kind.
void TMainForm::ExportUpgrade(const QString &targetFile)
{
    QString scriptFileName;
    WriteUpgradeScript(scriptFileName);
    const QString listFileName = temporaryFiles_->GetFileName("file.txt");
    WriteWholeFile(listFileName, scriptFileName.toUtf8() + "\r\n");
    core::TCompressUtility::Compress(listFileName, targetFile, UpgradePasswordFor(cbo1_2->currentIndex()));
}

QString TMainForm::UpgradePasswordFor(int operatingSystem) const
{
    // The leading :: selects the free function; without it the name would resolve to this
    // one-argument method and the call would not compile.
    return ::UpgradePasswordFor(operatingSystem, IniFileName());
}

void TMainForm::btnExportClick()
{
    const TNodewrightSettings settings = ControlValues();
    if (settings.Interval < MinInterval || settings.Interval > MaxInterval)
        throw ENodewrightError("Web communication interval must be between 5-180 s");
    // Must come before CheckValues, which would judge an index of -1 by the Linux rules.
    if (settings.OperatingSystem < 0)
        throw ENodewrightError("Select an operating system.");
    TUpgradeScript::CheckValues(settings);
    // The settings keep the keep-alive as an integer: a text that is none is
    // refused before the package or the settings are written.
    model::StrToInt(settings.KeepAlive);

    // An empty answer means the user cancelled. Up to here the click has written nothing, neither
    // temporary files nor settings.
    const QString target = chooser_(this, TUpgradeSaveRequest());
    if (target.isEmpty())
        return;
    // The package comes first: if it fails, the ini file keeps its earlier values. If saving fails
    // instead, the package is already at its target.
    ExportUpgrade(target);
    SaveSettings(IniFileName());
}

// Rejecting emits QDialog::finished, which main connects to the application's quit.
void TMainForm::btnCloseClick() { reject(); }

void TMainForm::ReceiveInstanceMessage(const platform::TSingleInstanceMessage &message)
{
    // Restores a minimized window; raising and activating are still needed, since showing a window
    // that is already visible need not bring it to the front.
    showNormal();
    raise();
    activateWindow();
    // Quit takes the same way out as the Close button, so the event loop in main ends and the form
    // is destroyed there.
    if (message.Kind == platform::TSingleInstanceMessage::TKind::Quit)
        reject();
}
