/*
 * Builds the controls for a message kind and sizes the form around them. The constructor adds
 * picture, label and buttons, arranges them and then creates the translator, which finds only
 * controls that already exist and have names. SetText changes the caption and arranges again. A
 * button ends the dialog through done() with its own result, while Escape and the title bar's
 * close button arrive at reject().
 */
#include "core/ui/message_form.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <limits>

#include "core/ui/form_translator.h"
#include "core/ui/message_label.h"

namespace core {

namespace {

constexpr int Margin = 16;
constexpr int PictureSize = 32;
constexpr int MaxTextWidth = 401;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 13;
constexpr int BottomMargin = 12;
// Wide enough for the caption and the title bar's buttons.
constexpr int MinWidth = 240;
// The window manager's frame and title bar, kept free on the screen.
constexpr int FrameAllowance = 48;

QStyle::StandardPixmap PictureOf(TMessageKind kind)
{
    switch (kind) {
    case mkInformation:
        return QStyle::SP_MessageBoxInformation;
    case mkConfirmation:
    case mkQuestion:
        return QStyle::SP_MessageBoxQuestion;
    case mkWarning:
        return QStyle::SP_MessageBoxWarning;
    default:
        return QStyle::SP_MessageBoxCritical;
    }
}

}  // namespace

TMessageForm::TMessageForm(TMessageKind kind, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName("MessageForm");
    setWindowTitle("Message...");
    setFont(QFont("Liberation Sans", 8));

    // A kind above mkQuestion leaves picture_ null and matches no case of the button switch;
    // Arrange allows for both.
    if (kind <= mkQuestion) {
        auto *picture = new QLabel(this);
        picture->setObjectName("imgPicture");
        const int height = (kind == mkConfirmation || kind == mkQuestion) ? 33 : 32;
        picture->setGeometry(Margin, Margin, PictureSize, height);
        picture->setPixmap(style()->standardIcon(PictureOf(kind)).pixmap(PictureSize, PictureSize));
        picture->setAttribute(Qt::WA_TranslucentBackground);
        picture_ = picture;
    }

    // To the translator's CaptionOf this is a plain widget without a caption, so a language change
    // leaves the message text as it is.
    label_ = new TMessageLabel(this);
    label_->setObjectName("lblMessage");

    switch (kind) {
    case mkInformation:
    case mkWarning:
    case mkError:
        AddButton("btnClose", "&Close", mrCancel);
        break;
    case mkConfirmation:
        AddButton("btnOK", "&OK", mrOk)->setDefault(true);
        AddButton("btnCancel", "&Cancel", mrCancel);
        break;
    case mkQuestion:
        AddButton("btnYes", "&Yes", mrYes)->setDefault(true);
        AddButton("btnNo", "&No", mrNo);
        AddButton("btnCancel", "&Cancel", mrCancel);
        break;
    }
    Arrange();
    translator_ = std::make_unique<TFormTranslator>(this, "TMessageForm");
}

// Defined here because unique_ptr needs the complete TFormTranslator to delete it, and the header
// only declares that class.
TMessageForm::~TMessageForm() = default;

QPushButton *TMessageForm::AddButton(const char *name, const QString &caption, int result)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a dialog are auto-default, which lets the focused one take over Enter from
    // the button set as default.
    button->setAutoDefault(false);
    // Button() finds the button by this property; the click itself uses the captured result.
    button->setProperty("modalResult", result);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    buttons_ << button;
    return button;
}

void TMessageForm::Arrange()
{
    const int textLeft = picture_ ? Margin + PictureSize + Margin : Margin;
    // Room below the text: the gap, the button row and the bottom margin.
    const int below = buttons_.isEmpty() ? Margin : Margin + ButtonHeight + BottomMargin;
    int maxTextHeight = std::numeric_limits<int>::max();
    // With buttons, below is 16 + 25 + 12 = 53, so a screen area 1000 high leaves 1000 - 48 - 16 -
    // 53 = 883 for the text. The limit does not go under the picture's height, however low the
    // screen.
    if (const QScreen *screen = this->screen())
        maxTextHeight = std::max(PictureSize, screen->availableGeometry().height() - FrameAllowance - Margin - below);
    QSize text = label_->TextSize(MaxTextWidth);
    text.setHeight(std::min(text.height(), maxTextHeight));
    // A text shorter than the picture stands beside its middle.
    const int pictureBottom = picture_ ? picture_->geometry().bottom() + 1 : 0;
    // A text 20 high beside the picture starts at 16 + (32 - 20) / 2 = 22.
    const int textTop = picture_ && text.height() < PictureSize ? Margin + (PictureSize - text.height()) / 2 : Margin;
    label_->setGeometry(textLeft, textTop, text.width(), text.height());

    // Three buttons take 3 * 75 + 2 * 13 = 251. The max keeps a form without buttons from counting
    // a gap of -13.
    const int rowWidth = int(buttons_.size()) * ButtonWidth + std::max(0, int(buttons_.size()) - 1) * ButtonGap;
    // With a short text, three buttons give 251 + 32 = 283, while a single one needs 107 and gets
    // MinWidth.
    const int width = std::max({textLeft + text.width() + Margin, rowWidth + 2 * Margin, MinWidth});
    const int contentBottom = std::max(pictureBottom, textTop + text.height());
    int x = width - Margin - rowWidth;
    for (QPushButton *button : buttons_) {
        button->setGeometry(x, contentBottom + Margin, ButtonWidth, ButtonHeight);
        x += ButtonWidth + ButtonGap;
    }
    setFixedSize(width, contentBottom + below);
}

QPushButton *TMessageForm::Button(int result) const
{
    for (QPushButton *button : findChildren<QPushButton *>())
        if (button->property("modalResult").toInt() == result)
            return button;
    return nullptr;
}

// The form's size may change here, so the text must be set before the box is centred.
void TMessageForm::SetText(const QString &text)
{
    label_->SetCaption(text);
    Arrange();
}

// QDialog's own reject() would end with 0, which is none of the box's results.
void TMessageForm::reject() { done(mrCancel); }

}  // namespace core
