// Registers the edit dialogs of the kinds that name a file, an address or a
// program (video file, stream and signal, Flash, web, picture, GIF, text
// file, Word, Excel, subtitle, external program and PIS) for their kinds.
// Part of RegisterPlayItemEditors.
#pragma once

namespace editors {

void RegisterMediaFilePlayEditors();

}  // namespace editors
