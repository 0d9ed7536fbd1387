#include "core/ui/message_form.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "core/ui/form_translator.h"
#include "core/ui/message_label.h"

namespace core {

namespace {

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
    setFixedSize(474, 189);

    if (kind <= mkQuestion) {
        auto *picture = new QLabel(this);
        picture->setObjectName("imgPicture");
        const int height = (kind == mkConfirmation || kind == mkQuestion) ? 33 : 32;
        picture->setGeometry(16, 16, 32, height);
        picture->setPixmap(style()->standardIcon(PictureOf(kind)).pixmap(32, 32));
        picture->setAttribute(Qt::WA_TranslucentBackground);
    }

    label_ = new TMessageLabel(this);
    label_->setObjectName("lblMessage");
    label_->setGeometry(64, 8, 401, 129);

    switch (kind) {
    case mkInformation:
    case mkWarning:
    case mkError:
        AddButton("btnClose", "&Close", 384, mrCancel);
        break;
    case mkConfirmation:
        AddButton("btnOK", "&OK", 296, mrOk)->setDefault(true);
        AddButton("btnCancel", "&Cancel", 384, mrCancel);
        break;
    case mkQuestion:
        AddButton("btnYes", "&Yes", 208, mrYes)->setDefault(true);
        AddButton("btnNo", "&No", 296, mrNo);
        AddButton("btnCancel", "&Cancel", 384, mrCancel);
        break;
    }
    translator_ = std::make_unique<TFormTranslator>(this, "TMessageForm");
}

TMessageForm::~TMessageForm() = default;

QPushButton *TMessageForm::AddButton(const char *name, const QString &caption, int x, int result)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, 152, 75, 25);
    button->setAutoDefault(false);
    button->setProperty("modalResult", result);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    return button;
}

QPushButton *TMessageForm::Button(int result) const
{
    for (QPushButton *button : findChildren<QPushButton *>())
        if (button->property("modalResult").toInt() == result)
            return button;
    return nullptr;
}

void TMessageForm::SetText(const QString &text) { label_->SetCaption(text); }

void TMessageForm::reject() { done(mrCancel); }

}  // namespace core
