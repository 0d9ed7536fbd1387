/*
 * Keeps one column's cell texts as a queue: texts are appended at the back and removed from the
 * front, with a parallel list of parity flags that must stay as long as the list of texts. It also
 * turns the column's width setting into pixels.
 */
#include "preview/data/field_item.h"

#include "core/internal_inifile.h"
#include "model/database_settings.h"

namespace preview {

TFieldItem::TFieldItem(const core::TInternalInifile &Settings, const QString &Section)
    : FieldName_(model::ReadSetting(Settings, model::databasesettings::kFieldName, Section)),
      Caption_(model::ReadSetting(Settings, model::databasesettings::kFieldCaption, Section)),
      Width_(model::ReadSetting(Settings, model::databasesettings::kFieldWidth, Section)),
      Visible_(model::ReadSetting(Settings, model::databasesettings::kFieldVisible, Section))
{
}

int TFieldItem::GetWidthPixels(int SurfaceWidth) const
{
    if (Width_.isEmpty())
        return 0;
    if (Width_.endsWith(u'%')) {
        bool ok = false;
        // The 64-bit product cannot overflow for int operands, and the division cuts the fraction:
        // "15%" of 1366 gives 20490 / 100 = 204.
        const int percent = Width_.left(Width_.size() - 1).trimmed().toInt(&ok);
        return ok ? int(qint64(SurfaceWidth) * percent / 100) : 0;
    }
    bool ok = false;
    const int pixels = Width_.trimmed().toInt(&ok);
    return ok ? pixels : 0;
}

void TFieldItem::AddValue(const QString &Text, bool IsRow)
{
    // Parity_ starts true, so the first row flips it to false (odd) and the second to true (even).
    // Removing values leaves it alone, so the alternation runs on across removals.
    if (IsRow)
        Parity_ = !Parity_;
    Values_.append(Text);
    Flags_.push_back(Parity_);
}

bool TFieldItem::RemoveFirstValue()
{
    if (Values_.isEmpty())
        return false;
    Values_.removeFirst();
    Flags_.erase(Flags_.begin());
    return true;
}

bool TFieldItem::GetValue(int Index, QString &Text, bool &Even) const
{
    if (Index < 0 || Index >= Values_.size()) {
        Text.clear();
        Even = false;
        return false;
    }
    Text = Values_[Index];
    Even = Flags_[std::size_t(Index)];
    return true;
}

}  // namespace preview
