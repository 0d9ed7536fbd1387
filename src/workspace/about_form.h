// "About...": the program's name on three colour bands, the list of modules
// (the program itself, then every manager of the running application loader
// in creation order, with its version and information line), the maker's
// web link and "&Close". The reseller branding may replace the name and the
// web address.
#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QTableWidget;

namespace core {
class TLinkLabel;
class TFormTranslator;
class TOemController;
}

namespace workspace {

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    TAboutForm(const core::TOemController &oem, QWidget *owner = nullptr);
    ~TAboutForm() override;

    QTableWidget *Modules() const { return modules_; }
    core::TLinkLabel *WebLink() const { return link_; }

    // The version the program row shows.
    static inline const QString ProgramVersion = QStringLiteral("0.17");

private:
    void FillModules();
    void TranslateColumns();

    QLabel *nameLabel_;
    QLabel *nameShadow_;
    QTableWidget *modules_;
    core::TLinkLabel *link_;
    std::unique_ptr<core::TFormTranslator> translator_;
};

// Shows the About box modally (branding read beside the program); true only
// for the result OK, which its one button does not give.
bool ExecuteAboutForm(QWidget *owner);

}  // namespace workspace
