/*
 * Checks how a list of names or addresses is packed into one line of text and taken apart again,
 * first with a table of inputs for splitting, then with a joined list that is split back.
 */
#include "publish/ui/upload/comma_text.h"

#include <gtest/gtest.h>

using publish::JoinCommaText;
using publish::SplitCommaText;

namespace {

TEST(CommaTextTest, SplitsAtCommasAndBlanksOutsideQuotes)
{
    // Empty places give no field, so "a,,b," has two. A closing quote ends its field even without
    // a comma, a doubled quote inside quotes stands for one, and a quote left open runs to the end
    // of the text.
    struct Case {
        QString text;
        QStringList fields;
    } cases[] = {
        {"", {}},
        {"a.package", {"a.package"}},
        {"a.package,b.package", {"a.package", "b.package"}},
        {" 127.0.0.1 , 127.0.0.2 ", {"127.0.0.1", "127.0.0.2"}},
        {"/m/my show.package,127.0.0.1", {"/m/my", "show.package", "127.0.0.1"}},
        {"\"/m/my show.package\",127.0.0.1", {"/m/my show.package", "127.0.0.1"}},
        {"\"a,b\",\"say \"\"hi\"\"\"", {"a,b", "say \"hi\""}},
        {"a,,b,", {"a", "b"}},
        {"\"unclosed name", {"unclosed name"}},
        {"\"x\"y", {"x", "y"}},
        {"a\tb", {"a", "b"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitCommaText(c.text), c.fields) << c.text.toStdString();
}

TEST(CommaTextTest, WrittenListsReadBackFieldForField)
{
    const QStringList names = {"/m/plain.package", "/m/with blank.package", "/m/comma,name.package",
                               "/m/quote\"d.package", "/m/#100%.package"};
    // Only names with a blank, a comma or a quote are put in quotes; # and % stay bare.
    EXPECT_EQ(JoinCommaText(names),
              "/m/plain.package,\"/m/with blank.package\",\"/m/comma,name.package\",\"/m/quote\"\"d.package\","
              "/m/#100%.package");
    EXPECT_EQ(SplitCommaText(JoinCommaText(names)), names);
}

}  // namespace
