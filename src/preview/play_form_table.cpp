/*
 * Keeps one maker for each kind code and hands out references to it, while the table stays the
 * owner. An empty maker counts as no player in both Find and Has.
 */
#include "preview/play_form_table.h"

#include "preview/preview_errors.h"
#include "preview/standard_play_forms.h"

namespace preview {

void TPlayFormTable::Add(model::TPlayItemType Kind, std::unique_ptr<TPlayFormMaker> Maker)
{
    // Replacing a maker destroys the earlier one, and with it any reference Find gave out.
    makers_[static_cast<std::uint8_t>(Kind)] = std::move(Maker);
}

const TPlayFormMaker &TPlayFormTable::Find(std::uint8_t Code) const
{
    const auto found = makers_.find(Code);
    if (found == makers_.end() || !found->second)
        throw EPreviewError("Wrong play info type.");
    return *found->second;
}

bool TPlayFormTable::Has(std::uint8_t Code) const
{
    const auto found = makers_.find(Code);
    return found != makers_.end() && found->second;
}

const TPlayFormTable &TPlayFormTable::Standard()
{
    // Filled on the first call; later calls share the same table.
    static const TPlayFormTable table = [] {
        TPlayFormTable players;
        AddStandardPlayForms(players);
        return players;
    }();
    return table;
}

}  // namespace preview
