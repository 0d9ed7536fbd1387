/*
 * Runs filter texts through TFilterParser against one in-memory record and checks the boolean
 * result, the exact error text or the parsed tree. The usual path is to build a FakeRecord, hand
 * it to a parser with format settings, call Parse and then Evaluate, while the parser asks the
 * record for field indexes, types and bytes through TFilterDataSource. Two case tables drive the
 * parameterized tests, one for results and one for errors raised by Parse. The single tests after
 * them cover settings, date and time reading, constants fixed at parsing, and reuse of one parser
 * for several filters.
 */
#include "storage/filter_parser.h"

#include "storage/algo/database_error.h"
#include "storage/expr_node_calendar.h"
#include "storage/expr_node_errors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <strings.h>
#include <vector>

using namespace storage;

namespace {

// One record with fields of every kind a filter meets.
class FakeRecord : public TFilterDataSource {
public:
    // The Add calls have to come first: Set and Text look the field up by name, and an unknown
    // name gives index -1, which Fields.at rejects with an exception. The expected results in the
    // case tables depend on these values.
    FakeRecord()
    {
        Add("Name", ftString, 31);
        Add("Code", ftString, 31);
        Add("A", ftInteger, 4);
        Add("B", ftInteger, 4);
        Add("N", ftInteger, 4);
        Add("Small", ftSmallint, 2);
        Add("Big", ftLargeint, 8);
        Add("Price", ftFloat, 8);
        Add("Flag", ftBoolean, 2);
        Add("Born", ftDate, 4);
        Add("T", ftTime, 4);
        Add("Stamp", ftDateTime, 8);
        Add("Notes", ftMemo, 0);
        Add("Data", ftBytes, 4);
        Text("Name", "Smith");
        Text("Code", "ABCDE");
        Set<std::int32_t>("A", 1);
        Set<std::int32_t>("B", 2);
        Set<std::int32_t>("N", 2);
        Set<std::int16_t>("Small", 30000);
        Set<std::int64_t>("Big", 5000000000LL);
        Set<double>("Price", 2.5);
        Set<std::uint16_t>("Flag", 1);
        std::int32_t born = 0;
        TryEncodeDayNumber(1999, 12, 31, born);
        Set<std::int32_t>("Born", born);
        Set<std::int32_t>("T", ((9 * 60 + 59) * 60 + 59) * 1000 + 5);
        // A date-time is one double of milliseconds on the same day count as Born, so this is 31
        // December 1999, 1:00; the T field above holds 35999005 ms, which is 09:59:59.005.
        Set<double>("Stamp", double(born) * MSecsPerDay + 3600000);
        Notes = "a long note";
    }

    // Ignores case, so both name and [Name] reach the field. The -1 for an unknown name is what
    // the parser turns into "Field 'Count' not found".
    int FilterFieldIndex(const std::string &name) override
    {
        for (std::size_t i = 0; i < Fields.size(); ++i)
            if (strcasecmp(Fields[i].Name.c_str(), name.c_str()) == 0)
                return static_cast<int>(i);
        return -1;
    }
    TFieldType FilterFieldType(int index) override { return Fields.at(index).Type; }
    // Points at the field's own bytes, which Set and Text overwrite in place, so a parsed filter
    // sees later changes to the record.
    const void *FilterFieldData(int index) override { return Fields.at(index).Value.data(); }
    std::string FilterFieldBlobText(int) override { return Notes; }

    template <typename T>
    void Set(const char *name, T value)
    {
        // Copies exactly sizeof(T) bytes, so T must match the width given to Add: Flag takes a
        // 16-bit value and Big a 64-bit one. A wider type would run past the buffer.
        std::memcpy(Fields.at(FilterFieldIndex(name)).Value.data(), &value, sizeof value);
    }
    void Text(const char *name, const std::string &text)
    {
        std::vector<char> &value = Fields.at(FilterFieldIndex(name)).Value;
        // Clearing first keeps the tail of a longer old text from surviving behind a shorter new
        // one.
        std::fill(value.begin(), value.end(), 0);
        std::memcpy(value.data(), text.data(), text.size());
    }

