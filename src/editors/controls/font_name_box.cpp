/*
 * Fills a combo box with the configured font names and remembers the last name set, which stands
 * in while no entry is selected.
 */
#include "editors/controls/font_name_box.h"

#include <QCollator>

#include <algorithm>

#include "core/config_manager.h"

namespace editors {

TFontNameBox::TFontNameBox(QWidget *parent) : QComboBox(parent)
{
    QStringList names;
    core::ConfigManager->GetFontNames(names);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Sorting comes first; removeDuplicates then keeps the first of equal names and so the order.
    std::sort(names.begin(), names.end(), collator);
    names.removeDuplicates();
    addItems(names);
    // Adding entries to an empty combo box selects the first one; this undoes it.
    setCurrentIndex(-1);
}

void TFontNameBox::SetFontName(const QString &name)
{
    // Stored before the index changes, because a handler of that signal may call FontName, as the
    // font dialog's sample does.
    stored_ = name;
    setCurrentIndex(findText(name, Qt::MatchFixedString));
}

QString TFontNameBox::FontName() const { return currentIndex() < 0 ? stored_ : currentText(); }

}  // namespace editors
