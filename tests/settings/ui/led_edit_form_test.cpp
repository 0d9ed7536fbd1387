// The LED window: NONE forcing control None, the inverted band bars and
// Reset, the manual value label, and the period editor (add, edit, delete)
// with what reaches the document and the package.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "core/date_time_text.h"
#include "setting_window_fixture.h"
#include "settings/ui/led_edit_form.h"
#include "support/test_files.h"
#include "workspace/dialog_driver.h"

namespace settingsuitest {
namespace {

using settings::TLedManager;
using settings::ui::TLedEditForm;
using workspacetest::Child;

// These tests operate the LED window's combo boxes, sliders and period list and check what arrives
// in the document, the labels and the package. The device choice governs the control choice, and
// the control choice decides which panel is shown, so a test sets the device first, then the
// control type, and only then moves the controls of that panel. Get() finds controls by object
// name, and Band() does so for the sensor sliders, numbered 1 to 10.
class LedEditFormTest : public KindWindowFixture<TLedManager, TLedEditForm> {
protected:
    void SetUp() override
    {
        SettingWindowFixture::SetUp();
        OpenWindow(true);
        device = Child<QComboBox>(form.get(), "cbb1");
        control = Child<QComboBox>(form.get(), "cbb2");
    }
    template <class T>
    T *Get(const QString &name) const
    {
        // The byte array behind constData() lives until the end of this statement, so the name
        // stays valid for the whole lookup.
        return Child<T>(form.get(), name.toLatin1().constData());
    }
    QSlider *Band(int band) const { return Get<QSlider>("trbSensor" + QString::number(band)); }
    QString Title(bool modified) const { return "Led - " + manager->GetFileName() + (modified ? " *" : ""); }

    QComboBox *device = nullptr;
    QComboBox *control = nullptr;
};

TEST_F(LedEditFormTest, NoneForcesControlNoneAndDisablesTheControlList)
{
    // A new document starts with device NONE, so the list is disabled before anything is touched.
    EXPECT_FALSE(control->isEnabled());
    device->setCurrentIndex(3);
    EXPECT_TRUE(control->isEnabled());
    // isVisibleTo() asks whether the picture would show inside the form, which does not depend on
    // the window being on screen.
    EXPECT_TRUE(Get<QLabel>("img3")->isVisibleTo(form.get()));
    control->setCurrentIndex(1);
    EXPECT_EQ(manager->SettingsFile().ControlType(), 1);
    EXPECT_FALSE(Get<QWidget>("pnlManual")->isHidden());
    // Going back to NONE has to reset the document and the combo box together; otherwise the
    // window would show one control type and export another.
    device->setCurrentIndex(0);
    EXPECT_EQ(manager->SettingsFile().ControlType(), 0);
    EXPECT_EQ(control->currentIndex(), 0);
    EXPECT_FALSE(control->isEnabled());
    for (const char *panel : {"pnlManual", "pnlSchedule", "pnlSensor"})
        EXPECT_TRUE(Get<QWidget>(panel)->isHidden()) << panel;
    device->setCurrentIndex(6);
    EXPECT_TRUE(control->isEnabled());
    // Choosing a device again enables the list but does not bring back the manual control chosen
    // earlier.
    EXPECT_EQ(manager->SettingsFile().ControlType(), 0);
}

TEST_F(LedEditFormTest, ManualBarsStoreAndTheLabelFollows)
{
    device->setCurrentIndex(1);
    control->setCurrentIndex(1);
    Get<QSlider>("trb1")->setValue(30);
    EXPECT_EQ(manager->SettingsFile().BrightnessManualValue(), 30);
    EXPECT_EQ(Get<QLabel>("lblBrightness")->text(), "30%");
    Get<QSlider>("trb2")->setValue(70);
    EXPECT_EQ(manager->SettingsFile().Contrast(), 70);
    EXPECT_EQ(form->windowTitle(), Title(true));
}

TEST_F(LedEditFormTest, BandBarsAreInvertedAndResetStoresTheDefaults)
{
    device->setCurrentIndex(5);
    control->setCurrentIndex(3);
    // A slider shows 100 minus the stored brightness: the default 10 of band 1 gives 90, and the
    // default 100 of band 6 gives 0.
    EXPECT_EQ(Band(1)->value(), 90);
    EXPECT_EQ(Band(6)->value(), 0);
    Band(1)->setValue(25);
    EXPECT_EQ(manager->SettingsFile().SensorBrightness(1), 75);
    EXPECT_EQ(Get<QLabel>("lblSensor1")->text(), "75%");
    // The far end of the range: slider 100 stores 0.
    Band(10)->setValue(100);
    EXPECT_EQ(manager->SettingsFile().SensorBrightness(10), 0);
    Get<QPushButton>("btnReset")->click();
    // Bands count from 1 and the array from 0, hence band - 1 below. Bands 1 and 10 were changed
    // above, so both must return to their defaults.
    const int defaults[] = {10, 30, 50, 70, 90, 100, 100, 100, 100, 100};
    for (int band = 1; band <= 10; ++band)
        EXPECT_EQ(manager->SettingsFile().SensorBrightness(band), defaults[band - 1]) << band;
    EXPECT_EQ(Get<QLabel>("lblSensor10")->text(), "100%");
}

TEST_F(LedEditFormTest, ThePeriodEditorAddsEditsAndDeletesPeriods)
{
    device->setCurrentIndex(1);
    control->setCurrentIndex(2);
    auto *list = Get<QTreeWidget>("lsv2_3_1");
    auto *start = Get<QTimeEdit>("dtpStart");
    auto *stop = Get<QTimeEdit>("dtpStop");
    auto *brightness = Get<QSlider>("trb3");
    EXPECT_FALSE(start->isEnabled());

    // These two buttons are found by their English captions, so a changed caption makes the
    // assertion below fail.
    const auto buttons = form->findChildren<QPushButton *>();
    QPushButton *addButton = nullptr;
    QPushButton *deleteButton = nullptr;
    for (QPushButton *b : buttons) {
        if (b->text() == "Add Item")
            addButton = b;
        if (b->text() == "Delete Item")
            deleteButton = b;
    }
    // Both pointers are used right away, so a missing button must stop the test here.
    ASSERT_TRUE(addButton && deleteButton);
    addButton->click();
    ASSERT_EQ(manager->SettingsFile().GetItemCount(), 1);
    EXPECT_EQ(manager->SettingsFile().GetItem(0).BrightnessPeriodValue(), 100);
    EXPECT_EQ(manager->SettingsFile().GetItem(0).ContrastPeriodValue(), 100);
    EXPECT_TRUE(start->isEnabled());
    EXPECT_EQ(brightness->value(), 100);
    // Adding a period selects it, so these edits reach it without a click in the list.
    start->setTime(QTime(8, 0, 0));
    stop->setTime(QTime(18, 0, 0));
    brightness->setValue(80);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "08:00:00 - 18:00:00");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "80%");

