/*
 * Looks up cipher modules by name and forwards work to the selected one. SelectModule sets the
 * current module, and the coding calls fetch it through CurrentCipher, run it and then reset its
 * chain, so items can be decoded in a different order than they were encoded.
 */
#include "storage/algo/encrypt_mgr.h"

#include "storage/algo/algo_modules.h"
#include "storage/algo/database_error.h"

namespace storage {

std::int32_t TEncryptMgr::FindModule(const std::string &Name) const {
    const std::int32_t index = EncryptModules().IndexOf(Name);
    if (index < 0) throw EDatabaseError("Encryption algorithm module '" + Name + "' not found");
    return index;
}

void TEncryptMgr::SelectModule(const std::string &Name) {
    // FindModule throws before SelectFrom is entered, which is what leaves the current module in
    // place for an unknown name.
    SelectFrom(EncryptModules(), FindModule(Name));
}

void TEncryptMgr::EncodeData(TStream *Source, TStream *Dest, std::int32_t DataSize) {
    TEncryptAlgo &cipher = CurrentCipher();
    cipher.EncodeData(Source, Dest, DataSize);
    cipher.Reset();
}

void TEncryptMgr::DecodeData(TStream *Source, TStream *Dest, std::int32_t DataSize) {
    TEncryptAlgo &cipher = CurrentCipher();
    cipher.DecodeData(Source, Dest, DataSize);
    cipher.Reset();
}

void TEncryptMgr::EncodeBytes(const void *Source, void *Dest, std::int32_t Size) {
    TEncryptAlgo &cipher = CurrentCipher();
    cipher.EncodeBytes(Source, Dest, Size);
    cipher.Reset();
}

void TEncryptMgr::DecodeBytes(const void *Source, void *Dest, std::int32_t Size) {
    TEncryptAlgo &cipher = CurrentCipher();
    cipher.DecodeBytes(Source, Dest, Size);
    cipher.Reset();
}

void TEncryptMgr::SetMode(std::uint8_t Value) { CurrentCipher().SetMode(Value); }

void TEncryptMgr::SetPassword(const std::string &Value) { CurrentCipher().SetPassword(Value); }

void TEncryptMgr::Reset() { CurrentCipher().Reset(); }

TEncryptAlgo *TEncryptMgr::EncryptModule() const {
    // The cast is unchecked and relies on Module being filled from the cipher registry alone; a
    // null Module stays null.
    return static_cast<TEncryptAlgo *>(Module.get());
}

TEncryptAlgo &TEncryptMgr::CurrentCipher() const {
    return static_cast<TEncryptAlgo &>(CurrentModule());
}

}  // namespace storage
