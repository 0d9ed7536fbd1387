// The players of the preview by kind code: CreatePlayForm and every preview
// window make a kind's player through the table, and a kind without a player
// raises "Wrong play info type.". The standard set is built apart
// (StandardPlayForms); a host may hand another table to its windows, and it
// never switches on a kind.
#pragma once

#include <cstdint>
#include <memory>

#include "model/kind_table.h"
#include "model/play_item_type.h"
#include "preview/player/play_context.h"

namespace preview {

class TCustomPlayForm;

// Makes the player of one or more kinds.
class TPlayFormMaker {
public:
    virtual ~TPlayFormMaker() = default;
    virtual std::unique_ptr<TCustomPlayForm> Create(const TPlayContext &Context, bool Mute,
                                                    int ZoomPercent) const = 0;
};

// The maker of a player class constructed with (Context, Mute, ZoomPercent).
template <class Player>
class TPlayFormMakerOf : public TPlayFormMaker {
public:
    std::unique_ptr<TCustomPlayForm> Create(const TPlayContext &Context, bool Mute, int ZoomPercent) const override
    {
        return std::make_unique<Player>(Context, Mute, ZoomPercent);
    }
};

class TPlayFormTable {
public:
    // Replaces an earlier maker of the same kind.
    void Add(model::TPlayItemType Kind, std::unique_ptr<TPlayFormMaker> Maker);
    // Raises EPreviewError "Wrong play info type." when the code has no player.
    const TPlayFormMaker &Find(std::uint8_t Code) const;
    bool Has(std::uint8_t Code) const;

private:
    model::TKindTable<std::unique_ptr<TPlayFormMaker>> makers_;
};

}  // namespace preview