    addButton->click();
    ASSERT_EQ(manager->SettingsFile().GetItemCount(), 2);
    // Adding a second period reloads the editors with its values; that must not write them back
    // into the first one.
    EXPECT_EQ(manager->SettingsFile().GetItem(0).StopTime(), core::TimeToDays(QTime(18, 0, 0)));
    EXPECT_EQ(manager->SettingsFile().GetItem(0).BrightnessPeriodValue(), 80);
    start->setTime(QTime(18, 0, 0));
    stop->setTime(QTime(23, 0, 0));
    brightness->setValue(30);

    // The period's brightness alone marks the document modified.
    form->hide();
    // Hiding saved the document and cleared the flag. If it were still set, the check after the
    // slider move would prove nothing.
    ASSERT_FALSE(manager->GetModified());
    form->show();
    list->setCurrentItem(list->topLevelItem(1));
    brightness->setValue(40);
    EXPECT_TRUE(manager->GetModified());
    // Back to 30, the value the exported line expects for the second period.
    brightness->setValue(30);

    // The periods become one line with hours and minutes but no seconds, joined by spaces in list
    // order.
    EXPECT_EQ(ExportedMember(*form, "configure.info"), "LINSN BRIGHTNESS: 08:00-18:00=80 18:00-23:00=30\r\n");
    list->setCurrentItem(list->topLevelItem(0));
    deleteButton->click();
    ASSERT_EQ(manager->SettingsFile().GetItemCount(), 1);
    // The remaining period starts at 18:00, which proves that the selected first row was deleted
    // and not the last.
    EXPECT_EQ(manager->SettingsFile().GetItem(0).StartTime(), core::TimeToDays(QTime(18, 0, 0)));
    list->setCurrentItem(list->topLevelItem(0));
    deleteButton->click();
    EXPECT_EQ(list->topLevelItemCount(), 0);
    // Without periods the control type stays PERIOD, and the brightness element is written with no
    // entries inside.
    EXPECT_EQ(ExportedMember(*form, "configure.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<configure configuretype=\"led\" version=\"151109\">\r\n"
              "  <device type=\"LINSN\"/>\r\n  <brightness version=\"151109\"\r\n    controltype=\"PERIOD\">\r\n"
              "  </brightness>\r\n</configure>\r\n");
}

}  // namespace
}  // namespace settingsuitest
