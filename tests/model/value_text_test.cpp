/*
 * Checks the text-to-number conversions of the model. One parameterised test runs a table of texts
 * through StrToInt and, for the rejected ones, through StrToIntDef as well. A separate test covers
 * StrToFloat.
 */
#include "model/value_text.h"

#include "model/model_errors.h"

#include <gtest/gtest.h>

namespace {

using namespace model;

struct IntCase {
    const char *text;
    bool valid;
    int value;
};

class IntegerText : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntegerText, ReadsAsThePlatformDoes)
{
    const IntCase &c = GetParam();
    if (c.valid) {
        EXPECT_EQ(StrToInt(c.text), c.value);
    } else {
        // A rejected text must fail in both forms: StrToInt raises, while StrToIntDef hands back
        // its fallback. The fallback -7 differs from the 0 that the invalid rows carry, so a
        // conversion that yields zero cannot pass.
        EXPECT_THROW(StrToInt(c.text), EConvertError);
        EXPECT_EQ(StrToIntDef(c.text, -7), -7);
    }
}

// Blanks are accepted before the digits but not after them. Eight hex digits fill all 32 bits, so
// $FFFFFFFF reads as -1, while decimal 2147483648 is one past the largest int and is rejected.
INSTANTIATE_TEST_SUITE_P(Cases, IntegerText,
                         ::testing::Values(IntCase{"42", true, 42}, IntCase{"-42", true, -42},
                                           IntCase{"  7", true, 7}, IntCase{"$FF", true, 255},
                                           IntCase{"$FFFFFFFF", true, -1}, IntCase{"2147483647", true, 2147483647},
                                           IntCase{"-2147483648", true, -2147483647 - 1},
                                           IntCase{"2147483648", false, 0}, IntCase{"7 ", false, 0},
                                           IntCase{"", false, 0}, IntCase{"-", false, 0}, IntCase{"1.5", false, 0},
                                           IntCase{"\xd9\xa3", false, 0}));

TEST(FloatText, ReadsDayCountsAndRejectsWords)
{
    EXPECT_EQ(StrToFloat("0.375"), 0.375);
    EXPECT_EQ(StrToFloat("1.15740740740741E-5"), 1.15740740740741E-5);
    // Unlike the integer reader, this one accepts blanks on both sides.
    EXPECT_EQ(StrToFloat(" 45000 "), 45000);
    EXPECT_THROW(StrToFloat("inf"), EConvertError);
    EXPECT_THROW(StrToFloat("nan"), EConvertError);
    EXPECT_THROW(StrToFloat(""), EConvertError);
}

}  // namespace
