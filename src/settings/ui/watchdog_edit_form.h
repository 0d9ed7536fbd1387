// The watchdog window: "Type:" with the six vendor names (the item index is
// the code), the vendor's picture below it while codes 1 to 5 are chosen,
// and the link "Learn More..." to our page on watchdogs, which carries the
// caption of the hidden label lbl2 at the window's creation. A code outside
// the list leaves it without a selection; choosing the code already set
// changes nothing. The Tools command reads "Send to WEB", without dots.
// Title word "WatchDog"; after a language change only the menus are
// translated and the link keeps its caption.
#pragma once

#include <array>

#include "settings/ui/setting_edit_form.h"
#include "settings/watchdog_file.h"

class QComboBox;
class QLabel;

namespace core {
class TLinkLabel;
}

namespace settings::ui {

// The page "Learn More..." opens.
inline const QString WatchDogInfoAddress = QStringLiteral("http://www.quorvantis.example/watchdog");

class TWatchDogEditForm : public TKindEditForm<TWatchDogManager> {
public:
    TWatchDogEditForm(TWatchDogManager &manager, const TSettingPackageSenders &senders, QWidget *parent = nullptr);

    core::TLinkLabel *Link() const { return link_; }

protected:
    void LoadDocument() override;

private:
    void ShowPictures();

    QComboBox *cbo1_;
    QLabel *lbl2_;
    core::TLinkLabel *link_ = nullptr;
    // Codes 1 to 5.
    std::array<QLabel *, 5> pictures_{};
};

}  // namespace settings::ui
