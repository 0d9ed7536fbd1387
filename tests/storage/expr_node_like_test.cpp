/*
 * These tests check MatchLikePattern on short pairs of text and pattern, then on input built to
 * defeat simple backtracking. The pairs run through one parameterized test, so a new rule needs
 * only a new entry in the list.
 */
#include "storage/expr_node_like.h"

#include <gtest/gtest.h>

#include <string>

using storage::MatchLikePattern;

namespace {

// Expected is the answer for Text against the whole of Pattern; a pattern that covers only the
// start of the text does not match.
struct LikeCase {
    const char *Text;
    const char *Pattern;
    bool CaseInsensitive;
    bool Expected;
};

class LikeTest : public ::testing::TestWithParam<LikeCase> {};

TEST_P(LikeTest, MatchesAsTheRulesSay)
{
    const LikeCase &c = GetParam();
    EXPECT_EQ(MatchLikePattern(c.Text, c.Pattern, c.CaseInsensitive), c.Expected)
        << "'" << c.Text << "' LIKE '" << c.Pattern << "'";
}

// The underscore stands for exactly one character, even one of two bytes in UTF-8, and the percent
// sign for any number including none. So "a%_" needs two characters and refuses "a". A star has no
// special meaning here.
INSTANTIATE_TEST_SUITE_P(Cases, LikeTest,
                         ::testing::Values(LikeCase{"abc", "a%", false, true}, LikeCase{"abc", "%c", false, true},
                                           LikeCase{"abc", "_b_", false, true},
                                           LikeCase{"a", "a%%", false, false},  // "%%" is not exactly "%"
                                           LikeCase{"abc", "a%%", false, true},
                                           LikeCase{"a", "a%", false, true}, LikeCase{"", "%", false, true},
                                           LikeCase{"", "", false, true}, LikeCase{"", "_", false, false},
                                           LikeCase{"abc", "abc", false, true},
                                           LikeCase{"abc", "ab", false, false},
                                           LikeCase{"ab", "abc", false, false},
                                           LikeCase{"ab", "%b%", false, true},
                                           LikeCase{"ab", "a%b", false, true},
                                           LikeCase{"a", "a%_", false, false},
                                           LikeCase{"axb", "a%b", false, true},
                                           LikeCase{"ABC", "a%", false, false},
                                           LikeCase{"ABC", "a%", true, true},
                                           LikeCase{"a*c", "a*c", false, true},
                                           LikeCase{"abc", "a*", false, false},
                                           LikeCase{"\xc3\xa9t\xc3\xa9", "_t_", false, true},
                                           LikeCase{"x%y", "x%y", false, true}));

// With 60 percent signs over 4000 equal letters, trying every split would never finish. The ending
// "b" occurs nowhere, so the first call cannot stop early on a success.
TEST(LikeTest, ManyPercentSignsDoNotTakeExponentialTime)
{
    const std::string text(4000, 'a');
    std::string pattern;
    for (int i = 0; i < 60; ++i)
        pattern += "%a";
    EXPECT_FALSE(MatchLikePattern(text, pattern + "b", false));
    EXPECT_TRUE(MatchLikePattern(text, pattern + "%", false));
}

}  // namespace
