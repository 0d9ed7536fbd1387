/*
 * Holds one fixed list of captions, built on first use and shared by its callers.
 */
#include "model/entry_effects.h"

namespace model {

const QStringList &EntryEffectNames()
{
    // The position is the stored number, 0 to 23, so "Blink" is 2; inserting or reordering
    // captions would relabel effects already saved.
    static const QStringList effects = {
        "No Effect",          "Fade In",                 "Blink",
        "Fly In from Top",    "Fly In from Bottom",      "Fly In from Left",
        "Fly In from Right",  "Fly In from Top Left",    "Fly In from Top Right",
        "Fly In from Bottom Left", "Fly In from Bottom Right", "Push In from Top",
        "Push In from Bottom", "Push In from Left",      "Push In from Right",
        "Vertical Close",     "Vertical Open",           "Horizontal Close",
        "Horizontal Open",    "Vertical Blinds",         "Horizontal Blinds",
        "Rectangle Enlarge",  "Round Enlarge",           "Diamond Enlarge",
    };
    return effects;
}

}  // namespace model
