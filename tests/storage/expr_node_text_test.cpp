// Text order of the expression evaluator, and the sort keys that reproduce it
// byte by byte for searches that compare one text with many.
#include "storage/expr_node_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace storage;

namespace {

int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// Prefixes, light characters, case, accents, a byte outside UTF-8, the empty text.
const std::vector<std::string> kTexts = {
    "",      "a",     "A",      "ab",      "a-b",      "ab-",     "-ab",    "a'b",   "abc",
    "ABC",   "abd",   "co-op",  "coop",    "Co-op",    "b",       "B",      "z",     "-",
    "--",    "\xc3\xa9", "\xc3\x89", "e",  "f",        "\xc3\xa9t\xc3\xa9", "\xff", "\xc3\xbf", "a\xff",
    "Item 0000001", "Item 0000010", "Item 000001", "Renamed 0000001",
};

}  // namespace

TEST(LocaleTextOrder, LightCharactersDecideOnlyBetweenOtherwiseEqualTexts)
{
    EXPECT_EQ(CompareLocaleText("ab", "a-c", false), -1);
    EXPECT_EQ(CompareLocaleText("a-b", "ab", false), -1);
    EXPECT_EQ(CompareLocaleText("co-op", "coop", false), -1);
    EXPECT_EQ(CompareLocaleText("ABC", "abc", true), 0);
    EXPECT_EQ(CompareLocaleText("abc", "abc", false), 0);
    EXPECT_EQ(CompareLocaleText("ab", "abc", false), -1);
}

TEST(LocaleTextOrder, SortKeysOrderEveryPairAsTheComparisonDoes)
{
    for (const bool caseInsensitive : {false, true}) {
        std::vector<std::string> keys;
        for (const std::string &text : kTexts)
            AppendLocaleSortKey(text, caseInsensitive, keys.emplace_back());
        for (std::size_t i = 0; i < kTexts.size(); ++i)
            for (std::size_t j = 0; j < kTexts.size(); ++j)
                EXPECT_EQ(Sign(std::string_view(keys[i]).compare(keys[j])),
                          CompareLocaleText(kTexts[i], kTexts[j], caseInsensitive))
                    << "'" << kTexts[i] << "' and '" << kTexts[j] << "', case-insensitive " << caseInsensitive;
    }
}
