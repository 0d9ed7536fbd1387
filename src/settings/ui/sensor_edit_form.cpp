/*
 * Lets the user pick a device type and shows the controller picture that belongs to it. A choice
 * is stored in the document first, and ShowPictures then reads it back, so the picture follows the
 * stored code and not the list. LoadDocument goes the other way, from document to list, and runs
 * under Updating so that the list's signal stores nothing.
 */
#include "settings/ui/sensor_edit_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "settings/ui/setting_controls.h"

// Outside any namespace, as the resource macro requires.
static void InitSensorResource() { Q_INIT_RESOURCE(sensor); }

namespace settings::ui {

namespace {

constexpr int kFirstPictureCode = 4;

// The order matters: row i belongs to code kFirstPictureCode + i, and pictures_ needs one slot per
// row.
constexpr TPictureRow kPictures[] = {
    {"imgLinsn", ":/settings/sensor/linsn"},
    {"imgNovastar", ":/settings/sensor/novastar"},
    {"imgSansi", ":/settings/sensor/sansi"},
};

}  // namespace

TSensorEditForm::TSensorEditForm(TSensorManager &manager, const TSettingPackageSenders &senders, QWidget *parent)
    : TKindEditForm(manager, senders, {"TSensorEditForm", "Sensor", false, true}, parent)
{
    resize(704, 278 + 60);
    // Registers the pictures' resource data; it has to come before NewPicture loads them by path.
    InitSensorResource();
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->addWidget(Named(new QLabel("Device Type:", page), "lbl1"), 0, 0);
    cbo1_ = Named(new QComboBox(page), "cbo1");
    cbo1_->addItems(TSensorFile::DeviceNames());
    grid->addWidget(cbo1_, 0, 1, Qt::AlignLeft);
    // The pictures share one place: at most one is visible.
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i] = NewPicture(page, kPictures[i].name, kPictures[i].resource);
        grid->addWidget(pictures_[i], 1, 1, Qt::AlignLeft | Qt::AlignTop);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    setCentralWidget(page);

    connect(cbo1_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (Updating())
            return;
        Document().SetDeviceType(index);
        ShowPictures();
    });
    Start();
}

void TSensorEditForm::LoadDocument()
{
    ShowCode(cbo1_, Document().DeviceType());
    ShowPictures();
}

void TSensorEditForm::ShowPictures()
{
    // Code 5 shows index 1, as 4 + 1 = 5; code 2 matches no index and hides all three.
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        pictures_[i]->setVisible(Document().DeviceType() == kFirstPictureCode + static_cast<int>(i));
}

}  // namespace settings::ui
