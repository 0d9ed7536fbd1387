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

struct TPageCaption {
    const char *name;
    const char *caption;
};

const TPageCaption PageCaptions[] = {
    {"ts1", "General"}, {"ts2", "Default Value"}, {"ts3", "Content Verification"}, {"ts4", "Web Server"}};

}  // namespace

TOptionsForm::TOptionsForm(QWidget *owner, int pageIndex, std::function<void()> showPlayControlSettings)
    : TCustomEditForm(owner)
{
    setWindowTitle("Options...");
    pgc1 = Named(new QTabWidget(this), "pgc1");
    pgc1->setMinimumSize(449, 281);
    QWidget *pages[4];
    for (int i = 0; i < 4; ++i) {
        pages[i] = Named(new QWidget(pgc1), PageCaptions[i].name);
        pgc1->addTab(pages[i], PageCaptions[i].caption);
    }

    // General.
    auto *general = new QGridLayout(pages[0]);
    chk1 = Named(new QCheckBox("Launch application on system startup.", pages[0]), "chk1");
    chk2 = Named(new QCheckBox("Auto preview the selected items during edit.", pages[0]), "chk2");
    chk3 = Named(new QCheckBox("Show track bar during preview video file.", pages[0]), "chk3");
    chk4 = Named(new QCheckBox("Allow create multiple level region.", pages[0]), "chk4");
    chk5 = Named(new QCheckBox("Allow use system fonts.", pages[0]), "chk5");
    int row = 0;
    for (QCheckBox *box : {chk1, chk2, chk3, chk4, chk5})
        general->addWidget(box, row++, 0, 1, 3);
    struct TPathRow {
        const char *label, *labelName, *editName, *buttonName;
        QLineEdit **edit;
    };
    const TPathRow paths[] = {{"Media Search Path: Path:", "lbl1", "edt1", "btn1", &edt1},
                              {"Temporary File Path:", "lbl2", "edt2", "btn2", &edt2},
                              {"Export Path:", "lbl3", "edt3", "btn3", &edt3}};
    for (const TPathRow &path : paths) {
        QLineEdit *edit = *path.edit = Named(new QLineEdit(pages[0]), path.editName);
        auto *browse = Named(new QToolButton(pages[0]), path.buttonName);
        browse->setText("...");
        connect(browse, &QToolButton::clicked, this, [this, edit] { Browse(edit); });
        general->addWidget(Named(new QLabel(path.label, pages[0]), path.labelName), row, 0);
        general->addWidget(edit, row, 1);
        general->addWidget(browse, row++, 2);
    }
    general->setRowStretch(row, 1);

    // Default Value.
    auto *defaults = new QVBoxLayout(pages[1]);
    auto *region = Named(new QGroupBox("Region:", pages[1]), "grp1");
    auto *regionForm = new QFormLayout(region);
    edt4 = Named(new QLineEdit(region), "edt4");
    edt5 = Named(new QLineEdit(region), "edt5");
    cbo1 = Named(new QComboBox(region), "cbo1");
    cbo1->addItems({"Normal", "Rotate +90", "Rotate -90"});
    regionForm->addRow(Named(new QLabel("Width:", region), "lbl4"), edt4);
    regionForm->addRow(Named(new QLabel("Height:", region), "lbl5"), edt5);
    regionForm->addRow(Named(new QLabel("Orientation:", region), "lbl6"), cbo1);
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
    edt6 = Named(new QLineEdit(pages[2]), "edt6");
    edt6->setEchoMode(QLineEdit::Password);
    codeRow->addWidget(Named(new QLabel("Verification Code:", pages[2]), "lbl8"));
    codeRow->addWidget(edt6);
    verification->addLayout(codeRow);
    btn4 = Named(new QPushButton("Set the Verification code for player", pages[2]), "btn4");
    btn4->setAutoDefault(false);
    btn4->setEnabled(bool(showPlayControlSettings));
    connect(btn4, &QPushButton::clicked, this, [showPlayControlSettings] {
        if (showPlayControlSettings)
            showPlayControlSettings();
    });
    verification->addWidget(btn4, 0, Qt::AlignLeft);
    verification->addStretch();

    // Web Server.
    auto *web = new QGridLayout(pages[3]);
    edt7 = Named(new QLineEdit(pages[3]), "edt7");
    edt8 = Named(new QLineEdit(pages[3]), "edt8");
    edt9 = Named(new QLineEdit(pages[3]), "edt9");
    edt9->setEchoMode(QLineEdit::Password);
    chk6 = Named(new QCheckBox("Enable Media Server:", pages[3]), "chk6");
    edt10 = Named(new QLineEdit(pages[3]), "edt10");
    btn5 = Named(new QPushButton("Check", pages[3]), "btn5");
    btn5->setAutoDefault(false);
    web->addWidget(Named(new QLabel("URL:", pages[3]), "lbl9"), 0, 0);
    web->addWidget(edt7, 0, 1);
    web->addWidget(Named(new QLabel("User Name:", pages[3]), "lbl10"), 1, 0);
    web->addWidget(edt8, 1, 1);
    web->addWidget(Named(new QLabel("Password:", pages[3]), "lbl11"), 2, 0);
    web->addWidget(edt9, 2, 1);
    web->addWidget(chk6, 3, 0);
    web->addWidget(edt10, 3, 1);
    web->addWidget(btn5, 4, 1, Qt::AlignRight);
    web->setRowStretch(5, 1);
    connect(btn5, &QPushButton::clicked, this, &TOptionsForm::CheckClick);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pgc1);
    layout->addLayout(NewButtonRow());
    FinishForm(TSizing::Fixed);
    FormTranslator().AfterLanguageChange = [this] {
        for (int i = 0; i < pgc1->count(); ++i)
            pgc1->setTabText(i, FormTranslator().Translator().Lookup(QString::fromLatin1(PageCaptions[i].name)
                                                                         + ".Caption",
                                                                     PageCaptions[i].caption));
    };
    FormTranslator().AfterLanguageChange();
    pgc1->setCurrentIndex(pageIndex);
}

