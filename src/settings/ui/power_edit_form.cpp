/*
 * Edits the power controller type and a fixed set of on/off windows, each with two times and seven
 * weekday boxes. Loading copies the document into the rows; afterwards each control stores its own
 * change at once, unless the form is updating. UpdateControlStates then decides what can be
 * edited, from the device type in the document and the check box of each row. Windows are numbered
 * from 1 in the document and in control names, but from 0 in rows_.
 */
#include "settings/ui/power_edit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "settings/ui/setting_controls.h"

// Resources of a static library must be registered by name, outside any namespace.
static void InitControllerResource() { Q_INIT_RESOURCE(controllers); }

namespace settings::ui {

namespace {

// Index 0 is Monday, and the stored day number is the index plus 1, so Sunday is 7.
const char *const kDayNames[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

}  // namespace

TPowerEditForm::TPowerEditForm(TPowerManager &manager, const TSettingPackageSenders &senders, QWidget *parent)
    : TKindEditForm(manager, senders, {"TPowerEditForm", "Power", true, true}, parent)
{
    // Must run before NewPicture is called, because the ":/settings/" pictures cannot be found
    // until the resource is registered.
    InitControllerResource();
    resize(620, 460);
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);

    auto *deviceRow = new QHBoxLayout;
    deviceRow->addWidget(Named(new QLabel("Device Type:", page), "lbl1"));
    cbbDevice_ = Named(new QComboBox(page), "cbb1");
    // Items are added in code order, so the index of the combo box is the device code and can be
    // stored directly.
    for (int code = 0; code < TPowerFile::DeviceCount; ++code)
        cbbDevice_->addItem(TPowerFile::DeviceName(code));
    deviceRow->addWidget(cbbDevice_);
    imgLinsn_ = NewPicture(page, "img1", ":/settings/linsn");
    imgSansi_ = NewPicture(page, "img2", ":/settings/sansi");
    deviceRow->addWidget(imgLinsn_);
    deviceRow->addWidget(imgSansi_);
    deviceRow->addStretch(1);
    layout->addLayout(deviceRow);
    for (int window = 1; window <= TPowerFile::WindowCount; ++window)
        layout->addWidget(NewRow(window, page));
    layout->addStretch(1);
    setCentralWidget(page);

    connect(cbbDevice_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (Updating())
            return;
        // Stored first, because UpdateControlStates reads the device type from the document and
        // not from the combo box.
        Document().SetDeviceType(index);
        ShowPictures(index);
        UpdateControlStates();
    });
    Start();
}

QWidget *TPowerEditForm::NewRow(int window, QWidget *parent)
{
    // The time handlers below capture this reference, so the elements of rows_ must stay at the
    // same address as long as the form lives.
    TRow &row = rows_[static_cast<std::size_t>(window - 1)];
    const QByteArray suffix = QByteArray::number(window);
    auto *box = Named(new QGroupBox(parent), QByteArray("grp" + suffix).constData());
    auto *grid = new QGridLayout(box);
    row.check = Named(new QCheckBox(box), QByteArray("chk" + suffix).constData());
    grid->addWidget(row.check, 0, 0);
    grid->addWidget(new QLabel("Power On Time:", box), 0, 1);
    row.onTime = NewTimePicker(box, QByteArray("dtpOn" + suffix).constData());
    grid->addWidget(row.onTime, 0, 2);
    grid->addWidget(new QLabel("Power Off Time:", box), 0, 3);
    row.offTime = NewTimePicker(box, QByteArray("dtpOff" + suffix).constData());
    grid->addWidget(row.offTime, 0, 4);
    grid->addWidget(new QLabel("Every Week:", box), 1, 1);
    auto *days = new QHBoxLayout;
    for (int day = 0; day < 7; ++day) {
        // The name joins window and day number: Wednesday in window 2 is "chkDay2_3".
        row.days[static_cast<std::size_t>(day)] =
            Named(new QCheckBox(kDayNames[day], box), QByteArray("chkDay" + suffix + "_" + QByteArray::number(day + 1)).constData());
        days->addWidget(row.days[static_cast<std::size_t>(day)]);
        connect(row.days[static_cast<std::size_t>(day)], &QCheckBox::toggled, this, [this, window] {
            if (!Updating())
                StoreDateWeek(window);
        });
    }
    days->addStretch(1);
    grid->addLayout(days, 1, 2, 1, 4);
    grid->setColumnStretch(5, 1);

    connect(row.check, &QCheckBox::toggled, this, [this, window](bool checked) {
        if (Updating())
            return;
        // Ticking or clearing a window does the same to all its days. Each box that really changes
        // emits toggled and so stores the list again: from no days, it grows from "1" through
        // "1,2" to "1,2,3,4,5,6,7". Boxes that are disabled for the device type are changed and
        // stored too.
        for (QCheckBox *day : rows_[static_cast<std::size_t>(window - 1)].days)
            day->setChecked(checked);
        Document().SetPowerOnOffTimeCheck(window, checked);
        UpdateControlStates();
    });
    connect(row.onTime, &QTimeEdit::timeChanged, this, [this, window, &row] {
        if (!Updating())
            Document().SetPowerOnTime(window, PickerTime(row.onTime));
    });
    connect(row.offTime, &QTimeEdit::timeChanged, this, [this, window, &row] {
        if (!Updating())
            Document().SetPowerOffTime(window, PickerTime(row.offTime));
    });
    return box;
}

