// TDatabasePlayEditForm, "Database...", the dialog of the database view
// (kind 23): "URL:" (FileName, the content server's base address, or the
// line of database_url when that file overrides it) with a button that
// reloads the query list, "Query:" (the server's queries), the table's look
// and its columns (TFieldItem), asked of the server through
// TDatabaseContentServer.
//
// Server failures (no connection, time-out, HTTP error, a reply that is not
// XML, a query list without "tables") never show a message: the URL field
// turns pink (255, 163, 177). A failed field list also empties the columns
// and disables the settings controls. The field list is asked on every
// choice of a query and, on load, for an item without saved columns; names
// equal as a set to the current columns keep them with their edits, others
// become new columns, each (100 div n)% wide. While no query is chosen (the
// stored one is not offered) the stored query is kept.
//
// The settings text (model::databasesettings) is written anew on OK, in
// the order of its fields there, with one numbered section per column. Data
// Expiration and Refresh Delay must be integers, else the dialog stays open
// with the conversion error.
#pragma once

#include <memory>
#include <vector>

#include "editors/dialogs/custom_play_item_edit_form.h"
#include "editors/kinds/database_field_item.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace core {
class TColorBox;
}

namespace editors {

class TBackgroundPanels;
class TFontPanel;

class TDatabasePlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    // The URL field's colour after a failed request.
    static inline const QColor FailedColor = QColor(255, 163, 177);

    TDatabasePlayEditForm(QWidget *owner, model::TWindowItem *window);
    ~TDatabasePlayEditForm() override;

    const std::vector<TFieldItem> &FieldItems() const { return fieldItems_; }
    bool SettingsEnabled() const;
    // The settings text of the controls; raises for a number field that
    // holds no integer.
    QString SettingsText() const;

    void LoadQueryList();
    void LoadFieldList();
    void QueryChange();
    void MoveUpClick();
    void MoveDownClick();

private:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

    void SetRequestFailed(bool failed);
    void EnableSettings(bool enabled);
    void BuildColumnList();
    void RefreshRow(int index);
    int SelectedIndex() const;
    void ColumnSelectionChange();
    void ColumnBoxChange();
    void ColumnCheckChange(QTreeWidgetItem *row);
    void MoveColumn(int by);
    void RowsFontFollowOddColor();
    QString Query() const;

    QLineEdit *urlEdit_;
    QToolButton *reloadButton_;
    QComboBox *queryBox_;
    QGroupBox *settingsGroup_;
    QLineEdit *dataExpirationEdit_;
    QComboBox *alignTypeBox_;
    QComboBox *refreshTypeBox_;
    QLineEdit *refreshDelayEdit_;
    QCheckBox *showCaptionCheck_;
    TFontPanel *captionFontPanel_;
    QCheckBox *showColumnCaptionCheck_;
    TFontPanel *columnCaptionFontPanel_;
    TFontPanel *itemFontPanel_;
    core::TColorBox *oddLineColorBox_;
    core::TColorBox *oddLineBackgroundBox_;
    core::TColorBox *evenLineColorBox_;
    core::TColorBox *evenLineBackgroundBox_;
    QCheckBox *gridLineCheck_;
    core::TColorBox *gridLineColorBox_;
    TBackgroundPanels *background_;
    QGroupBox *columnsGroup_;
    QTreeWidget *columnList_;
    QLineEdit *columnCaptionEdit_;
    QLineEdit *fieldNameEdit_;
    QLineEdit *columnWidthEdit_;
    QCheckBox *columnVisibleCheck_;
    QPushButton *moveUpButton_;
    QPushButton *moveDownButton_;

    std::vector<TFieldItem> fieldItems_;
    QString storedQuery_;
    bool settingsEnabled_ = false;
    // Set while the dialog fills the column list or boxes itself.
    bool filling_ = false;
};

}  // namespace editors
