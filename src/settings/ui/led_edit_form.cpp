/*
 * Edits the LED settings: controller, control type, and the manual, scheduled or sensor-driven
 * brightness. The constructor builds the tabs from the New... functions, LoadDocument copies the
 * document into the controls, and each handler sends a user's change back to it. List positions
 * double as the document's codes, so the order of entries matters. UpdatePanels picks the visible
 * panel from the document and not from the list, so the document must be changed first. Setting a
 * control fires its handler too, and Updating() keeps such calls from being stored.
 */
#include "settings/ui/led_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "settings/ui/setting_controls.h"
#include "settings/ui/setting_list_panel.h"

// Resources of a static library must be registered by name, outside any namespace.
static void InitLedControllerResource() { Q_INIT_RESOURCE(controllers); }

namespace settings::ui {

namespace {

// Controller codes 1 to 5 have a picture.
constexpr TPictureRow kPictures[5] = {{"img1", ":/settings/linsn"},
                                      {"img2", ":/settings/dbstar"},
                                      {"img3", ":/settings/novastar"},
                                      {"img4", ":/settings/mooncell"},
                                      {"img5", ":/settings/sansi"}};

// Builds a bar from 0 to 100. The step of 10 applies to keys and page clicks; dragging can stop at
// any whole number between.
QSlider *NewPercentBar(Qt::Orientation orientation, QWidget *parent, const QString &name)
{
    auto *bar = new QSlider(orientation, parent);
    bar->setObjectName(name);
    bar->setRange(0, 100);
    bar->setSingleStep(10);
    bar->setPageStep(10);
    bar->setTickInterval(10);
    bar->setTickPosition(orientation == Qt::Vertical ? QSlider::TicksBothSides : QSlider::TicksBelow);
    // A vertical bar's position 0 is at its top, as the band bars' positions
    // (100 minus the brightness) need.
    if (orientation == Qt::Vertical) {
        // Both inversions are needed: the first puts 0 at the top, the second makes the Up key
        // lower the position. On a band bar Up then goes from 40 to 30, which raises the
        // brightness from 60 to 70.
        bar->setInvertedAppearance(true);
        bar->setInvertedControls(true);
    }
    return bar;
}

QString Percent(int value) { return QString::number(value) + "%"; }

}  // namespace

TLedEditForm::TLedEditForm(TLedManager &manager, const TSettingPackageSenders &senders, QWidget *parent)
    : TKindEditForm(manager, senders, {"TLedEditForm", "Led", true}, parent)
{
    // Must precede NewDeviceTab, which loads the controller pictures from these resources.
    InitLedControllerResource();
    resize(640, 480);
    auto *tabs = Named(new QTabWidget(this), "pgc1");
    tabs->addTab(NewDeviceTab(), "Device");
    tabs->addTab(NewBrightnessTab(), "Brightness");
    setCentralWidget(tabs);
    // panel_ is created while the Brightness tab is built, so this line has to follow both tabs.
    AddTranslatedList(panel_->List());
    Start();
}

QWidget *TLedEditForm::NewDeviceTab()
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    auto *row = new QHBoxLayout;
    row->addWidget(Named(new QLabel("Device Type:", tab), "lbl1"));
    cbbDevice_ = Named(new QComboBox(tab), "cbb1");
    // Names are added in code order, which makes the list index the device code that the handler
    // stores.
    for (int code = 0; code < TLedFile::DeviceCount; ++code)
        cbbDevice_->addItem(TLedFile::DeviceName(code));
    row->addWidget(cbbDevice_);
    row->addStretch(1);
    layout->addLayout(row);
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i] = NewPicture(tab, kPictures[i].name, kPictures[i].resource);
        layout->addWidget(pictures_[i]);
    }
    layout->addStretch(1);

    // Connected after the list is filled: the first entry added makes itself current, and the
    // handler would run before cbbControl_ exists.
    connect(cbbDevice_, &QComboBox::currentIndexChanged, this, [this](int code) {
        if (Updating())
            return;
        Document().SetDeviceType(code);
        ShowPicture(code);
        if (code == 0) {
            Document().SetControlType(0);
            // Document and list are both set to None here. The guard keeps the list's own handler
            // from storing the type again and updating the panels a second time.
            TUpdating updating(*this);
            cbbControl_->setCurrentIndex(0);
        }
        cbbControl_->setEnabled(code != 0);
        // Reads the control type from the document, so it has to come after the reset above.
        UpdatePanels();
    });
    return tab;
}

