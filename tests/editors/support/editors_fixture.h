// Shared pieces of the editor tests: the settings and an empty default
// store (the play-list fixture), a program with two windows, choosers that
// answer from queues, a test kind's dialog registered for one kind, and the
// pictures of the dialogs.
#pragma once

#include <QDesktopServices>
#include <QFormLayout>
#include <QLineEdit>
#include <QStringList>
#include <QUrl>
#include <ostream>
#include <memory>

#include "core/ui/color_box.h"
#include "core/ui/time_edit.h"
#include "editors/controls/background_panels.h"
#include "editors/controls/file_name_edit_form.h"
#include "editors/controls/font_name_box.h"
#include "editors/default_parameter_writer.h"
#include "editors/dialogs/custom_play_item_edit_form.h"
#include "editors/kinds/play_item_editors.h"
#include "grab_pictures.h"
#include "model/program_item.h"
#include "model/qt_print.h"
#include "model/value_text.h"
#include "queue_choosers.h"
#include "workspace/dialog_driver.h"
#include "workspace/support/play_list_fixture.h"

namespace editorstest {

using workspacetest::Child;
using workspacetest::WhenShown;

// A kind with one control of each shared sort: the file-name field (Flash
// filter, "dynamic://" and "local://"), a masked stay time, a number, a
// colour box, the font list and the background panels.
class TTestPlayEditForm : public editors::TCustomPlayItemEditForm {
    Q_OBJECT
public:
    // The constructor hands this kind to the base even when RegisterTestKind has registered the
    // dialog for another one.
    static constexpr model::TPlayItemType TestKind = model::TPlayItemType::FlashFile;

    // The dialog is parent to its controls and so frees them. FinishPlayItemForm comes last, when
    // each control exists and has its row.
    TTestPlayEditForm(QWidget *owner, model::TWindowItem *window)
        : TCustomPlayItemEditForm(owner, window, TestKind, "Test Item...")
    {
        AddFileNameField("Flash Files (*.swf)|*.swf|All Files|*.*", 5);
        edt2 = new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this);
        // Tests find a control by its object name through Child, so renaming one breaks the
        // lookups.
        edt2->setObjectName("edt2");
        edt3 = new QLineEdit(this);
        edt3->setObjectName("edt3");
        cbo2 = new core::TColorBox(this);
        cbo2->setObjectName("cbo2");
        cbo1 = new editors::TFontNameBox(this);
        cbo1->setObjectName("cbo1");
        background = new editors::TBackgroundPanels(
            this, {"cbo6", "pnl2", "cbo7", nullptr, "pnl3", "edt4", "btn3"});
        Fields()->addRow("Stay Time:", edt2);
        Fields()->addRow("Speed:", edt3);
        Fields()->addRow("Color:", cbo2);
        Fields()->addRow("Font:", cbo1);
        Fields()->addRow("Background:", background->ModeBox());
        Fields()->addRow(background->ColorPanel());
        Fields()->addRow(background->ImagePanel());
        FinishPlayItemForm();
    }

    // The names passed to FileNameChanged, in call order and with repeats kept.
    QStringList changes;

protected:
    // Mirrors SaveKindValues: a control added to one needs its line in the other, or its value is
    // lost between opening and saving.
    void LoadKindValues(const model::TPlayItem &item) override
    {
        edt2->SetSeconds(item.StayTime());
        edt3->setText(QString::number(item.EntrySpeed()));
        cbo2->SetColor(item.FontColor());
        cbo1->SetFontName(item.FontName());
        // The third argument is a fixed 0, and SaveKindValues writes nothing back for it.
        background->Load(item.BackgroundMode(), item.BackgroundColor1(), 0, item.BackgroundImage());
    }
    void SaveKindValues(model::TPlayItem &item) const override
    {
        item.SetStayTime(edt2->Seconds());
        item.SetEntrySpeed(model::StrToInt(edt3->text()));
        item.SetFontColor(cbo2->Color());
        item.SetFontName(cbo1->FontName());
        item.SetBackgroundMode(std::uint8_t(background->Mode()));
        item.SetBackgroundColor1(background->Color1()->Color());
        item.SetBackgroundImage(background->Image()->text());
    }
    // Only font, colour, stay time and speed become defaults; the background values are left out.
    void WriteDefaultParameters(editors::TDefaultParameterWriter &writer) const override
    {
        writer.String("FontName", cbo1->FontName());
        writer.Integer("FontColor", cbo2->Color());
        writer.Integer("StayTime", edt2->Seconds());
        writer.Integer("EntrySpeed", model::StrToInt(edt3->text()));
    }
    void FileNameChanged(const QString &name) override { changes << name; }

private:
    core::TTimeEdit *edt2;
    QLineEdit *edt3;
    core::TColorBox *cbo2;
    editors::TFontNameBox *cbo1;
    editors::TBackgroundPanels *background;
};

// Records the file URLs the desktop is asked to open.
class UrlSink : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name as text, so it must remain a slot named Open, taking
    // one QUrl.
    void Open(const QUrl &url) { opened << url; }
};

class EditorsFixture : public workspacetest::PlayListFixture {
protected:
    void SetUp() override
    {
        PlayListFixture::SetUp();
        editors::RegisterPlayItemEditors();
        program_ = std::make_unique<model::TProgramItem>(nullptr);
        // The rectangles hold edges, not sizes: {640, 200, 1024, 768} is 384 wide and 568 high,
        // directly below the window before it.
        program_->AddNewWindow({0, 0, 640, 480}, model::TWindowItem::kAllKinds);
        program_->AddNewWindow({640, 0, 1024, 200}, model::TWindowItem::kAllKinds);
        program_->AddNewWindow({640, 200, 1024, 768}, model::TWindowItem::kAllKinds);
        // The handler applies to the whole process, so file URLs land in urls_ until TearDown
        // removes it.
        QDesktopServices::setUrlHandler("file", &urls_, "Open");
    }
    void TearDown() override
    {
        // Removed while urls_ still exists, so that no later URL is sent to a destroyed object.
        QDesktopServices::unsetUrlHandler("file");
        // The opener table is shared beyond this fixture; an empty opener takes the test dialog
        // out again for each noted kind.
        for (model::TPlayItemType kind : kinds_)
            model::TPlayEditOpeners::Register(kind, {});
        // The program and its windows go before the base fixture takes down what it set up.
        program_.reset();
        PlayListFixture::TearDown();
    }

    // The program keeps ownership, so the pointer is good only until TearDown.
    model::TWindowItem *ProgramWindow(int index) const { return program_->GetWindow(index); }

    // The test kind's dialog for `kind` during this test.
    void RegisterTestKind(model::TPlayItemType kind);

    QueueChoosers choosers_;
    // Declared after choosers_ because it refers to it: members are destroyed in reverse, so the
    // scope ends while the choosers still live.
    core::TScopedChoosers chooserScope_{choosers_};

    UrlSink urls_;

private:
    std::unique_ptr<model::TProgramItem> program_;
    // Filled by RegisterTestKind and read by TearDown; a kind registered twice is merely cleared
    // twice.
    std::vector<model::TPlayItemType> kinds_;
};

}  // namespace editorstest
