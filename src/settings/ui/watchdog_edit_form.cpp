/*
 * Lets the user pick a watchdog vendor and shows the matching picture. Choosing an item stores its
 * index as the document's code, and ShowPictures then reads the code back from the document to
 * decide which picture is visible. The link is created after Start, because it copies the caption
 * that the hidden label has by then.
 */
#include "settings/ui/watchdog_edit_form.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "core/ui/link_label.h"
#include "settings/ui/setting_controls.h"

// Outside any namespace, as the resource macro requires.
static void InitWatchDogResource() { Q_INIT_RESOURCE(watchdog); }

namespace settings::ui {

namespace {

// The order is tied to the codes: entry i belongs to code i + 1. The constructor indexes this
// table by the size of pictures_, so the two must stay equally long.
constexpr TPictureRow kPictures[] = {
    {"imgIei", ":/settings/watchdog/iei"},           {"imgAdvantech", ":/settings/watchdog/advantech"},
    {"imgKorenix", ":/settings/watchdog/korenix"},   {"imgCongatec", ":/settings/watchdog/congatec"},
    {"imgLanner", ":/settings/watchdog/lanner"},
};

}  // namespace

TWatchDogEditForm::TWatchDogEditForm(TWatchDogManager &manager, const TSettingPackageSenders &senders, QWidget *parent)
    : TKindEditForm(manager, senders, {"TWatchDogEditForm", "WatchDog", false}, parent)
{
    // Registers the built-in pictures, which must happen before NewPicture below uses their
    // resource paths.
    InitWatchDogResource();
    resize(584, 189 + 60);
    QAction *sendToWeb = Action("Act_SendToWeb");
    // All three texts are set because an icon text or tool tip that was given explicitly does not
    // follow setText.
    sendToWeb->setText("&Send to WEB");
    sendToWeb->setIconText("Send to WEB");
    sendToWeb->setToolTip("Send to WEB");

    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->addWidget(Named(new QLabel("Type:", page), "lbl1"), 0, 0);
    cbo1_ = Named(new QComboBox(page), "cbo1");
    cbo1_->addItems(TWatchDogFile::DogNames());
    grid->addWidget(cbo1_, 0, 1);
    // Never shown; it only carries the caption through translation until the link takes it over.
    lbl2_ = Named(new QLabel("Learn More...", page), "lbl2");
    lbl2_->hide();
    grid->addWidget(lbl2_, 0, 2);
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i] = NewPicture(page, kPictures[i].name, kPictures[i].resource);
        // The pictures share one grid cell, which works because ShowPictures leaves at most one of
        // them visible.
        grid->addWidget(pictures_[i], 1, 1, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);
    setCentralWidget(page);

    connect(cbo1_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (Updating())
            return;
        // The code must be stored first, since ShowPictures looks at the document and not at the
        // list.
        Document().SetDogType(index);
        ShowPictures();
    });
    Start();

    // Made after the translator has put lbl2 into the current language; the
    // link keeps this caption.
    link_ = Named(new core::TLinkLabel(page), "lnkLearnMore");
    link_->setText(lbl2_->text());
    link_->SetLinkTarget(WatchDogInfoAddress);
    link_->setCursor(Qt::PointingHandCursor);
    grid->addWidget(link_, 0, 2, Qt::AlignLeft);
}

void TWatchDogEditForm::LoadDocument()
{
    ShowCode(cbo1_, Document().DogType());
    ShowPictures();
}

// Code 3 shows the picture at index 2, Korenix; code 0 or one above 5 matches no index and hides
// them all.
void TWatchDogEditForm::ShowPictures()
{
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        pictures_[i]->setVisible(Document().DogType() == static_cast<int>(i) + 1);
}

}  // namespace settings::ui
