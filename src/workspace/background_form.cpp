/*
 * Builds the welcome pane in code, brands its texts and draws its banner. The constructor creates
 * the labels first, then the form translator, and ends with ApplyOem. The translator's
 * AfterLanguageChange callback runs ApplyOem again, so branded texts are put back after each
 * language change. Painting and resizing depend only on the banner and the pane's current size.
 */
#include "workspace/background_form.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QTextStream>

#include "core/ui/form_translator.h"
#include "core/ui/link_label.h"
#include "core/ui/named.h"
#include "workspace/maker_info.h"
#include "workspace/workspace_errors.h"

// Resources of a static library must be registered by name, outside any namespace.
static void InitWorkspaceResource() { Q_INIT_RESOURCE(workspace); }

namespace workspace {

using core::Named;

namespace {

constexpr int FooterMinimumHeight = 180;

// The label belongs to its parent, which deletes it, so callers keep a plain pointer.
QLabel *NewLabel(QWidget *parent, const char *name, const QString &text, int points, const QColor &colour)
{
    auto *label = Named(new QLabel(text, parent), name);
    QFont face = label->font();
    face.setPointSize(points);
    face.setBold(true);
    label->setFont(face);
    QPalette look = label->palette();
    look.setColor(QPalette::WindowText, colour);
    label->setPalette(look);
    return label;
}

}  // namespace

TBackgroundForm::TBackgroundForm(const core::TOemController &oem, QWidget *parent) : QWidget(parent), oem_(oem)
{
    setWindowTitle("Background...");
    // A child widget does not fill its own background by default; without this the white set below
    // would not show.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    resize(540, 212);
    // A picture that does not load leaves the banner empty.
    InitWorkspaceResource();
    banner_.load(":/workspace/mainfeature.jpg", "JPEG");

    title_ = NewLabel(this, "lbl1", "Welcome to DORUNEDITOR", 20, QColor(10, 78, 150));
    title_->move(16, 16);
    hint_ = NewLabel(this, "lbl2", "Select or add a window to continue.", 10, QColor(60, 71, 91));
    hint_->setGeometry(16, 64, 441, 89);
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    makerName_ = Named(new QLabel(workspace::MakerName, this), "lbl3");
    makerName_->move(16, height() - 40);
    link_ = new core::TLinkLabel(this);
    link_->move(16, height() - 25);
    link_->setCursor(Qt::PointingHandCursor);

    // The callback reaches into all the labels, so it is set up only once they exist.
    translator_ = std::make_unique<core::TFormTranslator>(this, "TBackgroundForm");
    translator_->AfterLanguageChange = [this] { ApplyOem(); };
    ApplyOem();
}

// Defined here because the header only declares TFormTranslator, and the unique_ptr needs the
// complete type to delete it.
TBackgroundForm::~TBackgroundForm() = default;

void TBackgroundForm::ApplyOem()
{
    if (oem_.CustomWelcomeContent()) {
        QFile file(oem_.WelcomeContentFile());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(file.fileName(), file.errorString()));
        QTextStream text(&file);
        // Each line is optional: a file of one line replaces the title and leaves the hint, an
        // empty one leaves both.
        if (!text.atEnd())
            title_->setText(text.readLine());
        if (!text.atEnd())
            hint_->setText(text.readLine());
    }
    if (oem_.CustomManufacturerName())
        makerName_->setText(oem_.ManufacturerName());
    const QString address = oem_.CustomWebAddress() ? oem_.WebAddress() : MakerWebAddress;
    link_->setText(address);
    link_->SetLinkTarget(address);
    // The hint is left out because its text wraps inside a fixed rectangle; the others take the
    // size of their new text.
    for (QLabel *label : {title_, makerName_, static_cast<QLabel *>(link_)})
        label->adjustSize();
}

void TBackgroundForm::paintEvent(QPaintEvent *)
{
    // A null image is 0 pixels wide, so the loop below would never advance.
    if (banner_.isNull())
        return;
    QPainter painter(this);
    // With a banner 200 wide and a pane 540 wide, copies start at 0, 200 and 400, the last cut off
    // at the edge.
    for (int x = 0; x < width(); x += banner_.width())
        painter.drawImage(x, 0, banner_);
}

void TBackgroundForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int h = event->size().height();
    // At a height of 180 both labels are hidden; at 181 they show, at y 141 and 156.
    const bool footer = h > FooterMinimumHeight;
    makerName_->setVisible(footer);
    link_->setVisible(footer);
    makerName_->move(makerName_->x(), h - 40);
    link_->move(link_->x(), h - 25);
}

}  // namespace workspace