void TOptionsForm::LoadSettings(core::TConfigManager &settings)
{
    chk1->setChecked(settings.AutoStartup);
    chk2->setChecked(settings.AutoPreviewSelectedItem);
    chk3->setChecked(settings.ShowTrackBarPreviewVideoFile);
    chk4->setChecked(settings.AllowCreateMultipleLevelRegion);
    chk5->setChecked(settings.AllowUseSystemFonts);
    edt1->setText(settings.MediaSearchPath);
    edt2->setText(settings.TemporaryFilePath);
    edt3->setText(settings.ExportPath);
    const core::TDefaultScreenSettings &screen = settings.DefaultScreenSettings();
    edt4->setText(QString::number(screen.ScreenWidth));
    edt5->setText(QString::number(screen.ScreenHeight));
    cbo1->setCurrentIndex(screen.ScreenOrientation >= 0 && screen.ScreenOrientation < cbo1->count()
                              ? screen.ScreenOrientation
                              : -1);
    edt6->setText(settings.ContentVerificationSettings().VerificationCode);
    const core::TWebServerSettings &server = settings.WebServerSettings();
    edt7->setText(server.Url);
    edt8->setText(server.Username);
    edt9->setText(server.Password);
    chk6->setChecked(server.EnableMediaServer);
    edt10->setText(server.MediaServerURL);
}

void TOptionsForm::SaveSettings(core::TConfigManager &settings) const
{
    settings.AutoStartup = chk1->isChecked();
    settings.AutoPreviewSelectedItem = chk2->isChecked();
    settings.ShowTrackBarPreviewVideoFile = chk3->isChecked();
    settings.AllowCreateMultipleLevelRegion = chk4->isChecked();
    settings.AllowUseSystemFonts = chk5->isChecked();
    settings.MediaSearchPath = edt1->text();
    settings.TemporaryFilePath = edt2->text();
    settings.ExportPath = edt3->text();
    core::TDefaultScreenSettings &screen = settings.DefaultScreenSettings();
    screen.ScreenWidth = model::StrToInt(edt4->text());
    screen.ScreenHeight = model::StrToInt(edt5->text());
    screen.ScreenOrientation = qMax(cbo1->currentIndex(), 0);
    settings.ContentVerificationSettings().VerificationCode = edt6->text();
    core::TWebServerSettings &server = settings.WebServerSettings();
    server.Url = edt7->text();
    server.Username = edt8->text();
    server.Password = edt9->text();
    server.EnableMediaServer = chk6->isChecked();
    server.MediaServerURL = edt10->text();
}

void TOptionsForm::CheckFields()
{
    model::StrToInt(edt4->text());
    model::StrToInt(edt5->text());
}

void TOptionsForm::Browse(QLineEdit *edit)
{
    const QString start = QFileInfo(edit->text()).isDir() ? edit->text() : QString();
    const QString folder = QFileDialog::getExistingDirectory(
        this, QApplication::applicationDisplayName(), start,
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (!folder.isEmpty())
        edit->setText(folder);
}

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
    try {
        CheckAccount(edt7->text(), edt8->text(), edt9->text(), chk6->isChecked(), edt10->text());
    } catch (const std::exception &e) {
        const QString message = QString::fromUtf8(e.what());
        if (core::LogManager)
            core::LogManager->WriteLog(message);
        core::ShowMessageBox(message, core::mkError);
        return;
    }
    core::ShowMessageBox("Check successful.", core::mkInformation);
}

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