    std::string Notes;

private:
    struct Field {
        std::string Name;
        TFieldType Type;
        std::vector<char> Value;
    };
    // The extra byte leaves room for the terminating zero of a full-length text, and gives the
    // memo field of size 0 a non-empty buffer.
    void Add(const char *name, TFieldType type, int size) { Fields.push_back({name, type, std::vector<char>(size + 1)}); }
    std::vector<Field> Fields;
};

TFilterFormatSettings CommaSettings()
{
    TFilterFormatSettings settings;
    settings.DecimalSeparator = ',';
    return settings;
}

struct FilterCase {
    const char *Filter;
    bool Expected;
    // With no options set, text compares with regard to case and a trailing * on the right-hand
    // literal matches any ending.
    TFilterOptions Options = 0;
};

class FilterResultTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterResultTest, EvaluatesTheRecord)
{
    FakeRecord record;
    TFilterParser parser(record, TFilterFormatSettings());
    parser.Parse(GetParam().Filter);
    EXPECT_EQ(parser.Evaluate(GetParam().Options), GetParam().Expected) << GetParam().Filter;
}

// Precedence shows in [A] + [B] * 2 = 5, which is 1 + 4 and would be 6 from left to right.
// Arithmetic must widen: 30000 + 30000 does not fit 16 bits, 2147483648 does not fit a signed
// 32-bit integer, and 2 / 4 has to give 0.5. In a time literal the digits after the separator
// count milliseconds, so .5 means 5 ms and not half a second. [T] = '09:59:59' is expected to
// match although the field holds 5 ms more.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterResultTest,
    ::testing::Values(
        FilterCase{"[Name] = 'Smith'", true}, FilterCase{"Name = 'smith'", false},
        FilterCase{"name = 'smith'", true, foCaseInsensitive}, FilterCase{"[Name] = 'Sm*'", true},
        FilterCase{"[Name] = 'Sm*'", false, foNoPartialCompare}, FilterCase{"'Sm*' = [Name]", false},
        FilterCase{"[Name] LIKE 'S%h'", true}, FilterCase{"NOT [Name] LIKE 'x%'", true},
        FilterCase{"NOT [A] = 1 AND [B] = 2", false},  // (NOT ([A] = 1)) AND ([B] = 2)
        FilterCase{"NOT [A] = 2 AND [B] = 2", true}, FilterCase{"[A] = 2 OR [B] = 2 AND [A] = 1", true},
        FilterCase{"([A] = 2 OR [B] = 2) AND [A] = 2", false}, FilterCase{"-5 < [B] AND [A] > 0", true},
        FilterCase{"[A] + [B] * 2 = 5", true}, FilterCase{"[A] - -1 = 2", true},
        FilterCase{"[B] / 4 = 0.5", true}, FilterCase{"[Small] + [Small] = 60000", true},
        FilterCase{"[Big] > 4000000000", true}, FilterCase{"[Price] * 2 = 5", true},
        FilterCase{"[A] IN (3, 1, 2)", true}, FilterCase{"[A] IN (3, 4)", false},
        FilterCase{"[Name] IN ('Jones', 'Smith')", true}, FilterCase{"[Flag] = TRUE", true},
        FilterCase{"[Flag] <> true", false}, FilterCase{"[Flag]", true},
        FilterCase{"[Born] = '12/31/99'", true}, FilterCase{"[Born] > '1/1/1999'", true},
        FilterCase{"[Born] = '12/31/1999 10:00'", true},  // a date against a date-time: the day decides
        FilterCase{"'12/31/99' = [Born]", true}, FilterCase{"[Born] IN ('1/1/2000', '12/31/1999')", true},
        FilterCase{"[T] > '09:59:59.5'", false},  // 09:59:59.005 against 09:59:59.005
        FilterCase{"[T] = '09:59:59'", true}, FilterCase{"[T] = '9:59:59 AM'", true},
        FilterCase{"[T] < '9:59 PM'", true}, FilterCase{"[Stamp] = '12/31/1999 1:00'", true},
        FilterCase{"[Born] - '12/30/1999' = 1", true}, FilterCase{"[Born] + 1 - [Born] = 1", true},
        FilterCase{"[Born] + 1 = '1/1/2000'", true}, FilterCase{"'1/1/2000' - [Born] = 1", true},
        FilterCase{"YEAR([Born]) = 1999 AND MONTH([Stamp]) = 12 AND DAY([Born]) = 31", true},
        FilterCase{"HOUR([T]) = 9 AND MINUTE([T]) = 59 AND SECOND([Stamp]) = 0", true},
        FilterCase{"HOUR([Stamp]) = 1", true}, FilterCase{"YEAR(GETDATE()) > 2000", true},
        FilterCase{"UPPER([Name]) = 'SMITH' OR [Name] = 'smith'", true},
        FilterCase{"lower([Name]) = 'smith'", true}, FilterCase{"SUBSTRING([Code], 2, 3) = 'BCD'", true},
        FilterCase{"TRIM('  x ') + 'y' = 'xy'", true}, FilterCase{"TRIMLEFT(' x ') = 'x '", true},
        FilterCase{"TRIMRIGHT(' x ') = ' x'", true}, FilterCase{"[Notes] LIKE '%note'", true},
        FilterCase{"[A] = 1 /* note */", true}, FilterCase{"[Name] = 'O''Brien' OR [A] = 1", true},
        FilterCase{"[Price] > 2E0", true}, FilterCase{"[A] = 2147483648 - 2147483647", true}));

