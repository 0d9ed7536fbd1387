/*
 * Builds and runs a small modal dialog that shows a database's file name and takes its password.
 * Execute is the way in for a caller: it makes the form on the stack, runs it and copies the
 * password out only after OK. The helpers above the constructor place labels, edits and buttons at
 * fixed pixel positions, and each child belongs to its Qt parent and goes with it.
 */
#include "storage/ui/keel_db_login_form.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>

namespace storage {
namespace {

// The form's 281 x 154 less the dialog frame (3 on each side) and the caption (19).
constexpr int kClientWidth = 275;
// 154 - 2 * 3 - 19 = 129, and for the width 281 - 2 * 3 = 275.
constexpr int kClientHeight = 129;

// Password characters show as '*' whatever the style's own choice.
class TAsteriskPasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QLabel *AddLabel(QWidget *parent, const char *name, const QString &caption, int left, int top)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLineEdit *AddEdit(QWidget *parent, const char *name, int top)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    // The width comes from the parent, so the panel must have its geometry first. At 259 wide it
    // gives an edit of 161, which ends at 247 and leaves 12 on the right, as the labels have on
    // the left.
    edit->setGeometry(86, top, parent->width() - 98, 21);
    return edit;
}

QPushButton *AddButton(QDialog *form, const char *name, const QString &caption, int left)
{
    auto *button = new QPushButton(caption, form);
    button->setObjectName(QString::fromLatin1(name));
    // The panel ends at 8 + 75 = 83, so the buttons start 11 below it.
    button->setGeometry(left, 94, 75, 25);
    return button;
}

}  // namespace

// CustomizeWindowHint turns off the default title bar parts, so the ones wanted are listed one by
// one.
TKeelDBLoginForm::TKeelDBLoginForm(const QString &fileName, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName("KeelDBLoginForm");
    setWindowTitle("Database Login");
    setFont(QApplication::font("QMessageBox"));
    setFixedSize(kClientWidth, kClientHeight);

    // A lowered outer and a raised inner bevel.
    auto *panel = new QFrame(this);
    panel->setObjectName("BackPanel");
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setGeometry(8, 8, kClientWidth - 16, 75);

    AddLabel(panel, "DatabaseLabel", "Database:", 12, 15);
    AddLabel(panel, "PasswordLabel", "Password:", 12, 45);

    QLineEdit *databaseEdit = AddEdit(panel, "DatabaseEdit", 12);
    databaseEdit->setReadOnly(true);
    // Tab passes the file name by, yet a click still lets the user select and copy it.
    databaseEdit->setFocusPolicy(Qt::ClickFocus);
    QPalette buttonFace = databaseEdit->palette();
    buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
    databaseEdit->setPalette(buttonFace);
    databaseEdit->setText(fileName);

    PasswordEdit = AddEdit(panel, "PasswordEdit", 42);
    auto *passwordStyle = new TAsteriskPasswordStyle;
    // setStyle does not take ownership, so the edit is made the style's parent and deletes it with
    // itself.
    passwordStyle->setParent(PasswordEdit);
    PasswordEdit->setStyle(passwordStyle);
    PasswordEdit->setEchoMode(QLineEdit::Password);

    QPushButton *okButton = AddButton(this, "OkButton", "&OK", 109);
    // The default button answers Enter, so typing the password and pressing Enter is enough.
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton *cancelButton = AddButton(this, "CancelButton", "&Cancel", 191);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(PasswordEdit, okButton);
    setTabOrder(okButton, cancelButton);
    PasswordEdit->setFocus();
}

QString TKeelDBLoginForm::Password() const
{
    return PasswordEdit->text();
}

// Centring waits until the form is shown and uses the screen area left free by task bars. Without
// a primary screen the position stays as it is.
void TKeelDBLoginForm::showEvent(QShowEvent *event)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

bool TKeelDBLoginForm::Execute(const std::string &fileName, std::string &password)
{
    TKeelDBLoginForm form(QString::fromStdString(fileName), QApplication::activeWindow());
    // Cancel, Esc and closing the window all end here, with the caller's password untouched.
    if (form.exec() != QDialog::Accepted)
        return false;
    // toStdString encodes as UTF-8, so characters beyond ASCII take several bytes.
    password = form.Password().toStdString();
    return true;
}

}  // namespace storage
