/*
 * Builds the four-page options dialog and carries values between its controls and the
 * configuration object. RunOptionsForm sets the order: construct, LoadSettings, exec, and
 * SaveSettings only after acceptance, so cancelling discards whatever was typed. CheckFields
 * parses the same width and height texts that SaveSettings converts later, which is why it has to
 * succeed first. The account check stands apart from that path: it reads the Web Server controls
 * directly and stores nothing.
 */
#include "workspace/dialogs/options_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/config_manager.h"
#include "core/content_verification_settings.h"
#include "core/default_screen_settings.h"
#include "core/log_manager.h"
#include "core/ui/form_translator.h"
#include "core/ui/message_box.h"
#include "core/ui/named.h"
#include "core/web_server_settings.h"
#include "model/value_text.h"
#include "publish/web/web_server_client.h"

namespace workspace {

using core::Named;

namespace {

// Ties a page's object name to its English caption. The name is also the stem of the translation
// key, so "ts1" is looked up as "ts1.Caption".
struct TPageCaption {
    const char *name;
    const char *caption;
};

// The order here is the tab order and the meaning of pageIndex: 0 is General, 3 is Web Server. The
// constructor fills pages[0] to pages[3] by position, so moving an entry puts a caption over
// another page's controls, and a fifth entry needs the array and loop bound of 4 raised too.
const TPageCaption PageCaptions[] = {
    {"ts1", "General"}, {"ts2", "Default Value"}, {"ts3", "Content Verification"}, {"ts4", "Web Server"}};

}  // namespace

// The base form receives the owner; everything else is built here, page by page. The callback may
// be empty, and pageIndex is applied last, once all the tabs exist.
TOptionsForm::TOptionsForm(QWidget *owner, int pageIndex, std::function<void()> showPlayControlSettings)
    : TCustomEditForm(owner)
{
    setWindowTitle("Options...");
    tabs_ = Named(new QTabWidget(this), "pgc1");
    tabs_->setMinimumSize(449, 281);
    QWidget *pages[4];
    for (int i = 0; i < 4; ++i) {
        pages[i] = Named(new QWidget(tabs_), PageCaptions[i].name);
        tabs_->addTab(pages[i], PageCaptions[i].caption);
    }

    // General.
    auto *general = new QGridLayout(pages[0]);
    autoStartup_ = Named(new QCheckBox("Launch application on system startup.", pages[0]), "chk1");
    autoPreview_ = Named(new QCheckBox("Auto preview the selected items during edit.", pages[0]), "chk2");
    showTrackBar_ = Named(new QCheckBox("Show track bar during preview video file.", pages[0]), "chk3");
    multipleLevelRegions_ = Named(new QCheckBox("Allow create multiple level region.", pages[0]), "chk4");
    systemFonts_ = Named(new QCheckBox("Allow use system fonts.", pages[0]), "chk5");
    // One counter runs through both loops: the check boxes take rows 0 to 4, the paths rows 5 to
    // 7, and it ends at 8 for the stretch row.
    int row = 0;
    // Each box spans the three columns that the path rows below use for label, edit and browse
    // button, so long captions do not widen the label column.
    for (QCheckBox *box : {autoStartup_, autoPreview_, showTrackBar_, multipleLevelRegions_, systemFonts_})
        general->addWidget(box, row++, 0, 1, 3);
    // Describes one path row. The edit field is the address of a member pointer, which lets the
    // loop create the control and set the member in one step.
    struct TPathRow {
        const char *label, *labelName, *editName, *buttonName;
        QLineEdit **edit;
    };
    const TPathRow paths[] = {{"Media Search Path: Path:", "lbl1", "edt1", "btn1", &mediaSearchPath_},
                              {"Temporary File Path:", "lbl2", "edt2", "btn2", &temporaryFilePath_},
                              {"Export Path:", "lbl3", "edt3", "btn3", &exportPath_}};
    for (const TPathRow &path : paths) {
        // Assigns the member through the table and keeps a local copy of the pointer for the
        // lambda. The lambda must capture that copy, not path, because the paths array is gone
        // once the constructor returns.
        QLineEdit *edit = *path.edit = Named(new QLineEdit(pages[0]), path.editName);
        auto *browse = Named(new QToolButton(pages[0]), path.buttonName);
        browse->setText("...");
        connect(browse, &QToolButton::clicked, this, [this, edit] { Browse(edit); });
        // Label, edit and button share a row, so row is advanced only with the last of the three.
        general->addWidget(Named(new QLabel(path.label, pages[0]), path.labelName), row, 0);
        general->addWidget(edit, row, 1);
        general->addWidget(browse, row++, 2);
    }
    // The empty row after the last path takes the spare height and keeps the controls at the top.
    general->setRowStretch(row, 1);

    // Default Value.
    auto *defaults = new QVBoxLayout(pages[1]);
    auto *region = Named(new QGroupBox("Region:", pages[1]), "grp1");
    auto *regionForm = new QFormLayout(region);
    screenWidth_ = Named(new QLineEdit(region), "edt4");
    screenHeight_ = Named(new QLineEdit(region), "edt5");
    screenOrientation_ = Named(new QComboBox(region), "cbo1");
    // The position is the stored orientation number: 0 Normal, 1 Rotate +90, 2 Rotate -90.
    // LoadSettings and SaveSettings use the index directly, so the entries cannot be reordered
    // without changing what saved settings mean.
    screenOrientation_->addItems({"Normal", "Rotate +90", "Rotate -90"});
    regionForm->addRow(Named(new QLabel("Width:", region), "lbl4"), screenWidth_);
    regionForm->addRow(Named(new QLabel("Height:", region), "lbl5"), screenHeight_);
    regionForm->addRow(Named(new QLabel("Orientation:", region), "lbl6"), screenOrientation_);
    defaults->addWidget(region);
    defaults->addStretch();

    // Content Verification.
    auto *verification = new QVBoxLayout(pages[2]);
    auto *explanation = Named(new QLabel("After you input the verification code here, please make sure the "
                                         "\"player\" has used the same verification code, or the content won't be "
                                         "loaded into the \"player\".",
                                         pages[2]),
                              "lbl7");
    explanation->setWordWrap(true);
    verification->addWidget(explanation);
    auto *codeRow = new QHBoxLayout;
    verificationCode_ = Named(new QLineEdit(pages[2]), "edt6");
    // Masks the code on screen only; text() still returns the real characters for SaveSettings.
    verificationCode_->setEchoMode(QLineEdit::Password);
    codeRow->addWidget(Named(new QLabel("Verification Code:", pages[2]), "lbl8"));
    codeRow->addWidget(verificationCode_);
    verification->addLayout(codeRow);
    playerCodeButton_ = Named(new QPushButton("Set the Verification code for player", pages[2]), "btn4");
    // Push buttons in a QDialog are auto-default, so without this Enter in a line edit could press
    // this button instead of the dialog's own default.
    playerCodeButton_->setAutoDefault(false);
    playerCodeButton_->setEnabled(bool(showPlayControlSettings));
    // The lambda holds its own copy of the callback, so it stays callable after the constructor's
    // parameter is gone. The test inside guards against calling an empty std::function, which
    // would throw.
    connect(playerCodeButton_, &QPushButton::clicked, this, [showPlayControlSettings] {
        if (showPlayControlSettings)
            showPlayControlSettings();
    });
    verification->addWidget(playerCodeButton_, 0, Qt::AlignLeft);
    verification->addStretch();

    // Web Server.
    auto *web = new QGridLayout(pages[3]);
    url_ = Named(new QLineEdit(pages[3]), "edt7");
    userName_ = Named(new QLineEdit(pages[3]), "edt8");
    password_ = Named(new QLineEdit(pages[3]), "edt9");
    password_->setEchoMode(QLineEdit::Password);
    enableMediaServer_ = Named(new QCheckBox("Enable Media Server:", pages[3]), "chk6");
    mediaServerUrl_ = Named(new QLineEdit(pages[3]), "edt10");
    checkButton_ = Named(new QPushButton("Check", pages[3]), "btn5");
    // As with the player button, Enter in one of the account fields must not start a server check.
    checkButton_->setAutoDefault(false);
    web->addWidget(Named(new QLabel("URL:", pages[3]), "lbl9"), 0, 0);
    web->addWidget(url_, 0, 1);
    web->addWidget(Named(new QLabel("User Name:", pages[3]), "lbl10"), 1, 0);
    web->addWidget(userName_, 1, 1);
    web->addWidget(Named(new QLabel("Password:", pages[3]), "lbl11"), 2, 0);
    web->addWidget(password_, 2, 1);
    web->addWidget(enableMediaServer_, 3, 0);
    web->addWidget(mediaServerUrl_, 3, 1);
    web->addWidget(checkButton_, 4, 1, Qt::AlignRight);
    web->setRowStretch(5, 1);
    connect(checkButton_, &QPushButton::clicked, this, &TOptionsForm::CheckClick);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(NewButtonRow());
    FinishForm(TSizing::Fixed);
    // Tab texts belong to the tab widget, so this hook sets them again from PageCaptions when the
    // language changes. It finds a caption by tab position, which holds only while tabs and table
    // have the same order and length. The lambda uses this, so it must not run after the form is
    // destroyed.
    FormTranslator().AfterLanguageChange = [this] {
        for (int i = 0; i < tabs_->count(); ++i)
            tabs_->setTabText(i, FormTranslator().Translator().Lookup(QString::fromLatin1(PageCaptions[i].name)
                                                                          + ".Caption",
                                                                      PageCaptions[i].caption));
    };
    // Run once by hand so that the tabs follow the current language from the start, not just after
    // a later change.
    FormTranslator().AfterLanguageChange();
    // QTabWidget ignores an index without a page, so an out-of-range pageIndex leaves the current
    // tab as it is.
    tabs_->setCurrentIndex(pageIndex);
}

// Copies each setting into its control without changing the settings. Call it before exec, as the
// constructor leaves the fields empty and an empty width is no integer for CheckFields.
void TOptionsForm::LoadSettings(core::TConfigManager &settings)
{
    autoStartup_->setChecked(settings.AutoStartup);
    autoPreview_->setChecked(settings.AutoPreviewSelectedItem);
    showTrackBar_->setChecked(settings.ShowTrackBarPreviewVideoFile);
    multipleLevelRegions_->setChecked(settings.AllowCreateMultipleLevelRegion);
    systemFonts_->setChecked(settings.AllowUseSystemFonts);
    mediaSearchPath_->setText(settings.MediaSearchPath);
    temporaryFilePath_->setText(settings.TemporaryFilePath);
    exportPath_->setText(settings.ExportPath);
    const core::TDefaultScreenSettings &screen = settings.DefaultScreenSettings();
    screenWidth_->setText(QString::number(screen.ScreenWidth));
    screenHeight_->setText(QString::number(screen.ScreenHeight));
    // A stored value outside the list selects nothing. With three entries, 2 shows "Rotate -90",
    // while 3 or -1 gives index -1 and a blank box.
    screenOrientation_->setCurrentIndex(
        screen.ScreenOrientation >= 0 && screen.ScreenOrientation < screenOrientation_->count()
            ? screen.ScreenOrientation
            : -1);
    verificationCode_->setText(settings.ContentVerificationSettings().VerificationCode);
    const core::TWebServerSettings &server = settings.WebServerSettings();
    url_->setText(server.Url);
    userName_->setText(server.Username);
    password_->setText(server.Password);
    enableMediaServer_->setChecked(server.EnableMediaServer);
    mediaServerUrl_->setText(server.MediaServerURL);
}

// Writes the controls back in the order LoadSettings reads them. It changes the object passed in
// and does not store it anywhere itself.
void TOptionsForm::SaveSettings(core::TConfigManager &settings) const
{
    settings.AutoStartup = autoStartup_->isChecked();
    settings.AutoPreviewSelectedItem = autoPreview_->isChecked();
    settings.ShowTrackBarPreviewVideoFile = showTrackBar_->isChecked();
    settings.AllowCreateMultipleLevelRegion = multipleLevelRegions_->isChecked();
    settings.AllowUseSystemFonts = systemFonts_->isChecked();
    settings.MediaSearchPath = mediaSearchPath_->text();
    settings.TemporaryFilePath = temporaryFilePath_->text();
    settings.ExportPath = exportPath_->text();
    core::TDefaultScreenSettings &screen = settings.DefaultScreenSettings();
    // The conversions count on CheckFields having accepted these texts. The General page values
    // are already assigned by now, so a failure at this point would leave the settings partly
    // updated.
    screen.ScreenWidth = model::StrToInt(screenWidth_->text());
    screen.ScreenHeight = model::StrToInt(screenHeight_->text());
    // A blank box has index -1, and the maximum with 0 turns it into Normal.
    screen.ScreenOrientation = qMax(screenOrientation_->currentIndex(), 0);
    settings.ContentVerificationSettings().VerificationCode = verificationCode_->text();
    core::TWebServerSettings &server = settings.WebServerSettings();
    server.Url = url_->text();
    server.Username = userName_->text();
    server.Password = password_->text();
    server.EnableMediaServer = enableMediaServer_->isChecked();
    server.MediaServerURL = mediaServerUrl_->text();
}

// The results are dropped on purpose: the conversions run only for the error they raise on text
// that is not an integer.
void TOptionsForm::CheckFields()
{
    model::StrToInt(screenWidth_->text());
    model::StrToInt(screenHeight_->text());
}

void TOptionsForm::Browse(QLineEdit *edit)
{
    // Starts in the folder already typed if it exists. Otherwise the start path is empty and Qt
    // picks the starting directory itself.
    const QString start = QFileInfo(edit->text()).isDir() ? edit->text() : QString();
    const QString folder = QFileDialog::getExistingDirectory(
        this, QApplication::applicationDisplayName(), start,
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // A cancelled dialog returns an empty string, and the old path must survive that.
    if (!folder.isEmpty())
        edit->setText(folder);
}

// Takes plain values instead of reading the controls, so it can be called without a form. The
// client exists only for this one call, and its exceptions pass to the caller.
void TOptionsForm::CheckAccount(const QString &Url, const QString &UserName, const QString &Password,
                                bool MediaServerEnabled, const QString &MediaServerUrl)
{
    publish::TWebServerAccount account;
    account.Url = Url;
    account.Username = UserName;
    account.Password = Password;
    account.EnableMediaServer = MediaServerEnabled;
    account.MediaServerUrl = MediaServerUrl;
    publish::TWebServerClient(account).CheckAccount();
}

void TOptionsForm::CheckClick()
{
    // Exceptions have to stop here: Qt does not support one leaving a slot and passing through its
    // event loop.
    try {
        CheckAccount(url_->text(), userName_->text(), password_->text(), enableMediaServer_->isChecked(),
                     mediaServerUrl_->text());
    } catch (const std::exception &e) {
        const QString message = QString::fromUtf8(e.what());
        // The log manager is a global pointer that can be null; the message box appears either
        // way.
        if (core::LogManager)
            core::LogManager->WriteLog(message);
        core::ShowMessageBox(message, core::mkError);
        // Leaves before the success message, so a failed check shows one box only.
        return;
    }
    core::ShowMessageBox("Check successful.", core::mkInformation);
}

// Runs the dialog modally on the stack. The result false means SaveSettings was not called.
bool RunOptionsForm(QWidget *owner, int pageIndex, core::TConfigManager &settings,
                    const std::function<void()> &showPlayControlSettings)
{
    TOptionsForm form(owner, pageIndex, showPlayControlSettings);
    form.LoadSettings(settings);
    if (form.exec() != QDialog::Accepted)
        return false;
    form.SaveSettings(settings);
    return true;
}

}  // namespace workspace