QWidget *TLedEditForm::NewBrightnessTab()
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    auto *row = new QHBoxLayout;
    row->addWidget(Named(new QLabel("Control Type:", tab), "lbl2"));
    cbbControl_ = Named(new QComboBox(tab), "cbb2");
    // The index is the control type: 1 Manual, 2 Schedule and 3 Sensor, the numbers UpdatePanels
    // tests.
    cbbControl_->addItems({"None", "Manual", "Schedule", "Sensor"});
    row->addWidget(cbbControl_);
    row->addStretch(1);
    layout->addLayout(row);
    pnlManual_ = NewManualPanel(tab);
    pnlSchedule_ = NewSchedulePanel(tab);
    pnlSensor_ = NewSensorPanel(tab);
    layout->addWidget(pnlManual_);
    layout->addWidget(pnlSchedule_, 1);
    layout->addWidget(pnlSensor_, 1);
    layout->addStretch(0);

    connect(cbbControl_, &QComboBox::currentIndexChanged, this, [this](int type) {
        if (Updating())
            return;
        Document().SetControlType(type);
        UpdatePanels();
    });
    return tab;
}

QWidget *TLedEditForm::NewManualPanel(QWidget *parent)
{
    auto *panel = Named(new QWidget(parent), "pnlManual");
    auto *grid = new QGridLayout(panel);
    trbBrightness_ = NewPercentBar(Qt::Horizontal, panel, "trb1");
    trbContrast_ = NewPercentBar(Qt::Horizontal, panel, "trb2");
    lblBrightness_ = Named(new QLabel("100%", panel), "lblBrightness");
    grid->addWidget(new QLabel("Brightness:", panel), 0, 0);
    grid->addWidget(trbBrightness_, 0, 1);
    grid->addWidget(lblBrightness_, 0, 2);
    grid->addWidget(new QLabel("Contrast:", panel), 1, 0);
    grid->addWidget(trbContrast_, 1, 1);
    grid->setColumnStretch(1, 1);

    // The label follows the bar while a document is loading as well; only the write to the
    // document is held back.
    connect(trbBrightness_, &QSlider::valueChanged, this, [this](int position) {
        lblBrightness_->setText(Percent(position));
        if (!Updating())
            Document().SetBrightnessManualValue(position);
    });
    connect(trbContrast_, &QSlider::valueChanged, this, [this](int position) {
        if (!Updating())
            Document().SetContrast(position);
    });
    return panel;
}

