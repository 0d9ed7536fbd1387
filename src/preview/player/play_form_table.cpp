/*
 * Maps kind codes to the makers it owns; Find raises for an unknown code, which Has lets a caller
 * test beforehand.
 */
#include "preview/player/play_form_table.h"

#include "preview/player/preview_errors.h"

namespace preview {

void TPlayFormTable::Add(model::TPlayItemType Kind, std::unique_ptr<TPlayFormMaker> Maker)
{
    makers_.Add(Kind, std::move(Maker));
}

const TPlayFormMaker &TPlayFormTable::Find(std::uint8_t Code) const
{
    const auto *maker = makers_.Lookup(Code);
    if (maker == nullptr)
        throw EPreviewError("Wrong play info type.");
    // Lookup points at the stored unique_ptr, hence the two dereferences.
    return **maker;
}

bool TPlayFormTable::Has(std::uint8_t Code) const { return makers_.Lookup(Code) != nullptr; }

}  // namespace preview
