/*
 * Shows a modal checklist of file paths and turns its ticks back into a list of excluded paths.
 * The constructor fills the rows from the two lists, then leaves the master check box to a
 * TSelectAllBox and the texts to a translator. ExecutePackageIncludeFileSelectForm runs the dialog
 * and, after OK, reads the rows through Unticked into the caller's list.
 */
#include "publish/ui/export/package_include_file_select_form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/ui/edit_form_size_controller.h"
#include "core/ui/form_translator.h"
#include "core/ui/named.h"
#include "publish/ui/export/choice_dialog_layout.h"
#include "publish/ui/select_all_box.h"

namespace publish {

using core::Named;

namespace {

const char *const ColumnCaption = "File Name";

}  // namespace

TPackageIncludeFileSelectForm::TPackageIncludeFileSelectForm(QWidget *owner, const QStringList &files,
                                                             const QStringList &excluded)
    : QDialog(owner)
{
    setWindowTitle("Package Include File...");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *group = Named(new QGroupBox("Info:", this), "grp1");
    list_ = Named(new QTreeWidget(group), "lsv1");
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({ColumnCaption});
    list_->header()->setStretchLastSection(true);
    // The rows go in before TSelectAllBox connects to the list, so their changes are not followed
    // one by one; its Update call below sets the box once for all of them.
    for (const QString &file : files) {
        auto *row = new QTreeWidgetItem(list_, QStringList{file});
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        // An excluded path that matches no file gets no row and so drops out on OK: files {a, b}
        // with excluded {b, c} come back as {b}.
        row->setCheckState(0, excluded.contains(file) ? Qt::Unchecked : Qt::Checked);
    }
    selectAll_ = Named(new QCheckBox("Select All Files", group), "chkSelectAll");
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(list_);
    groupLayout->addWidget(selectAll_);

    LayOutChoiceDialog(this, group);

    (new TSelectAllBox(selectAll_, list_))->Update();
    resize(520, 360);
    new core::TEditFormSizeController(this);
    translator_ = std::make_unique<core::TFormTranslator>(this, QStringLiteral("TPackageIncludeFileSelectForm"));
    // The handler is set only after the translator is built, so TranslateColumns is also called
    // directly below for the first language.
    translator_->AfterLanguageChange = [this] { TranslateColumns(); };
    TranslateColumns();
}

TPackageIncludeFileSelectForm::~TPackageIncludeFileSelectForm() = default;

void TPackageIncludeFileSelectForm::TranslateColumns()
{
    list_->headerItem()->setText(
        0, translator_->Translator().Lookup(QStringLiteral("lsv1.Columns[0]"), QString::fromLatin1(ColumnCaption)));
}

QStringList TPackageIncludeFileSelectForm::Unticked() const
{
    QStringList files;
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        if (list_->topLevelItem(i)->checkState(0) != Qt::Checked)
            files << list_->topLevelItem(i)->text(0);
    return files;
}

bool ExecutePackageIncludeFileSelectForm(QWidget *owner, const QStringList &files, QStringList &excluded)
{
    TPackageIncludeFileSelectForm form(owner, files, excluded);
    if (form.exec() != QDialog::Accepted)
        return false;
    excluded = form.Unticked();
    return true;
}

}  // namespace publish