QWidget *TLedEditForm::NewSchedulePanel(QWidget *parent)
{
    // panel_ and pnlSchedule_ end up pointing to the same widget: one is used as a list, the other
    // to show or hide it.
    panel_ = new TSettingListPanel("lsv2_3_1", {"Time", "Brightness"}, {200}, parent);
    panel_->setObjectName("pnlSchedule");
    QWidget *area = panel_->EditorArea();
    auto *form = new QFormLayout;
    dtpStart_ = NewTimePicker(area, "dtpStart");
    dtpStop_ = NewTimePicker(area, "dtpStop");
    trbPeriodBrightness_ = NewPercentBar(Qt::Horizontal, area, "trb3");
    trbPeriodContrast_ = NewPercentBar(Qt::Horizontal, area, "trb4");
    form->addRow("Start Time:", dtpStart_);
    form->addRow("Stop Time:", dtpStop_);
    form->addRow("Brightness:", trbPeriodBrightness_);
    form->addRow("Contrast:", trbPeriodContrast_);
    panel_->EditorLayout()->addLayout(form);

    panel_->ItemCount = [this] { return Document().GetItemCount(); };
    panel_->RowTexts = [this](int i) {
        const TLedBrightnessPeriodItem &period = Document().GetItem(i);
        // A row reads like "08:00:00 - 18:00:00" and "80%".
        return QStringList{LongTimeText(period.StartTime()) + " - " + LongTimeText(period.StopTime()),
                           Percent(period.BrightnessPeriodValue())};
    };
    panel_->OnSelect = [this](int row) { ShowPeriod(row); };
    panel_->AddNewItem = [this] {
        TLedBrightnessPeriodItem &period = Document().AddNewBrightnessPeriod();
        // A new period starts at full brightness and contrast.
        period.SetBrightnessPeriodValue(100);
        period.SetContrastPeriodValue(100);
    };
    panel_->DeleteItem = [this](int row) { Document().DeleteBrightnessPeriod(row); };
    // All four editors share one handler, because StorePeriod writes the whole period at once.
    for (QTimeEdit *picker : {dtpStart_, dtpStop_})
        connect(picker, &QTimeEdit::timeChanged, this, [this] { StorePeriod(); });
    for (QSlider *bar : {trbPeriodBrightness_, trbPeriodContrast_})
        connect(bar, &QSlider::valueChanged, this, [this] { StorePeriod(); });
    return panel_;
}

QWidget *TLedEditForm::NewSensorPanel(QWidget *parent)
{
    auto *panel = Named(new QWidget(parent), "pnlSensor");
    auto *layout = new QVBoxLayout(panel);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel("Sensor Type:", panel));
    cbbSensor_ = Named(new QComboBox(panel), "cbb3");
    for (int code = 0; code < TLedFile::SensorCount; ++code)
        cbbSensor_->addItem(TLedFile::SensorName(code));
    row->addWidget(cbbSensor_);
    row->addStretch(1);
    auto *reset = Named(new QPushButton("Reset", panel), "btnReset");
    row->addWidget(reset);
    layout->addLayout(row);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel("Screen (%):", panel), 1, 0);
    grid->addWidget(new QLabel("Ambient (lx):", panel), 2, 0);
    for (int band = 1; band <= TLedFile::BandCount; ++band) {
        // Bands count from 1 and the arrays from 0. The grid uses the band number itself as
        // column, since column 0 holds the captions.
        const auto i = static_cast<std::size_t>(band - 1);
        lblBands_[i] = new QLabel(panel);
        lblBands_[i]->setObjectName("lblSensor" + QString::number(band));
        trbBands_[i] = NewPercentBar(Qt::Vertical, panel, "trbSensor" + QString::number(band));
        trbBands_[i]->setMinimumHeight(120);
        grid->addWidget(lblBands_[i], 0, band, Qt::AlignHCenter);
        grid->addWidget(trbBands_[i], 1, band, Qt::AlignHCenter);
        grid->addWidget(new QLabel(TLedFile::BandCaption(band), panel), 2, band, Qt::AlignHCenter);
        // The top of a bar is 100 %: its position is 100 minus the brightness.
        connect(trbBands_[i], &QSlider::valueChanged, this, [this, band](int position) {
            if (Updating())
                return;
            // Position 30 stores a brightness of 70. The label is then read back from the document
            // by ShowBand.
            Document().SetSensorBrightness(band, 100 - position);
            ShowBand(band);
        });
    }
    layout->addLayout(grid);

    // Like the device names, the sensor names were added in code order, so the index is the code
    // to store.
    connect(cbbSensor_, &QComboBox::currentIndexChanged, this, [this](int code) {
        if (!Updating())
            Document().SetSensorType(code);
    });
    // Moving the bars is enough, since each bar's handler stores its value and renews its label. A
    // default of 80 would put a bar at 20; a bar already in place emits nothing and needs no
    // change.
    connect(reset, &QPushButton::clicked, this, [this] {
        for (int band = 1; band <= TLedFile::BandCount; ++band)
            trbBands_[static_cast<std::size_t>(band - 1)]->setValue(100 - TLedFile::DefaultSensorBrightness(band));
    });
    return panel;
}

