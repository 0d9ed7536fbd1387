#include "model/play_edit_openers.h"

#include <array>

namespace model {

namespace {

std::array<TPlayEditOpener, 256> &Table()
{
    static std::array<TPlayEditOpener, 256> table;
    return table;
}

}  // namespace

void TPlayEditOpeners::Register(TPlayItemType kind, TPlayEditOpener opener)
{
    Table()[static_cast<std::uint8_t>(kind)] = std::move(opener);
}

const TPlayEditOpener *TPlayEditOpeners::Find(std::uint8_t code)
{
    const TPlayEditOpener &opener = Table()[code];
    return opener ? &opener : nullptr;
}

}  // namespace model
