// The key cache: a stored text compares with a search key by their sort keys
// exactly as the locale comparison orders the texts, also for keys that
// agree in their first bytes, and a value stored again in place (an update)
// is compared by its new text.
#include "storage/keel_key_cache.h"

#include "storage/expr_node_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace storage;

namespace {

constexpr std::int32_t kWidth = 41;
constexpr std::int32_t kPosition = 4000;

const std::vector<std::string> kTexts = {
    "",  "a",          "A",          "a-b",       "ab",  "co-op", "coop", "Item 0000001", "Item 0000001-",
    "Item 00000010", "Item 0000001a", "Item 0000002", "item 0000001", "\xc3\xa9", "e", "z",
    "Renamed 0000001 with a long tail", "Renamed 0000001 with a long tale",
};

void Put(TKeelKeyCache &cache, std::int32_t record, const std::string &text, std::int32_t position = kPosition)
{
    std::uint8_t *slot = cache.Store(0, kWidth, record, position, kTexts.size());
    std::memset(slot, 0, kWidth + 1);
    std::memcpy(slot, text.data(), text.size());
}

std::int32_t Order(TKeelKeyCache &cache, const std::string &key, std::int32_t record, bool caseInsensitive,
                   std::int32_t position = kPosition)
{
    TKeelKeyCache::TSearchKey search;
    search.Make(key, caseInsensitive);
    std::int32_t order = 99;
    EXPECT_TRUE(cache.CompareText(search, 0, record, position, caseInsensitive, order));
    return order;
}

}  // namespace

TEST(KeelKeyCache, StoredTextsCompareAsTheLocaleOrdersThem)
{
    TKeelKeyCache cache;
    for (std::size_t r = 0; r < kTexts.size(); ++r)
        Put(cache, static_cast<std::int32_t>(r), kTexts[r]);
    for (const bool caseInsensitive : {false, true})
        for (const std::string &key : kTexts)
            for (std::size_t r = 0; r < kTexts.size(); ++r)
                EXPECT_EQ(Order(cache, key, static_cast<std::int32_t>(r), caseInsensitive),
                          CompareLocaleText(key, kTexts[r], caseInsensitive))
                    << "'" << key << "' against '" << kTexts[r] << "', case-insensitive " << caseInsensitive;
}

TEST(KeelKeyCache, AValueStoredAgainIsComparedByItsNewText)
{
    TKeelKeyCache cache;
    Put(cache, 3, "b");
    EXPECT_EQ(Order(cache, "c", 3, false), 1);
    Put(cache, 3, "d");
    EXPECT_EQ(Order(cache, "c", 3, false), -1);
    // Many rewrites leave the bytes of the replaced keys behind until the
    // keys are packed; every record still compares by its own text.
    const auto text = [](int round, std::int32_t r) {
        return "Renamed " + std::to_string(round * 10 + r) + std::string(30, 'x');
    };
    for (int round = 0; round < 400; ++round)
        for (std::int32_t r = 0; r < 10; ++r) {
            Put(cache, r, text(round, r));
            ASSERT_EQ(Order(cache, text(round, r), r, false), 0);
            if (r > 0) {
                ASSERT_EQ(Order(cache, text(round, r - 1), r - 1, false), 0) << round << " " << r;
            }
        }
    for (std::int32_t r = 0; r < 10; ++r)
        EXPECT_EQ(Order(cache, "Renamed 3990", r, false), -1) << r;
}

TEST(KeelKeyCache, AValueIsFoundOnlyForTheDataItWasStoredFor)
{
    TKeelKeyCache cache;
    Put(cache, 1, "x");
    TKeelKeyCache::TSearchKey search;
    search.Make("x", false);
    std::int32_t order = 0;
    EXPECT_FALSE(cache.CompareText(search, 0, 1, kPosition + 100, false, order));
    EXPECT_EQ(cache.Find(0, 1, kPosition + 100), nullptr);
    ASSERT_NE(cache.Find(0, 1, kPosition), nullptr);
    cache.Forget(1);
    EXPECT_EQ(cache.Find(0, 1, kPosition), nullptr);
    EXPECT_FALSE(cache.CompareText(search, 0, 1, kPosition, false, order));
}