void TLedEditForm::ShowPicture(int code)
{
    // Code 1 shows the first picture and code 5 the last; 0 or a code above 5 hides them all.
    for (int i = 0; i < 5; ++i)
        pictures_[static_cast<std::size_t>(i)]->setVisible(code == i + 1);
}

void TLedEditForm::ShowBand(int band)
{
    lblBands_[static_cast<std::size_t>(band - 1)]->setText(Percent(Document().SensorBrightness(band)));
}

void TLedEditForm::UpdatePanels()
{
    // At most one panel is visible; type 0 or an unknown type hides all three.
    const int type = Document().ControlType();
    pnlManual_->setVisible(type == 1);
    pnlSchedule_->setVisible(type == 2);
    pnlSensor_->setVisible(type == 3);
}

// Opens no TUpdating itself, so the caller must hold one for the handlers to treat these changes
// as loading.
void TLedEditForm::LoadDocument()
{
    const TLedFile &document = Document();
    const int code = document.DeviceType();
    ShowCode(cbbDevice_, code);
    ShowPicture(code);
    ShowCode(cbbControl_, document.ControlType());
    trbBrightness_->setValue(document.BrightnessManualValue());
    // A bar emits nothing when its value stays the same. With a document value of 0 and a new bar
    // already at 0, the label would keep its initial "100%" without this line.
    lblBrightness_->setText(Percent(trbBrightness_->value()));
    trbContrast_->setValue(document.Contrast());
    ShowCode(cbbSensor_, document.SensorType());
    for (int band = 1; band <= TLedFile::BandCount; ++band) {
        // A brightness of 70 puts the bar at 30. The bar's handler returns early while updating,
        // so the label needs its own ShowBand call.
        trbBands_[static_cast<std::size_t>(band - 1)]->setValue(100 - document.SensorBrightness(band));
        ShowBand(band);
    }
    UpdatePanels();
    // Applies the same rule as the device handler: without a controller, code 0, the control type
    // cannot be chosen.
    cbbControl_->setEnabled(code != 0);
    panel_->Reload();
}

void TLedEditForm::ShowPeriod(int row)
{
    const bool shown = row >= 0;
    EnableEditor(dtpStart_, shown);
    EnableEditor(dtpStop_, shown);
    trbPeriodBrightness_->setEnabled(shown);
    trbPeriodContrast_->setEnabled(shown);
    // Without this guard the first picker change would run StorePeriod, which writes all four
    // editors and would overwrite the new period with values left from the one shown before.
    TUpdating updating(*this);
    // Without a selected row the pointer is null, and the disabled editors show zeros.
    const TLedBrightnessPeriodItem *period = shown ? &Document().GetItem(row) : nullptr;
    SetPickerTime(dtpStart_, period ? period->StartTime() : 0);
    SetPickerTime(dtpStop_, period ? period->StopTime() : 0);
    trbPeriodBrightness_->setValue(period ? period->BrightnessPeriodValue() : 0);
    trbPeriodContrast_->setValue(period ? period->ContrastPeriodValue() : 0);
}

void TLedEditForm::StorePeriod()
{
    const int row = panel_->Selected();
    // The editors also change while ShowPeriod fills them or with no row selected; neither case
    // may write to a period.
    if (Updating() || row < 0)
        return;
    TLedBrightnessPeriodItem &period = Document().GetItem(row);
    period.SetStartTime(PickerTime(dtpStart_));
    period.SetStopTime(PickerTime(dtpStop_));
    period.SetBrightnessPeriodValue(trbPeriodBrightness_->value());
    period.SetContrastPeriodValue(trbPeriodContrast_->value());
    // The row shows the times and the brightness, so it is rebuilt from the stored period after
    // each change.
    panel_->RefreshRow(row);
}

}  // namespace settings::ui
