/*
 * Builds the edit form for a pixel-text play item: a row of style controls above an embedded text
 * editor, plus background and movement fields. The style controls write to the editor's attribute
 * accessors, and the editor's selection callback leads back to UpdateStyle, which shows the style
 * at the selection in the same controls. The form owns document_, which the editor only points to.
 * LoadKindValues and SaveKindValues carry text, background and movement between the play item and
 * the form.
 */
#include "editors/pixel_text_play_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>

#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "editors/default_parameter_writer.h"
#include "editors/pixel_text_editor.h"
#include "editors/pixel_text_editor_attributes.h"
#include "editors/stay_move_controls.h"
#include "model/play_item.h"
#include "model/window_item.h"
#include "render/pixel_text_document.h"

namespace editors {

using core::Named;

namespace {

constexpr int kDefaultZoom = 3;

// A size box whose value is applied only by a step of its up-down (or the
// arrow keys), not by typing.
class TStepSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;
    // The base call comes first so that OnStep reads the new value. setValue does not pass through
    // here, so UpdateStyle can set the size without writing it back to the document.
    void stepBy(int steps) override
    {
        QSpinBox::stepBy(steps);
        if (OnStep)
            OnStep();
    }
    std::function<void()> OnStep;
};

// Gives -1 without a window, the same value the view starts with as its text width; edges at 10
// and 74 give 64.
int WindowWidth(const model::TWindowItem *window) { return window ? window->Right() - window->Left() : -1; }

}  // namespace

TPixelTextPlayEditForm::TPixelTextPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::PixelText, "Pixel Text..."),
      document_(std::make_unique<render::TPixelTextDocument>())
{
    auto *style = new QHBoxLayout;
    cbo1 = Named(new QComboBox(this), "cbo1");
    cbo1->addItems({"Arial", "Calibri", "Comic Sans MS", "Tahoma", "Times New Roman", "Verdana"});
    auto *size = Named(new TStepSpinBox(this), "edt2");
    size->setRange(9, 17);
    size->setValue(9);
    edt2 = size;
    btn1 = Named(new QPushButton("B", this), "btn1");
    btn1->setCheckable(true);
    QFont bold = btn1->font();
    bold.setBold(true);
    btn1->setFont(bold);
    cbo2 = Named(new core::TColorBox(this), "cbo2");
    btn2 = Named(new QPushButton("Left", this), "btn2");
    btn3 = Named(new QPushButton("Center", this), "btn3");
    btn4 = Named(new QPushButton("Right", this), "btn4");
    trk1 = Named(new QSlider(Qt::Horizontal, this), "trk1");
    trk1->setRange(1, 5);
    trk1->setPageStep(1);
    trk1->setValue(kDefaultZoom);
    trk1->setMaximumWidth(120);
    for (QWidget *control : std::initializer_list<QWidget *>{cbo1, edt2, btn1, cbo2, btn2, btn3, btn4})
        style->addWidget(control);
    style->addStretch();
    style->addWidget(trk1);
    for (QPushButton *button : {btn1, btn2, btn3, btn4})
        button->setAutoDefault(false);
    Body()->addLayout(style);

    pnl1 = Named(new QWidget(this), "pnl1");
    auto *panel = new QVBoxLayout(pnl1);
    panel->setContentsMargins(0, 0, 0, 0);
    editor_ = new TPixelTextEditor(pnl1, document_.get());
    panel->addWidget(editor_);
    pnl1->setMinimumSize(480, 240);
    Body()->addWidget(pnl1, 1);
    // The slider got its value before its signal is connected, so the first scale has to be handed
    // over here.
    editor_->SetScale(trk1->value());
    editor_->SetWidth(WindowWidth(window));
    editor_->OnSelectionChange = [this](TPixelTextEditor *) { UpdateStyle(); };
    editor_->OnChange = [this](TPixelTextEditor *) { SetCaptionFrom(document_->GetPlainText()); };

    cbo3 = Named(new core::TColorBox(this), "cbo3");
    Fields()->addRow(Named(new QLabel("Background:", this), "lblcbo3"), cbo3);
    move_ = new TStayMoveControls(this, Fields(), {"cbo4", "edt4", "trk2"});

    connect(cbo1, &QComboBox::activated, this, [this] {
        if (!Idle())
            editor_->SelAttributes().SetFontName(cbo1->currentText());
    });
    size->OnStep = [this] {
        if (!Idle())
            editor_->SelAttributes().SetFontSize(edt2->value());
    };
    connect(btn1, &QPushButton::clicked, this, [this] {
        if (!Idle())
            editor_->SelAttributes().SetFontBold(btn1->isChecked());
    });
    connect(cbo2, &QComboBox::activated, this, [this] {
        if (!Idle())
            editor_->SelAttributes().SetFontColor(cbo2->Color());
    });
    // Alignment codes 0, 1 and 2 stand for left, center and right and go to the whole document,
    // unlike the font controls, which act on the selection.
    const std::pair<QPushButton *, quint8> aligns[] = {{btn2, 0}, {btn3, 1}, {btn4, 2}};
    for (const auto &[button, align] : aligns) {
        // The initializer makes a copy of align for the lambda, since C++17 does not let a lambda
        // capture a structured binding directly.
        connect(button, &QPushButton::clicked, this, [this, align = align] {
            if (!Idle())
                editor_->DocAttributes().SetTextAlign(align);
        });
    }
    connect(trk1, &QSlider::valueChanged, this, [this] {
        if (!Idle())
            editor_->SetScale(trk1->value());
    });
    connect(cbo3, &QComboBox::activated, this, [this] { editor_->SetBackgroundColor(cbo3->Color()); });

    UpdateStyle();
    FinishPlayItemForm();
}