// Rebuilds the whole list from the boxes, in ascending order: Monday, Wednesday and Friday give
// "1,3,5", and no ticked day gives an empty text.
void TPowerEditForm::StoreDateWeek(int window)
{
    QStringList days;
    const TRow &row = rows_[static_cast<std::size_t>(window - 1)];
    for (int day = 0; day < 7; ++day)
        if (row.days[static_cast<std::size_t>(day)]->isChecked())
            days << QString::number(day + 1);
    Document().SetDateWeek(window, days.join(QLatin1Char(',')));
}

// Code 4 shows the first picture and code 5 the second; any other code hides both.
void TPowerEditForm::ShowPictures(int code)
{
    imgLinsn_->setVisible(code == 4);
    imgSansi_->setVisible(code == 5);
}

void TPowerEditForm::LoadDocument()
{
    const TPowerFile &document = Document();
    const int code = document.DeviceType();
    ShowCode(cbbDevice_, code);
    // Called directly, because the handler of the combo box returns early while the form is
    // updating.
    ShowPictures(code);
    for (int window = 1; window <= TPowerFile::WindowCount; ++window) {
        TRow &row = rows_[static_cast<std::size_t>(window - 1)];
        row.check->setChecked(document.PowerOnOffTimeCheck(window));
        SetPickerTime(row.onTime, document.PowerOnTime(window));
        SetPickerTime(row.offTime, document.PowerOffTime(window));
        // Whole elements are compared, so "1,3" ticks Monday and Wednesday. An empty text splits
        // into one empty element, which matches no day.
        const QStringList days = document.DateWeek(window).split(QLatin1Char(','));
        for (int day = 0; day < 7; ++day)
            row.days[static_cast<std::size_t>(day)]->setChecked(days.contains(QString::number(day + 1)));
    }
    // Comes last because it reads the check boxes set in the loop above.
    UpdateControlStates();
}

void TPowerEditForm::UpdateControlStates()
{
    const int code = Document().DeviceType();
    // Weekdays can be edited only for device codes 2 and 3. With code 4, a ticked window has its
    // times enabled and its days disabled; an unticked window has both disabled, while its own
    // check box stays usable. Disabled boxes keep their ticks.
    const bool weekdays = code == 2 || code == 3;
    for (TRow &row : rows_) {
        const bool used = row.check->isChecked();
        row.onTime->setEnabled(used);
        row.offTime->setEnabled(used);
        for (QCheckBox *day : row.days)
            day->setEnabled(used && weekdays);
    }
}

}  // namespace settings::ui