struct ErrorCase {
    const char *Filter;
    const char *Message;
};

class FilterErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// FAIL returns from the test at once, so a filter that parses is reported as such. The whole
// message is compared, and any exception other than EDatabaseError also fails the case.
TEST_P(FilterErrorTest, RaisesTheMessage)
{
    FakeRecord record;
    TFilterParser parser(record, TFilterFormatSettings());
    try {
        parser.Parse(GetParam().Filter);
        FAIL() << "parsed: " << GetParam().Filter;
    } catch (const EDatabaseError &e) {
        EXPECT_STREQ(e.what(), GetParam().Message) << GetParam().Filter;
    }
}

// Several entries mirror a filter that is accepted above. NOT must stand before the operand, so
// [Name] NOT LIKE fails; -5 may open a filter but not follow AND; a date plus 1 may be compared
// with a date text, a date minus 1 may not. SUBSTRING wants exactly three arguments, with an
// integer literal as position: a field or 2.0 is refused. The whole filter must be boolean, which
// [Flag] alone satisfies and [A] + 1 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterErrorTest,
    ::testing::Values(
        ErrorCase{"[A] = 1 = 2", "Filter expression incorrectly terminated"},
        ErrorCase{"[A] > 0 AND -5 < [B]", "Expression expected but '-' found"},
        ErrorCase{"[Flag] > FALSE", "Type mismatch in expression"},
        ErrorCase{"[Count] = 1", "Field 'Count' not found"},
        ErrorCase{"[A] = '5'", "Type mismatch in expression"},
        ErrorCase{"[Born] = '2020-01-05'", "Type mismatch in expression"},
        ErrorCase{"UPPER([Name]", "')' expected but nothing found"},
        ErrorCase{"UPPER([Name] [A])", "')' or ',' expected but '[A]' found"},
        ErrorCase{"SUBSTRING([Code], [N], 1) = 'B'", "Type mismatch in expression"},
        ErrorCase{"SUBSTRING([Code], 2.0, 1) = 'B'", "Type mismatch in expression"},
        ErrorCase{"SUBSTRING([Code], 2) = 'B'", "Type mismatch in expression"},
        ErrorCase{"YEAR([T]) = 1", "Type mismatch in expression"},
        ErrorCase{"HOUR([Born]) = 1", "Type mismatch in expression"},
        ErrorCase{"GETDATE(1) > 0", "Type mismatch in expression"},
        ErrorCase{"[Name] NOT LIKE 'x%'", "Filter expression incorrectly terminated"},
        ErrorCase{"/* a * b */ [A] = 1", "Invalid filter expression character: '*'"},
        ErrorCase{"[A] = 1 /* one */ /* two */", "Expression expected but '*' found"},
        ErrorCase{"[A] = 1 /* open", "Invalid filter expression character: ''"},
        ErrorCase{"[A] # 1", "Invalid filter expression character: '#'"},
        ErrorCase{"[Name] = 'abc", "Unterminated string constant"},
        ErrorCase{"[Name = 'abc'", "Unterminated field name"},
        ErrorCase{"[A] IN 1", "'(' expected but '1' found"},
        ErrorCase{"[A] IN ()", "IN predicate list may not be empty"},
        ErrorCase{"[A] IN (1, 2", "')' expected but nothing found"},
        ErrorCase{"([A] = 1", "')' expected but nothing found"},
        ErrorCase{"[A] =", "Expression expected but nothing found"},
        ErrorCase{"[A] = )", "Expression expected but ')' found"},
        ErrorCase{"[A] AND [B]", "Type mismatch in expression"},
        ErrorCase{"NOT [A]", "Type mismatch in expression"},
        ErrorCase{"[Name] LIKE 5", "Type mismatch in expression"},
        ErrorCase{"[Name] - 'x' = 'y'", "Type mismatch in expression"},
        ErrorCase{"[A] + [Name] = 1", "Type mismatch in expression"},
        ErrorCase{"[Born] * 2 = 1", "Type mismatch in expression"},
        ErrorCase{"[Flag] + 1 = 1", "Type mismatch in expression"},
        ErrorCase{"[Data] = 1", "Type mismatch in expression"},
        ErrorCase{"[A] + 1", "Type mismatch in expression"},
        ErrorCase{"[Born] - 1 = '12/30/1999'", "Type mismatch in expression"},
        ErrorCase{"", "Expression expected but nothing found"}));

