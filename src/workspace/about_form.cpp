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
        painter.fillRect(0, 24, width(), height() - 48, QColor(141, 33, 33));
        painter.fillRect(0, height() - 24, width(), 24, QColor(200, 0, 0));
    }
};

QLabel *NewNameLabel(QWidget *parent, const char *name, const QColor &colour)
{
    auto *label = Named(new QLabel("DORUNEDITOR", parent), name);
    label->setFont(QFont("Tahoma", 40, QFont::Bold));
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
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(433, 255);

    auto *banner = new TAboutBanner(this);
    banner->setGeometry(0, 0, width(), BannerHeight);
    lblDoruneditor1 = NewNameLabel(banner, "lblDoruneditor1", Qt::white);
    lblDoruneditor2 = NewNameLabel(banner, "lblDoruneditor2", Qt::black);

    lsv1 = Named(new QTableWidget(0, 3, this), "lsv1");
    lsv1->setGeometry(8, 88, 417, 113);
    lsv1->setShowGrid(true);
    lsv1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsv1->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsv1->setSelectionMode(QAbstractItemView::SingleSelection);
    lsv1->verticalHeader()->hide();
    lsv1->verticalHeader()->setDefaultSectionSize(lsv1->fontMetrics().height() + 4);
    lsv1->horizontalHeader()->setHighlightSections(false);
    for (int column = 0; column < 3; ++column)
        lsv1->setColumnWidth(column, ColumnWidths[column]);

    link_ = new core::TLinkLabel(this);
    link_->move(8, 216);
    link_->setCursor(Qt::PointingHandCursor);
    link_->setText(oem.CustomWebAddress() ? oem.WebAddress() : MakerWebAddress);
    link_->SetLinkTarget(link_->text());
    link_->adjustSize();

    auto *close = Named(new QPushButton("&Close", this), "btnClose");
    close->setGeometry(344, 216, 75, 25);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, [this] { done(core::mrCancel); });

    FillModules();
    translator_ = std::make_unique<core::TFormTranslator>(this, "TAboutForm");
    translator_->AfterLanguageChange = [this] { TranslateColumns(); };
    TranslateColumns();
    if (oem.CustomApplicationName()) {
        lblDoruneditor1->setText(oem.ApplicationName());
        lblDoruneditor2->setText(oem.ApplicationName());
    }
    // Where Tahoma is missing a wider face stands in: it shrinks to fit.
    QFont face = lblDoruneditor1->font();
    while (face.pointSize() > 8 && QFontMetrics(face).horizontalAdvance(lblDoruneditor1->text()) > banner->width() - 16)
        face.setPointSize(face.pointSize() - 1);
    for (QLabel *label : {lblDoruneditor1, lblDoruneditor2}) {
        label->setFont(face);
        label->adjustSize();
    }
    lblDoruneditor1->move((banner->width() - lblDoruneditor1->width()) / 2,
                          (banner->height() - lblDoruneditor1->height()) / 2);
    lblDoruneditor2->move(lblDoruneditor1->pos() + QPoint(2, 2));
    lblDoruneditor2->raise();
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::FillModules()
{
    auto addRow = [this](const QString &module, const QString &version, const QString &information) {
        const int row = lsv1->rowCount();
        lsv1->insertRow(row);
        lsv1->setItem(row, 0, new QTableWidgetItem(module));
        lsv1->setItem(row, 1, new QTableWidgetItem(version));
        lsv1->setItem(row, 2, new QTableWidgetItem(information));
    };
    addRow(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), ProgramVersion, QString());
    if (!core::AppLoader)
        return;
    for (int i = 0; i < core::AppLoader->GetManagerCount(); ++i)
        if (core::TCustomManager *manager = core::AppLoader->GetManager(i))
            addRow(manager->ClassName(), manager->GetVersion(), manager->GetDescription());
}

void TAboutForm::TranslateColumns()
{
    QStringList captions;
    for (int column = 0; column < 3; ++column)
        captions << translator_->Translator().Lookup(QStringLiteral("lsv1.Columns[%1]").arg(column),
                                                     ColumnCaptions[column]);
    lsv1->setHorizontalHeaderLabels(captions);
}

bool ExecuteAboutForm(QWidget *owner)
{
    TAboutForm form(core::TOemController(), owner);
    return form.exec() == core::mrOk;
}

}  // namespace workspace
