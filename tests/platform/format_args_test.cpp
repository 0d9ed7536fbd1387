// Format of language-file texts: specifiers take the argument texts in order.
#include "platform/format_args.h"

#include <gtest/gtest.h>

namespace {

using platform::FormatArgs;

TEST(FormatArgsTest, SpecifiersTakeTheArgumentsInOrder)
{
    const QString letter = QStringLiteral("A");
    // Each number gets a buffer of its own, because both texts are in use during the same call.
    platform::TNumberBuffer left, right;
    EXPECT_EQ(FormatArgs("Window %s (%d,%d,%d,%d)",
                         {letter, platform::LatinNumber(left, 0), u"0", platform::LatinNumber(right, -1024), "768"}),
              "Window A (0,0,-1024,768)");
    EXPECT_EQ(FormatArgs("Every Week: %s", {QStringLiteral("MON,FRI")}), "Every Week: MON,FRI");
    EXPECT_EQ(FormatArgs("100%% %s", {u"done"}), "100% done");
    EXPECT_EQ(FormatArgs("caf\u00e9 %s", {QString::fromUtf8("\xc3\xa9t\xc3\xa9")}), QString::fromUtf8("caf\u00e9 \xc3\xa9t\xc3\xa9"));
}

TEST(FormatArgsTest, ATranslationCannotReachPastItsArguments)
{
    // A specifier without an argument left becomes empty text.
    EXPECT_EQ(FormatArgs("%s and %s", {u"one"}), "one and ");
    EXPECT_EQ(FormatArgs("no specifiers", {u"unused"}), "no specifiers");
    // Specifiers that are not supported, and a lone percent sign at the end, stay as written and
    // use up no argument.
    EXPECT_EQ(FormatArgs("%x %n %", {u"a"}), "%x %n %");
    // Arguments beyond the last specifier are ignored.
    EXPECT_EQ(FormatArgs("%d%d", {u"1", u"2", u"3"}), "12");
}

}  // namespace