// The digits and both points are read as one number token, and its failed conversion surfaces as
// EConvertError instead of the EDatabaseError that syntax and type errors raise.
TEST(FilterParserTest, NumberThatIsNoNumberRaisesTheConversionError)
{
    FakeRecord record;
    TFilterParser parser(record, TFilterFormatSettings());
    try {
        parser.Parse("[Price] = 1.2.3");
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_STREQ(e.what(), "'1.2.3' is not a valid floating point value");
    }
}

// With a comma as decimal separator, (1,2) is a list of the single number 1.2, which equals Price.
// The space in (1, 2) splits it into 1 and 2, and neither matches.
TEST(FilterParserTest, CommaDecimalSeparatorJoinsNumbersWithoutSpace)
{
    FakeRecord record;
    record.Set<double>("Price", 1.2);
    TFilterParser parser(record, CommaSettings());
    parser.Parse("[Price] IN (1,2)");
    EXPECT_EQ(parser.Nodes.Root->Args.size(), 1u);
    EXPECT_TRUE(parser.Evaluate(0));
    parser.Parse("[Price] IN (1, 2)");
    EXPECT_EQ(parser.Nodes.Root->Args.size(), 2u);
    EXPECT_FALSE(parser.Evaluate(0));
}

TEST(FilterParserTest, MillisecondsFollowTheDecimalSeparator)
{
    FakeRecord record;
    TFilterParser comma(record, CommaSettings());
    comma.Parse("[T] = '09:59:59,5'");
    EXPECT_TRUE(comma.Evaluate(0));
    // Parsing has turned the text literal into a time constant because the other operand is a time
    // field; its data is a 32-bit count of milliseconds, here 35999005.
    const TExprNode *constant = comma.Nodes.Root->Right;
    EXPECT_EQ(constant->DataType, ftTime);
    std::int32_t msecs = 0;
    std::memcpy(&msecs, constant->Data, sizeof msecs);
    EXPECT_EQ(msecs, ((9 * 60 + 59) * 60 + 59) * 1000 + 5);
}

// The same literal is a type mismatch under the default settings, as the error table shows; only
// the changed separator and order make it a date.
TEST(FilterParserTest, LocaleDateOrderReadsIsoLikeDates)
{
    FakeRecord record;
    std::int32_t day = 0;
    TryEncodeDayNumber(2020, 1, 5, day);
    record.Set<std::int32_t>("Born", day);
    TFilterFormatSettings settings;
    settings.DateSeparator = '-';
    settings.DateOrder = TFilterFormatSettings::doYMD;
    TFilterParser parser(record, settings);
    parser.Parse("[Born] = '2020-01-05'");
    EXPECT_TRUE(parser.Evaluate(0));
}

