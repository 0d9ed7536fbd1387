/*
 * Keeps one edit dialog opener per play item kind in a process-wide table: registration fills it,
 * and a lookup by raw code yields an opener or raises.
 */
#include "model/play_edit_openers.h"

#include "model/model_errors.h"

namespace model {

void TPlayEditOpeners::Add(TPlayItemType kind, TPlayEditOpener opener)
{
    openers_.Add(kind, std::move(opener));
}

const TPlayEditOpener &TPlayEditOpeners::Find(std::uint8_t code) const
{
    const TPlayEditOpener *opener = openers_.Lookup(code);
    if (!opener)
        throw EEditorMissing(QStringLiteral("The edit dialog of play items of kind %1 is not available.").arg(code));
    return *opener;
}

TPlayEditOpeners &TPlayEditOpeners::Registered()
{
    // Created on first use, so start-up registrations need no set order.
    static TPlayEditOpeners openers;
    return openers;
}

void TPlayEditOpeners::Register(TPlayItemType kind, TPlayEditOpener opener)
{
    Registered().Add(kind, std::move(opener));
}

}  // namespace model
