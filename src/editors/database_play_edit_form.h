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
// The settings text is written anew on OK: General (Query, DataExpiration,
// AlignType, RefreshType, RefreshDelay), Caption (Show and the five font
// keys FontName, FontSize, FontBold, FontItalic, FontColor), ColumnCaption
// (Show and the five), Item (the five, OddLineColor, OddLineBackground,
// EvenLineColor, EvenLineBackground), GridLine (Show, Color), FieldItem
// (Count) and FieldItem_0... (FieldName, Caption, Width, Visible). Data
// Expiration and Refresh Delay must be integers, else the dialog stays open
// with the conversion error.
#pragma once

#include <memory>
#include <vector>

#include "editors/custom_play_item_edit_form.h"
#include "editors/database_field_item.h"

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
    void cbo1Change();
    void btn1_1Click();
    void btn1_2Click();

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

    QLineEdit *edt2;
    QToolButton *btn1;
    QComboBox *cbo1;
    QGroupBox *grpSettings;
    QLineEdit *edt3;
    QComboBox *cbo2;
    QComboBox *cbo3;
    QLineEdit *edt4;
    QCheckBox *chk1;
    TFontPanel *pnl1;
    QCheckBox *chk2;
    TFontPanel *pnl2;
    TFontPanel *pnl3;
    core::TColorBox *cbo4;
    core::TColorBox *cbo5;
    core::TColorBox *cbo6;
    core::TColorBox *cbo7;
    QCheckBox *chk3;
    core::TColorBox *cbo8;
    TBackgroundPanels *background_;
    QGroupBox *grpColumns;
    QTreeWidget *lsv1_1;
    QLineEdit *edt1_1;
    QLineEdit *edt1_2;
    QLineEdit *edt1_3;
    QCheckBox *chk1_1;
    QPushButton *btn1_1;
    QPushButton *btn1_2;

    std::vector<TFieldItem> fieldItems_;
    QString storedQuery_;
    bool settingsEnabled_ = false;
    // Set while the dialog fills the column list or boxes itself.
    bool filling_ = false;
};

}  // namespace editors