// With 2026 passed to the reader, 99 becomes 1999 and 05 becomes 2005. 30 February is refused
// rather than rolled over. The AM/PM mark may stand before or after the time: 12:30 PM stays
// 12:30, which is 45000000 ms, 12:30 am is half past midnight, which is 1800000 ms, and an hour of
// 13 with PM is refused.
TEST(FilterParserTest, TwoDigitYearsFollowTheWindow)
{
    FakeRecord record;
    TFilterDateTimeReader reader(TFilterFormatSettings(), 2026);
    std::int32_t day = 0, expected = 0;
    ASSERT_TRUE(reader.ReadDate("12/31/99", day));
    TryEncodeDayNumber(1999, 12, 31, expected);
    EXPECT_EQ(day, expected);
    ASSERT_TRUE(reader.ReadDate("1/2/05", day));
    TryEncodeDayNumber(2005, 1, 2, expected);
    EXPECT_EQ(day, expected);
    EXPECT_FALSE(reader.ReadDate("2/30/2020", day));
    std::int32_t msecs = 0;
    EXPECT_TRUE(reader.ReadTime("PM 12:30", msecs));
    EXPECT_EQ(msecs, 12 * 3600000 + 30 * 60000);
    EXPECT_TRUE(reader.ReadTime("12:30 am", msecs));
    EXPECT_EQ(msecs, 30 * 60000);
    EXPECT_FALSE(reader.ReadTime("13:00 PM", msecs));
    EXPECT_FALSE(reader.ReadTime("24:00", msecs));
}

TEST(FilterParserTest, LongTextLiteralKeepsItsFirst256Characters)
{
    FakeRecord record;
    TFilterParser parser(record, TFilterFormatSettings());
    parser.Parse("[Name] = '" + std::string(300, 'x') + "'");
    EXPECT_EQ(std::strlen(parser.Nodes.Root->Right->TextData()), 256u);
}

// The call leaves a constant node in the tree, so every evaluation of one parsed filter uses the
// same moment. Exact comparison of the doubles is right here because the stored bytes must not
// change at all.
TEST(FilterParserTest, GetDateIsFixedAtParsing)
{
    FakeRecord record;
    TFilterParser parser(record, TFilterFormatSettings());
    parser.Parse("GETDATE() = GETDATE()");
    const TExprNode *left = parser.Nodes.Root->Left;
    EXPECT_EQ(left->Kind, nkConstant);
    EXPECT_EQ(left->DataType, ftDateTime);
    double first = 0;
    std::memcpy(&first, left->Data, sizeof first);
    parser.Evaluate(0);
    double again = 0;
    std::memcpy(&again, left->Data, sizeof again);
    EXPECT_EQ(first, again);
    EXPECT_GT(first, double(DateDelta) * MSecsPerDay);
}

TEST(FilterParserTest, FieldNamesResolveOnceAndFollowTheRecord)
{
    FakeRecord record;
    TFilterParser parser(record, TFilterFormatSettings());
    parser.Parse("[Name] LIKE 'J%'");
    EXPECT_FALSE(parser.Evaluate(0));
    record.Text("Name", "Jones");
    EXPECT_TRUE(parser.Evaluate(0));
}

// The first filter is true for this record, so a false result after the failed Parse proves that
// its tree is gone. The parser stays usable for the next filter.
TEST(FilterParserTest, FailedParseLeavesNoTreeToEvaluate)
{
    FakeRecord record;
    TFilterParser parser(record, TFilterFormatSettings());
    parser.Parse("[A] = 1");
    EXPECT_THROW(parser.Parse("[A] = 1 = 2"), EDatabaseError);
    EXPECT_FALSE(parser.Evaluate(0));
    parser.Parse("[A] = 1");
    EXPECT_TRUE(parser.Evaluate(0));
}

// B holds 2, so the divisor is 0. Parse succeeds because field values are read only by Evaluate,
// and callers must expect the exception there.
TEST(FilterParserTest, DivisionByZeroSurfacesWhileEvaluating)
{
    FakeRecord record;
    TFilterParser parser(record, TFilterFormatSettings());
    parser.Parse("[A] / ([B] - 2) > 1");
    EXPECT_THROW(parser.Evaluate(0), EZeroDivide);
}

TEST(FilterParserTest, Utf8NamesAreOneToken)
{
    FakeRecord record;
    TFilterParser parser(record, TFilterFormatSettings());
    EXPECT_THROW(
        {
            try {
                // The literal is split before the e because e is a hexadecimal digit and would
                // otherwise be taken into the \x9f escape.
                parser.Parse("Gr\xc3\xb6\xc3\x9f" "e = 1");
            } catch (const EDatabaseError &e) {
                EXPECT_STREQ(e.what(), "Field 'Gr\xc3\xb6\xc3\x9f" "e' not found");
                // Thrown on so that EXPECT_THROW still sees the exception after its message has
                // been checked.
                throw;
            }
        },
        EDatabaseError);
}

}  // namespace
