// The welcome pane that fills the play-list area while no window is
// selected: a banner laid side by side across the top, the welcome title
// and hint, and near the bottom the maker's name and web link, which show
// only while the pane is more than 180 pixels high. The reseller branding may
// replace the title and hint (first and second line of its welcome file),
// the maker's name and the web address; it is applied again after every
// language change. A welcome file that cannot be read raises EFOpenError
// from the constructor.
#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

#include "core/oem_controller.h"

class QLabel;

namespace core {
class TLinkLabel;
class TFormTranslator;
}

namespace workspace {

class TBackgroundForm : public QWidget {
    Q_OBJECT
public:
    explicit TBackgroundForm(const core::TOemController &oem, QWidget *parent = nullptr);
    ~TBackgroundForm() override;

    const QImage &Banner() const { return banner_; }
    QLabel *Title() const { return title_; }
    QLabel *Hint() const { return hint_; }
    QLabel *MakerName() const { return makerName_; }
    core::TLinkLabel *WebLink() const { return link_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void ApplyOem();

    core::TOemController oem_;
    QImage banner_;
    QLabel *title_;
    QLabel *hint_;
    QLabel *makerName_;
    core::TLinkLabel *link_;
    std::unique_ptr<core::TFormTranslator> translator_;
};

}  // namespace workspace
