/*
 * Covers the path from a module name to working compression or encryption. Global registries list
 * module classes under their names, a manager looks a name up and holds the chosen module, and
 * coding calls on the manager go to that module. The tests pin down what selection does to
 * existing state, which errors an unknown name or a missing module gives, and that EncryptBuffer
 * and DecryptBuffer agree with a manager set up by hand.
 */
#include "storage/algo/algo_helpers.h"
#include "storage/algo/algo_modules.h"
#include "storage/algo/comp_algo_zlib.h"
#include "storage/algo/compress_mgr.h"
#include "storage/algo/database_error.h"
#include "storage/algo/enc_algo_blowfish.h"
#include "storage/algo/enc_algo_gost.h"
#include "storage/algo/encrypt_exception.h"
#include "storage/algo/encrypt_mgr.h"
#include "storage/algo/memory_stream.h"

#include "test_bytes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace storage;
using namespace algotest;

namespace {

// Returns the message of the database error the action throws. The closing text stands for no
// error at all, so a comparison fails readably; exceptions of other types pass through to the test
// framework.
template <class F>
std::string MessageOf(F &&Action) {
    try {
        Action();
    } catch (const EDatabaseError &e) {
        return e.what();
    }
    return "no EDatabaseError";
}

TEST(ModuleRegistry, HoldsTheEngineModulesInRegistrationOrder) {
    // Only a lower bound is checked, because another test here adds a class to the same global
    // registry. The engine's modules keep their places since additions go to the end.
    ASSERT_GE(CompressModules().Count(), 1);
    EXPECT_EQ(CompressModules()[0].Name, "ZLIB");
    ASSERT_GE(EncryptModules().Count(), 3);
    EXPECT_EQ(EncryptModules()[0].Name, "Blowfish");
    EXPECT_EQ(EncryptModules()[1].Name, "Twofish");
    EXPECT_EQ(EncryptModules()[2].Name, "Gost");
}

// Does no coding; it exists to be a class the registry has not met yet.
class TTestCompress : public TCompressAlgo {
public:
    using TCompressAlgo::TCompressAlgo;
    void EncodeData(TStream *, TStream *, std::int32_t) override {}
    void DecodeData(TStream *, TStream *, std::int32_t) override {}
};

TEST(ModuleRegistry, RegisteringAClassAgainRenamesIt) {
    // The count before adding is also the index the new entry gets, and the second registration
    // must leave the entry at that index under its new name. The last lookup uses lower case to
    // show that case is ignored.
    const std::int32_t before = CompressModules().Count();
    AddCompressModule(TCompressModules::ClassOf<TTestCompress>(), "TESTONE");
    AddCompressModule(TCompressModules::ClassOf<TTestCompress>(), "TestTwo");
    EXPECT_EQ(CompressModules().Count(), before + 1);
    EXPECT_EQ(CompressModules().IndexOf("TESTONE"), -1);
    EXPECT_EQ(CompressModules().IndexOf("testtwo"), before);
}

TEST(CompressManager, FindsModulesWithoutRegardToCase) {
    TCompressMgr manager(nullptr);
    manager.SelectModule("zlib");
    EXPECT_NE(dynamic_cast<TCompAlgo_Zlib *>(manager.CompressModule()), nullptr);
}

TEST(CompressManager, UnknownNameFailsAndKeepsTheCurrentModule) {
    TCompressMgr manager(nullptr);
    manager.SelectModule("ZLIB");
    TCompressAlgo *current = manager.CompressModule();
    EXPECT_EQ(MessageOf([&] { manager.SelectModule("LZMA"); }), "Compression algorithm module 'LZMA' not found");
    EXPECT_EQ(manager.CompressModule(), current);
}

TEST(CompressManager, UseBeforeSelectingIsAGeneralError) {
    TCompressMgr manager(nullptr);
    TMemoryStream a, b;
    EXPECT_EQ(MessageOf([&] { manager.EncodeData(&a, &b, 0); }), "General error");
}

TEST(CompressManager, BindsProgressToTheFileLayerWithItAsSender) {
    int fileIO = 0;
    std::vector<void *> senders;
    TCompressMgr manager(&fileIO, [&](void *s, std::int32_t) { senders.push_back(s); });
    manager.SelectModule("ZLIB");
    TMemoryStream source, dest;
    const TBytes data = PatternBytes(300000, 1);
    source.WriteBuffer(data.data(), static_cast<std::int64_t>(data.size()));
    manager.EncodeData(&source, &dest, 0);
    // Stops here if no progress was reported, because front() on an empty vector is undefined.
    ASSERT_FALSE(senders.empty());
    EXPECT_EQ(senders.front(), &fileIO);
}

TEST(EncryptManager, UnknownNameFails) {
    TEncryptMgr manager(nullptr);
    EXPECT_EQ(MessageOf([&] { manager.SelectModule("Rijndael"); }),
              "Encryption algorithm module 'Rijndael' not found");
    // The failed selection left the manager without a module, so later calls report the general
    // error.
    EXPECT_EQ(MessageOf([&] { manager.SetPassword("x"); }), "General error");
    EXPECT_EQ(MessageOf([&] { manager.Reset(); }), "General error");
}

TEST(EncryptManager, SelectingTheSameModuleKeepsItsKeyAndAnotherReplacesIt) {
    TEncryptMgr manager(nullptr);
    manager.SelectModule("Gost");
    manager.SetMode(1);
    manager.SetPassword("pw");
    TEncryptAlgo *gost = manager.EncryptModule();
    // Differs from the current module only in case, so the same object stays with its mode and
    // password, and the encoding below needs no new password.
    manager.SelectModule("GOST");
    EXPECT_EQ(manager.EncryptModule(), gost);
    EXPECT_EQ(manager.EncryptModule()->GetMode(), 1);
    std::uint8_t data[8] = {};
    EXPECT_NO_THROW(manager.EncodeBytes(data, data, 8));

    manager.SelectModule("blowfish");
    EXPECT_NE(dynamic_cast<TEncAlgo_Blowfish *>(manager.EncryptModule()), nullptr);
    // Switching created a module that has had no password yet. The exception is caught by hand
    // because its code and text are checked too, and FAIL covers the case where nothing is thrown.
    try {
        manager.EncodeBytes(data, data, 8);
        FAIL() << "no exception";
    } catch (const EEncryptException &e) {
        EXPECT_EQ(e.Code(), 3);
        EXPECT_STREQ(e.what(), "TEnc_Blowfish is not initialized call Init() or InitKey() before.");
    }
}

TEST(EncryptManager, EveryCodedItemStartsFromTheSameChainState) {
    TEncryptMgr manager(nullptr);
    manager.SelectModule("Twofish");
    manager.SetMode(0);
    manager.SetPassword("pw");
    // 40 bytes are two 16-byte Twofish blocks and half a third, so the handling of a short last
    // block is compared as well.
    const TBytes plain = PatternBytes(40, 2);
    TBytes a(40), b(40);
    manager.EncodeBytes(plain.data(), a.data(), 40);
    // No reset stands between the two calls; if the chain ran on from the first, the second result
    // would differ.
    manager.EncodeBytes(plain.data(), b.data(), 40);
    EXPECT_EQ(a, b);

    TMemoryStream stream;
    stream.WriteBuffer(plain.data(), 40);
    // A null destination codes the stream in place, and -1 takes all of it from the start although
    // the position is at its end after writing.
    manager.EncodeData(&stream, nullptr, -1);
    EXPECT_EQ(TBytes(stream.Memory(), stream.Memory() + 40), a);
    manager.DecodeData(&stream, nullptr, -1);
    EXPECT_EQ(TBytes(stream.Memory(), stream.Memory() + 40), plain);
}

TEST(EncryptBuffer, CodesInPlaceAndBack) {
    // 257 is one more than a multiple of both 8 and 16, so each of these ciphers is left with a
    // single byte after its last full block.
    const TBytes plain = PatternBytes(257, 3);
    for (const char *module : {"Blowfish", "Twofish", "Gost"}) {
        TBytes data = plain;
        EncryptBuffer(data.data(), 257, module, "pw", 0);
        EXPECT_NE(data, plain);
        TEncryptMgr manager(nullptr);
        manager.SelectModule(module);
        manager.SetMode(0);
        manager.SetPassword("pw");
        TBytes viaManager(257);
        manager.EncodeBytes(plain.data(), viaManager.data(), 257);
        EXPECT_EQ(data, viaManager) << module;
        DecryptBuffer(data.data(), 257, module, "pw", 0);
        EXPECT_EQ(data, plain) << module;
    }
    TBytes data = plain;
    EXPECT_THROW(EncryptBuffer(data.data(), 257, "None", "pw", 0), EDatabaseError);
}

}  // namespace
