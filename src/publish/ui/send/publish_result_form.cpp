/*
 * Shows a modal notice after a publish: a coloured panel, an explanation and a link. The
 * waitingForApproval flag picks the explanation and its object name together. The constructor
 * fixes the size once everything is laid out and then attaches the translator.
 * ExecutePublishResultForm takes the link from the web server settings and returns nothing, as the
 * dialog offers no choice.
 */
#include "publish/ui/send/publish_result_form.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/config_manager.h"
#include "core/ui/form_translator.h"
#include "core/ui/link_label.h"
#include "core/web_server_settings.h"

namespace publish {

TPublishResultForm::TPublishResultForm(QWidget *owner, bool waitingForApproval, const QString &serverUrl)
    : QDialog(owner)
{
    setObjectName("PublishResultForm");
    setWindowTitle("Publish Result...");
    auto *layout = new QVBoxLayout(this);
    auto *panel = new QFrame(this);
    panel->setObjectName("pnlSuccess");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    // A child widget normally lets its parent's background show through; without this the Window
    // colour set below would not be painted.
    panel->setAutoFillBackground(true);
    QPalette mint = panel->palette();
    mint.setColor(QPalette::Window, QColor(229, 255, 243));
    panel->setPalette(mint);
    panel->setMinimumHeight(70);
    auto *panelLayout = new QVBoxLayout(panel);
    auto *success = new QLabel("PUBLISH SUCCESS", panel);
    success->setObjectName("lblSuccess");
    QFont big = success->font();
    big.setPointSize(20);
    success->setFont(big);
    success->setAlignment(Qt::AlignCenter);
    panelLayout->addWidget(success);
    layout->addWidget(panel);

    auto *row = new QHBoxLayout;
    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    row->addWidget(icon);
    resultText_ = new QLabel(this);
    // The object name is the control's key in the language files, so each wording has its own;
    // under one shared name the two texts could not be translated separately.
    resultText_->setObjectName(waitingForApproval ? "lblWaiting" : "lblSending");
    resultText_->setWordWrap(true);
    resultText_->setText(waitingForApproval
                             ? "Now you can log into the server to approval the content. Once the content been "
                               "approved, it will be send to the player automatically."
                             : "The content will be send to the player soon. You may log into the server to monitor "
                               "the sending status.");
    // The stretch gives the text the width that the icon leaves free, and word wrap breaks the
    // lines within it.
    row->addWidget(resultText_, 1);
    layout->addLayout(row);

    link_ = new core::TLinkLabel(this);
    link_->setObjectName("lblLink");
    link_->setText(serverUrl);
    link_->SetLinkTarget(serverUrl);
    link_->setCursor(Qt::PointingHandCursor);
    layout->addWidget(link_);

    auto *buttons = new QDialogButtonBox(this);
    // With RejectRole a click raises rejected, so this button ends in reject just as Escape does.
    QPushButton *close = buttons->addButton("&Close", QDialogButtonBox::RejectRole);
    close->setObjectName("btnClose");
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(420, sizeHint().height());
    setFixedSize(size());
    translator_ = std::make_unique<core::TFormTranslator>(this, "TPublishResultForm");
}

TPublishResultForm::~TPublishResultForm() = default;

void ExecutePublishResultForm(QWidget *owner, bool waitingForApproval)
{
    // ConfigManager is dereferenced here, so it must be set before the first call.
    TPublishResultForm form(owner, waitingForApproval, core::ConfigManager->WebServerSettings().Url);
    form.exec();
}

}  // namespace publish
