// TKeelDBLoginForm: the dialog that asks for the password of an encrypted
// database opened without one. Caption "Database Login", a raised panel
// "BackPanel" with the database's file name (read-only, "DatabaseEdit") and
// the password ("PasswordEdit", shown as '*', focused first), and the
// buttons "OkButton" (default) and "CancelButton". Built in code with the
// system's message font, fixed in size and centred on the screen.
//
// Execute is the engine's login prompt (SetDatabaseLoginPrompt): it shows
// the dialog modally and answers true with the typed password on OK, false
// on Cancel. Interface thread only.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

namespace storage {

class TKeelDBLoginForm : public QDialog {
    Q_OBJECT
public:
    explicit TKeelDBLoginForm(const QString &fileName, QWidget *parent = nullptr);

    QString Password() const;

    static bool Execute(const std::string &fileName, std::string &password);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *PasswordEdit = nullptr;
};

}  // namespace storage
