/*
 * Edits a pixel-text document through an embedded editor, with a style row above it and colour and
 * movement rows for the item. The form owns the document and the editor works on it by pointer, so
 * the document must be created first and destroyed last. User actions go from the style row to the
 * selection, while a selection change comes back through UpdateStyle. Idle() is true while loading
 * or while UpdateStyle runs, and the style and zoom handlers then do nothing. Saving takes the
 * text from the document, not from the editor.
 */
#include "editors/kinds/pixel_text_play_edit_form.h"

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
#include "editors/pixel_text/pixel_text_editor.h"
#include "editors/pixel_text/pixel_text_editor_attributes.h"
#include "editors/controls/stay_move_controls.h"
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
    // The base call comes first, so OnStep reads a value already changed and held in range: ten
    // steps up from 12 in the range 9 to 17 give 17. setValue does not pass through here, so
    // filling the box from code never calls OnStep.
    void stepBy(int steps) override
    {
        QSpinBox::stepBy(steps);
        if (OnStep)
            OnStep();
    }
    std::function<void()> OnStep;
};

// With Left 10 and Right 138 the width is 128; without a window it is -1.
int WindowWidth(const model::TWindowItem *window) { return window ? window->Right() - window->Left() : -1; }

}  // namespace

TPixelTextPlayEditForm::TPixelTextPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::PixelText, "Pixel Text..."),
      document_(std::make_unique<render::TPixelTextDocument>())
{
    auto *style = new QHBoxLayout;
    fontNameBox_ = Named(new QComboBox(this), "cbo1");
    fontNameBox_->addItems({"Arial", "Calibri", "Comic Sans MS", "Tahoma", "Times New Roman", "Verdana"});
    auto *size = Named(new TStepSpinBox(this), "edt2");
    size->setRange(9, 17);
    size->setValue(9);
    // The member is a plain QSpinBox, so the local pointer is kept for setting OnStep further
    // down.
    fontSizeEdit_ = size;
    boldButton_ = Named(new QPushButton("B", this), "btn1");
    boldButton_->setCheckable(true);
    QFont bold = boldButton_->font();
    bold.setBold(true);
    boldButton_->setFont(bold);
    fontColorBox_ = Named(new core::TColorBox(this), "cbo2");
    alignLeftButton_ = Named(new QPushButton("Left", this), "btn2");
    alignCenterButton_ = Named(new QPushButton("Center", this), "btn3");
    alignRightButton_ = Named(new QPushButton("Right", this), "btn4");
    zoomBar_ = Named(new QSlider(Qt::Horizontal, this), "trk1");
    zoomBar_->setRange(1, 5);
    zoomBar_->setPageStep(1);
    zoomBar_->setValue(kDefaultZoom);
    zoomBar_->setMaximumWidth(120);
    for (QWidget *control : std::initializer_list<QWidget *>{fontNameBox_, fontSizeEdit_, boldButton_, fontColorBox_,
                                                             alignLeftButton_, alignCenterButton_, alignRightButton_})
        style->addWidget(control);
    style->addStretch();
    style->addWidget(zoomBar_);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of these instead of the dialog's default button.
    for (QPushButton *button : {boldButton_, alignLeftButton_, alignCenterButton_, alignRightButton_})
        button->setAutoDefault(false);
    Body()->addLayout(style);

    editorPanel_ = Named(new QWidget(this), "pnl1");
    auto *panel = new QVBoxLayout(editorPanel_);
    panel->setContentsMargins(0, 0, 0, 0);
    editor_ = new TPixelTextEditor(editorPanel_, document_.get());
    panel->addWidget(editor_);
    editorPanel_->setMinimumSize(480, 240);
    Body()->addWidget(editorPanel_, 1);
    // The slider is not connected yet, so its starting value has to be handed over here.
    editor_->SetScale(zoomBar_->value());
    editor_->SetWidth(WindowWidth(window));
    editor_->OnSelectionChange = [this](TPixelTextEditor *) { UpdateStyle(); };
    editor_->OnChange = [this](TPixelTextEditor *) { SetCaptionFrom(document_->GetPlainText()); };

    backgroundColorBox_ = Named(new core::TColorBox(this), "cbo3");
    Fields()->addRow(Named(new QLabel("Background:", this), "lblcbo3"), backgroundColorBox_);
    move_ = new TStayMoveControls(this, Fields(), {"cbo4", "edt4", "trk2"});

    // activated reports only a choice made by the user, so setCurrentIndex in UpdateStyle does not
    // come back here as an edit.
    connect(fontNameBox_, &QComboBox::activated, this, [this] {
        if (!Idle())
            editor_->SelAttributes().SetFontName(fontNameBox_->currentText());
    });
    size->OnStep = [this] {
        if (!Idle())
            editor_->SelAttributes().SetFontSize(fontSizeEdit_->value());
    };
    connect(boldButton_, &QPushButton::clicked, this, [this] {
        if (!Idle())
            editor_->SelAttributes().SetFontBold(boldButton_->isChecked());
    });
    connect(fontColorBox_, &QComboBox::activated, this, [this] {
        if (!Idle())
            editor_->SelAttributes().SetFontColor(fontColorBox_->Color());
    });
    const std::pair<QPushButton *, quint8> aligns[] = {
        {alignLeftButton_, 0}, {alignCenterButton_, 1}, {alignRightButton_, 2}};
    for (const auto &[button, align] : aligns) {
        // The init capture copies the code, 0, 1 or 2, into the lambda. The array is gone when a
        // click arrives, and C++17 does not let a lambda capture a structured binding by name.
        connect(button, &QPushButton::clicked, this, [this, align = align] {
            if (!Idle())
                editor_->DocAttributes().SetTextAlign(align);
        });
    }
    connect(zoomBar_, &QSlider::valueChanged, this, [this] {
        if (!Idle())
            editor_->SetScale(zoomBar_->value());
    });
    connect(backgroundColorBox_, &QComboBox::activated, this,
            [this] { editor_->SetBackgroundColor(backgroundColorBox_->Color()); });

    // Brings the style row in line with the new document before the form is finished.
    UpdateStyle();
    FinishPlayItemForm();
}

