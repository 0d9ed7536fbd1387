/*
 * Builds the About dialog in one pass at a fixed size, with a banner, a module table, a link and a
 * button. The order in the constructor counts: the column captions need the translator to exist,
 * and the name is measured only after the branding may have replaced it. Later language changes
 * come back through the translator's callback, which sets the captions again.
 */
#include "workspace/about_form.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>

#include "core/oem_controller.h"
#include "core/ui/custom_app_loader.h"
#include "core/ui/form_translator.h"
#include "core/ui/link_label.h"
#include "core/ui/message_box.h"
#include "core/ui/named.h"
#include "workspace/maker_info.h"

namespace workspace {

using core::Named;

namespace {

constexpr int BannerHeight = 73;

const char *const ColumnCaptions[] = {"Module", "Version", "Information"};
constexpr int ColumnWidths[] = {140, 60, 190};

// The top panel: dark, red-brown and red bands across the whole width.
class TAboutBanner : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(0, 0, width(), 24, QColor(57, 57, 57));
        // The middle band takes what the two outer ones leave: 73 - 48 = 25 pixels.
        painter.fillRect(0, 24, width(), height() - 48, QColor(141, 33, 33));
        painter.fillRect(0, height() - 24, width(), 24, QColor(200, 0, 0));
    }
};

QLabel *NewNameLabel(QWidget *parent, const char *name, const QColor &colour)
{
    auto *label = Named(new QLabel("DORUNEDITOR", parent), name);
    label->setFont(QFont("Tahoma", 40, QFont::Bold));
    // The palette is a copy, so it has to be set back on the label for the new colour to show.
    QPalette look = label->palette();
    look.setColor(QPalette::WindowText, colour);
    label->setPalette(look);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

}  // namespace

TAboutForm::TAboutForm(const core::TOemController &oem, QWidget *owner) : QDialog(owner)
{
    setWindowTitle("About...");
    // Removes the "?" button that some platforms put on a dialog's title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(433, 255);

    auto *banner = new TAboutBanner(this);
    // The explicit geometry matters further down, where the name is fitted and centred by the
    // banner's width and height before any layout or show.
    banner->setGeometry(0, 0, width(), BannerHeight);
    nameLabel_ = NewNameLabel(banner, "lblDoruneditor1", Qt::white);
    nameShadow_ = NewNameLabel(banner, "lblDoruneditor2", Qt::black);

    modules_ = Named(new QTableWidget(0, 3, this), "lsv1");
    modules_->setGeometry(8, 88, 417, 113);
    modules_->setShowGrid(true);
    modules_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    modules_->setSelectionBehavior(QAbstractItemView::SelectRows);
    modules_->setSelectionMode(QAbstractItemView::SingleSelection);
    modules_->verticalHeader()->hide();
    // Row height follows the font in use, plus 4 pixels, rather than a fixed number.
    modules_->verticalHeader()->setDefaultSectionSize(modules_->fontMetrics().height() + 4);
    modules_->horizontalHeader()->setHighlightSections(false);
    for (int column = 0; column < 3; ++column)
        modules_->setColumnWidth(column, ColumnWidths[column]);

    link_ = new core::TLinkLabel(this);
    link_->move(8, 216);
    link_->setCursor(Qt::PointingHandCursor);
    link_->setText(oem.CustomWebAddress() ? oem.WebAddress() : MakerWebAddress);
    // The visible text is also the target, so a branded address changes both at once.
    link_->SetLinkTarget(link_->text());
    link_->adjustSize();

    auto *close = Named(new QPushButton("&Close", this), "btnClose");
    close->setGeometry(344, 216, 75, 25);
    close->setDefault(true);
    // Ends with mrCancel, which is why ExecuteAboutForm answers false after this button.
    connect(close, &QPushButton::clicked, this, [this] { done(core::mrCancel); });

    FillModules();
    translator_ = std::make_unique<core::TFormTranslator>(this, "TAboutForm");
    // The callback captures the form, which owns the translator through translator_, so the
    // captured pointer does not outlive the form by way of it.
    translator_->AfterLanguageChange = [this] { TranslateColumns(); };
    // The first captions are set directly, without waiting for a language change.
    TranslateColumns();
    if (oem.CustomApplicationName()) {
        nameLabel_->setText(oem.ApplicationName());
        nameShadow_->setText(oem.ApplicationName());
    }
    // Where Tahoma is missing a wider face stands in: it shrinks to fit.
    QFont face = nameLabel_->font();
    // Starts at 40 points and goes down one at a time until the text fits 433 - 16 = 417 pixels.
    // It stops at 8 points even if a very long name is still too wide.
    while (face.pointSize() > 8 && QFontMetrics(face).horizontalAdvance(nameLabel_->text()) > banner->width() - 16)
        face.setPointSize(face.pointSize() - 1);
    for (QLabel *label : {nameLabel_, nameShadow_}) {
        label->setFont(face);
        // The labels must take their new size before the centring below, which reads it.
        label->adjustSize();
    }
    // A name 401 wide starts at (433 - 401) / 2 = 16. The second label then follows 2 pixels right
    // and down.
    nameLabel_->move((banner->width() - nameLabel_->width()) / 2, (banner->height() - nameLabel_->height()) / 2);
    nameShadow_->move(nameLabel_->pos() + QPoint(2, 2));
    nameShadow_->raise();
}

// Defined here, where TFormTranslator is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
TAboutForm::~TAboutForm() = default;

void TAboutForm::FillModules()
{
    auto addRow = [this](const QString &module, const QString &version, const QString &information) {
        // The count before the insertion is the index of the row about to be added.
        const int row = modules_->rowCount();
        modules_->insertRow(row);
        // The table takes ownership of each item and deletes it.
        modules_->setItem(row, 0, new QTableWidgetItem(module));
        modules_->setItem(row, 1, new QTableWidgetItem(version));
        modules_->setItem(row, 2, new QTableWidgetItem(information));
    };
    addRow(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), ProgramVersion, QString());
    // Without a running application loader the list holds the program's own row alone.
    if (!core::AppLoader)
        return;
    // A position that yields no manager is skipped, so the table may have fewer rows than the
    // manager count suggests.
    for (int i = 0; i < core::AppLoader->GetManagerCount(); ++i)
        if (core::TCustomManager *manager = core::AppLoader->GetManager(i))
            addRow(manager->ClassName(), manager->GetVersion(), manager->GetDescription());
}

void TAboutForm::TranslateColumns()
{
    QStringList captions;
    // The lookup key carries the column's index: column 1 asks for "lsv1.Columns[1]" and passes
    // "Version" along.
    for (int column = 0; column < 3; ++column)
        captions << translator_->Translator().Lookup(QStringLiteral("lsv1.Columns[%1]").arg(column),
                                                     ColumnCaptions[column]);
    modules_->setHorizontalHeaderLabels(captions);
}

bool ExecuteAboutForm(QWidget *owner)
{
    // The temporary controller lives only until the form is constructed; that is enough, since the
    // form keeps no reference to it.
    TAboutForm form(core::TOemController(), owner);
    return form.exec() == core::mrOk;
}

}  // namespace workspace
