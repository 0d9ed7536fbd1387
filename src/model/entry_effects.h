// The captions of a picture's entry effects, by their stored number ("No
// Effect" is 0), as the image play item and the picture spot dialogs list
// them.
#pragma once

#include <QStringList>

namespace model {

const QStringList &EntryEffectNames();

}  // namespace model