// Members are destroyed before the base class deletes child widgets, so without the explicit
// delete document_ would go first. A deleted child leaves its parent's list, so pnl1 does not
// delete the editor again.
TPixelTextPlayEditForm::~TPixelTextPlayEditForm()
{
    // The editor goes before the document it shows.
    delete editor_;
}

// A font missing from cbo1 gives index -1 and an empty box; the match ignores case. The size box
// shows the nearest value from 9 to 17, so a size of 20 appears as 17 while the text keeps its own
// size.
void TPixelTextPlayEditForm::UpdateStyle()
{
    updatingStyle_ = true;
    TPixelTextEditorAttributes &selection = editor_->SelAttributes();
    cbo1->setCurrentIndex(cbo1->findText(selection.FontName(), Qt::MatchFixedString));
    edt2->setValue(selection.FontSize());
    btn1->setChecked(selection.FontBold());
    cbo2->SetColor(selection.FontColor());
    updatingStyle_ = false;
}

void TPixelTextPlayEditForm::showEvent(QShowEvent *event)
{
    TCustomPlayItemEditForm::showEvent(event);
    editor_->setFocus();
}

void TPixelTextPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    // An item without text leaves the document as it is; no empty string is handed to the loader.
    if (!item.InternalText().isEmpty())
        document_->LoadFromString(item.InternalText().toUtf8());
    // The color goes to both the editor and cbo3, since the activated signal reports only the
    // user's own choices.
    editor_->SetBackgroundColor(item.BackgroundColor1());
    cbo3->SetColor(item.BackgroundColor1());
    move_->Load(item.MoveDirection(), item.StayTime(), item.MoveSpeed());
}

void TPixelTextPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetInternalText(QString::fromUtf8(document_->SaveToString()));
    item.SetBackgroundColor1(cbo3->Color());
    item.SetMoveDirection(std::uint8_t(move_->DirectionValue()));
    item.SetStayTime(move_->StayTimeValue());
    item.SetMoveSpeed(move_->SpeedValue());
}

void TPixelTextPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.Integer("BackgroundColor", cbo3->Color());
    writer.Integer("MoveDirection", move_->DirectionValue());
    writer.Integer("StayTime", move_->StayTimeValue());
    writer.Integer("MoveSpeed", move_->SpeedValue());
}

}  // namespace editors