// Members are destroyed before QWidget deletes its children. Left to its parent panel, the editor
// would outlive document_ and hold a dangling pointer; deleting it here also takes it off the
// panel, so it is not deleted twice.
TPixelTextPlayEditForm::~TPixelTextPlayEditForm()
{
    // The editor goes before the document it shows.
    delete editor_;
}

void TPixelTextPlayEditForm::UpdateStyle()
{
    updatingStyle_ = true;
    TPixelTextEditorAttributes &selection = editor_->SelAttributes();
    // The match ignores case. A font outside the six families gives index -1, which leaves the box
    // without a choice.
    fontNameBox_->setCurrentIndex(fontNameBox_->findText(selection.FontName(), Qt::MatchFixedString));
    // A size outside 9 to 17 is only shown clamped, for example 20 as 17; the text keeps its own
    // size until the user steps the box.
    fontSizeEdit_->setValue(selection.FontSize());
    boldButton_->setChecked(selection.FontBold());
    fontColorBox_->SetColor(selection.FontColor());
    updatingStyle_ = false;
}

void TPixelTextPlayEditForm::showEvent(QShowEvent *event)
{
    TCustomPlayItemEditForm::showEvent(event);
    editor_->setFocus();
}

void TPixelTextPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    // An item without stored text keeps the document as the constructor made it.
    if (!item.InternalText().isEmpty())
        document_->LoadFromString(item.InternalText().toUtf8());
    // The colour goes to the editor and the box separately, since the box passes on only a user's
    // choice.
    editor_->SetBackgroundColor(item.BackgroundColor1());
    backgroundColorBox_->SetColor(item.BackgroundColor1());
    move_->Load(item.MoveDirection(), item.StayTime(), item.MoveSpeed());
}

void TPixelTextPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    // The document's bytes are UTF-8, the reverse of toUtf8 in LoadKindValues.
    item.SetInternalText(QString::fromUtf8(document_->SaveToString()));
    item.SetBackgroundColor1(backgroundColorBox_->Color());
    item.SetMoveDirection(std::uint8_t(move_->DirectionValue()));
    item.SetStayTime(move_->StayTimeValue());
    item.SetMoveSpeed(move_->SpeedValue());
}

void TPixelTextPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    // The default is named "BackgroundColor", while the item keeps the value as BackgroundColor1.
    // Text and style are not written as defaults.
    writer.Integer("BackgroundColor", backgroundColorBox_->Color());
    writer.Integer("MoveDirection", move_->DirectionValue());
    writer.Integer("StayTime", move_->StayTimeValue());
    writer.Integer("MoveSpeed", move_->SpeedValue());
}

}  // namespace editors
