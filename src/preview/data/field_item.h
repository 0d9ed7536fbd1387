// One visible column of the database player: its settings (the column's
// section of model::databasesettings: name, caption, width, visibility) and
// its cell texts, each with the parity of the reply row it came from. Rows
// alternate odd and even by their position in the reply (the first odd);
// filler entries (past the reply's last row) keep the parity of the row
// before them.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace core {
class TInternalInifile;
}

namespace preview {

class TFieldItem {
public:
    TFieldItem(const core::TInternalInifile &Settings, const QString &Section);

    const QString &FieldName() const { return FieldName_; }
    const QString &Caption() const { return Caption_; }
    const QString &Width() const { return Width_; }
    bool Visible() const { return Visible_; }
    int Count() const { return int(Values_.size()); }

    // Empty: 0; "N%": SurfaceWidth x N div 100; else N pixels; a number that
    // does not convert counts as 0.
    int GetWidthPixels(int SurfaceWidth) const;
    void AddValue(const QString &Text, bool IsRow);
    bool RemoveFirstValue();
    // False, an empty text and not even past the end.
    bool GetValue(int Index, QString &Text, bool &Even) const;

private:
    QString FieldName_;
    QString Caption_;
    QString Width_;
    bool Visible_ = true;
    bool Parity_ = true;
    QStringList Values_;
    std::vector<bool> Flags_;
};

}  // namespace preview
