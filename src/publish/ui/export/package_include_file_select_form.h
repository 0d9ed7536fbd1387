// "Package Include File...": one ticked row per project file (its full path),
// unticked when the file is among the excluded ones, and "Select All Files",
// which shows checked when every row is ticked (also with no rows), unchecked
// when none is and partly checked otherwise; clicking it sets every row to
// its new state. OK replaces the excluded list by the unticked rows; Cancel
// leaves it as it was. Keeps its size through TEditFormSizeController.
#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

class QCheckBox;
class QTreeWidget;

namespace core {
class TFormTranslator;
}

namespace publish {

class TSelectAllBox;

class TPackageIncludeFileSelectForm : public QDialog {
    Q_OBJECT
public:
    TPackageIncludeFileSelectForm(QWidget *owner, const QStringList &files, const QStringList &excluded);
    ~TPackageIncludeFileSelectForm() override;

    QTreeWidget *FileList() const { return list_; }
    QCheckBox *SelectAll() const { return selectAll_; }
    QStringList Unticked() const;

private:
    void TranslateColumns();

    QTreeWidget *list_;
    QCheckBox *selectAll_;
    std::unique_ptr<core::TFormTranslator> translator_;
};

bool ExecutePackageIncludeFileSelectForm(QWidget *owner, const QStringList &files, QStringList &excluded);

}  // namespace publish
