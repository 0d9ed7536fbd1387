// Format of language-file texts: specifiers take the argument texts in order.
#include "platform/format_args.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatArgsTest, SpecifiersTakeTheArgumentsInOrder)
{
    struct Case {
        const char *format;
        QStringList args;
        const char *text;
    };
    const Case cases[] = {
        {"Window %s (%d,%d,%d,%d)", {"A", "0", "0", "1024", "768"}, "Window A (0,0,1024,768)"},
        {"Every Week: %s", {"MON,FRI"}, "Every Week: MON,FRI"},
        {"100%% %s", {"done"}, "100% done"},
        {"%s and %s", {"one"}, "one and "},
        {"no specifiers", {"unused"}, "no specifiers"},
        {"%x %n %", {"a"}, "%x %n %"},
        {"%d%d", {"1", "2", "3"}, "12"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::FormatArgs(c.format, c.args).toStdString(), c.text) << c.format;
}

}  // namespace
