/*
 * Expression trees are built by hand here, evaluated, and their results read back, covering
 * comparisons, arithmetic, functions, fields and key order. TreeBuilder stands in for the parser:
 * its list owns the nodes, while the nodes point to one another. Evaluate works on the operands
 * first and leaves the result in the data of the node, where AsBoolean, ValueOf or TextData finds
 * it. Most cases need no host; the field tests supply one that holds a single record.
 */
#include "storage/expr_node.h"
#include "storage/expr_node_calendar.h"
#include "storage/expr_node_errors.h"
#include "storage/expr_node_host.h"
#include "storage/expr_nodes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace storage;

namespace {

// Builds trees by hand as the parser would, with owned constant values.
class TreeBuilder {
public:
    // Without a host a tree must not contain field nodes, whose values come from there.
    explicit TreeBuilder(TExprNodeHost *host = nullptr) : Nodes(host) {}

    template <typename T>
    TExprNode *Value(TFieldType type, T value)
    {
        // The node gets a buffer of exactly the size of T, so T has to be the type that belongs to
        // the field type.
        TExprNode *node = Nodes.NewNode(nkConstant, type, nullptr, nullptr, 0, sizeof(T));
        std::memcpy(node->Data, &value, sizeof value);
        return node;
    }
    TExprNode *Small(std::int16_t v) { return Value(ftSmallint, v); }
    TExprNode *Int(std::int32_t v) { return Value(ftInteger, v); }
    TExprNode *Large(std::int64_t v) { return Value(ftLargeint, v); }
    TExprNode *Float(double v) { return Value(ftFloat, v); }
    // Booleans take one byte, whatever the size of bool is.
    TExprNode *Bool(bool v) { return Value(ftBoolean, static_cast<std::uint8_t>(v)); }
    TExprNode *Date(std::int32_t day) { return Value(ftDate, day); }
    TExprNode *Time(std::int32_t ms) { return Value(ftTime, ms); }
    // A date-time is a count of milliseconds as a double, made of the day number times MSecsPerDay
    // plus the time of day.
    TExprNode *DateTime(double ms) { return Value(ftDateTime, ms); }
    TExprNode *Text(const std::string &text, std::int32_t partial = -1)
    {
        TExprNode *node = Nodes.NewNode(nkConstant, ftString, nullptr, nullptr, 0, 0);
        node->SetText(text);
        // The partial length is the number of characters before a trailing star: 2 for "Sm*". The
        // default of -1 marks a text without one.
        node->PartialLength = partial;
        return node;
    }
    TExprNode *Op(std::uint8_t op, TFieldType type, TExprNode *left, TExprNode *right = nullptr)
    {
        // Types for which ValueSizeOf gives 0 start with a single byte.
        return Nodes.NewNode(nkOperator, type, left, right, op, ValueSizeOf(type) ? ValueSizeOf(type) : 1);
    }
    TExprNode *Call(const std::string &name, TFieldType type, std::vector<TExprNode *> args)
    {
        TExprNode *node = Nodes.NewFunctionNode(name);
        // A function node does not get its type from its name here, so the caller must state the
        // type that the function yields.
        node->DataType = type;
        node->Args = std::move(args);
        return node;
    }

    // The list owns the nodes, so a tree is valid only as long as its builder.
    TExprNodes Nodes;
};

std::int32_t Ms(int h, int m, int s, int ms = 0)
{
    // For example, 10:00:00.900 gives 36000900.
    return ((h * 60 + m) * 60 + s) * 1000 + ms;
}

std::int32_t Day(int y, int m, int d)
{
    std::int32_t day = 0;
    // A date that does not exist fails the test that asked for it.
    EXPECT_TRUE(TryEncodeDayNumber(y, m, d, day));
    return day;
}

template <typename T>
T ValueOf(const TExprNode *node)
{
    T value{};
    // T must have the size of the result, as nothing here checks it against the type of the node.
    std::memcpy(&value, node->Data, sizeof value);
    return value;
}

struct ComparisonCase {
    const char *Name;
    // The table holds functions instead of trees, so each test builds its own nodes in its own
    // builder.
    std::function<TExprNode *(TreeBuilder &)> Build;
    TFilterOptions Options;
    bool Expected;
};

class ExprComparisonTest : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(ExprComparisonTest, EvaluatesAsExpected)
{
    TreeBuilder b;
    TExprNode *root = GetParam().Build(b);
    root->Evaluate(GetParam().Options);
    EXPECT_EQ(root->AsBoolean(), GetParam().Expected);
}

const ComparisonCase ComparisonCases[] = {
    {"PrefixConstantMatchesLongerText",
     [](TreeBuilder &b) { return b.Op(toEQ, ftBoolean, b.Text("Smith"), b.Text("Sm*", 2)); }, 0, true},
    {"PrefixIgnoredWithNoPartialCompare",
     [](TreeBuilder &b) { return b.Op(toEQ, ftBoolean, b.Text("Smith"), b.Text("Sm*", 2)); },
     foNoPartialCompare, false},
    {"NoPartialCompareMatchesStarLiterally",
     [](TreeBuilder &b) { return b.Op(toEQ, ftBoolean, b.Text("Sm*"), b.Text("Sm*", 2)); },
     foNoPartialCompare, true},
    {"StarOnTheLeftComparesWholeTexts",
     [](TreeBuilder &b) { return b.Op(toEQ, ftBoolean, b.Text("Sm*", 2), b.Text("Smith")); }, 0, false},
    {"PartialLengthLongerThanTextsComparesWholeTexts",
     [](TreeBuilder &b) { return b.Op(toEQ, ftBoolean, b.Text("ab"), b.Text("ab", 10)); }, 0, true},
    {"CaseInsensitiveTextsEqual",
     [](TreeBuilder &b) { return b.Op(toEQ, ftBoolean, b.Text("Smith"), b.Text("SMITH")); },
     foCaseInsensitive, true},
    {"CaseSensitiveTextsDiffer",
     [](TreeBuilder &b) { return b.Op(toEQ, ftBoolean, b.Text("Smith"), b.Text("SMITH")); }, 0, false},
    {"HyphenWeighsLessThanLetters",
     [](TreeBuilder &b) { return b.Op(toGT, ftBoolean, b.Text("a-c"), b.Text("ab")); }, 0, true},
    {"HyphenDecidesBetweenOtherwiseEqualTexts",
     [](TreeBuilder &b) { return b.Op(toLT, ftBoolean, b.Text("co-op"), b.Text("coop")); }, 0, true},
    {"NotEqualIsNotEqual",
     [](TreeBuilder &b) { return b.Op(toNE, ftBoolean, b.Int(3), b.Int(4)); }, 0, true},
    {"IntegerEqualsFloatByValue",
     [](TreeBuilder &b) { return b.Op(toEQ, ftBoolean, b.Int(2), b.Float(2.0)); }, 0, true},
    {"LargeintComparesExactly",
     [](TreeBuilder &b) { return b.Op(toGT, ftBoolean, b.Large((1LL << 53) + 1), b.Large(1LL << 53)); }, 0,
     true},
    {"WordAgainstNegativeSmallint",
     [](TreeBuilder &b) { return b.Op(toGT, ftBoolean, b.Value(ftWord, std::uint16_t{65535}), b.Small(-1)); },
     0, true},
    {"GreaterOrEqualOnEqualValues",
     [](TreeBuilder &b) { return b.Op(toGE, ftBoolean, b.Int(5), b.Int(5)); }, 0, true},
    {"LessOrEqualOnGreaterValue",
     [](TreeBuilder &b) { return b.Op(toLE, ftBoolean, b.Int(6), b.Int(5)); }, 0, false},
    {"BooleansCompareByFirstByte",
     [](TreeBuilder &b) { return b.Op(toEQ, ftBoolean, b.Bool(true), b.Bool(true)); }, 0, true},
    {"TimesLessThanASecondApartAreEqual",
     [](TreeBuilder &b) { return b.Op(toEQ, ftBoolean, b.Time(Ms(10, 0, 0, 900)), b.Time(Ms(10, 0, 0))); }, 0,
     true},
    {"TimesASecondApartDiffer",
     [](TreeBuilder &b) { return b.Op(toGT, ftBoolean, b.Time(Ms(10, 0, 1)), b.Time(Ms(10, 0, 0))); }, 0, true},
    {"NearTimesAreNotLess",
     [](TreeBuilder &b) { return b.Op(toLT, ftBoolean, b.Time(Ms(10, 0, 0)), b.Time(Ms(10, 0, 0, 999))); }, 0,
     false},
    {"DateEqualsDateTimeOfThatDay",
     [](TreeBuilder &b) {
         // Against a date only the day of the date-time counts, so 23:59 on 5 January still equals
         // 5 January.
         return b.Op(toEQ, ftBoolean, b.Date(Day(2020, 1, 5)),
                     b.DateTime(double(Day(2020, 1, 5)) * MSecsPerDay + Ms(23, 59, 0)));
     },
     0, true},
    {"DateTimeAfterEarlierDate",
     [](TreeBuilder &b) {
         return b.Op(toGT, ftBoolean, b.DateTime(double(Day(2020, 1, 6)) * MSecsPerDay), b.Date(Day(2020, 1, 5)));
     },
     0, true},
    {"DateTimesCompareByMilliseconds",
     [](TreeBuilder &b) {
         const double t = double(Day(2020, 1, 5)) * MSecsPerDay;
         // Between two date-times the time of day counts too, unlike in the comparison with a date
         // above.
         return b.Op(toLT, ftBoolean, b.DateTime(t), b.DateTime(t + 1500));
     },
     0, true},
    {"InFindsTheMatchingElement",
     [](TreeBuilder &b) {
         // The value sought is the left operand and the list is in Args. Elements are compared by
         // value, so the integer 7 matches the float 7.0.
         TExprNode *in = b.Op(toIN, ftBoolean, b.Int(7));
         in->Args = {b.Int(1), b.Float(7.0), b.Int(9)};
         return in;
     },
     0, true},
    {"InWithoutMatch",
     [](TreeBuilder &b) {
         TExprNode *in = b.Op(toIN, ftBoolean, b.Text("x"));
         in->Args = {b.Text("a"), b.Text("b")};
         return in;
     },
     0, false},
    {"NotInvertsItsOperand",
     [](TreeBuilder &b) { return b.Op(toNOT, ftBoolean, b.Op(toEQ, ftBoolean, b.Int(1), b.Int(1))); }, 0,
     false},
    {"LikeMatchesThroughOperatorNode",
     [](TreeBuilder &b) { return b.Op(toLIKE, ftBoolean, b.Text("ABC"), b.Text("a%")); }, foCaseInsensitive,
     true},
};

// The names become part of the test names, so they must be unique and consist of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, ExprComparisonTest, ::testing::ValuesIn(ComparisonCases),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST(ExprArithmeticTest, SmallintSumIsComputedAsInteger)
{
    TreeBuilder b;
    // The sum of 60000 would not fit a smallint, whose highest value is 32767.
    TExprNode *sum = b.Op(toADD, ftInteger, b.Small(30000), b.Small(30000));
    sum->Evaluate(0);
    EXPECT_EQ(ValueOf<std::int32_t>(sum), 60000);
}

TEST(ExprArithmeticTest, IntegerSumWrapsOnOverflow)
{
    TreeBuilder b;
    TExprNode *sum = b.Op(toADD, ftInteger, b.Int(2000000000), b.Int(2000000000));
    sum->Evaluate(0);
    // The true sum of 4000000000 exceeds 32 bits; less 4294967296 it becomes -294967296.
    EXPECT_EQ(ValueOf<std::int32_t>(sum), static_cast<std::int32_t>(4000000000LL - 4294967296LL));
}

TEST(ExprArithmeticTest, LargeintTakesPartIn64Bits)
{
    TreeBuilder b;
    // The integer must be widened before the multiplication, since 8000000000 does not fit 32
    // bits.
    TExprNode *product = b.Op(toMUL, ftLargeint, b.Int(2000000000), b.Large(4));
    product->Evaluate(0);
    EXPECT_EQ(ValueOf<std::int64_t>(product), 8000000000LL);
}

TEST(ExprArithmeticTest, DivisionIsAlwaysFloat)
{
    TreeBuilder b;
    // Two integers still divide to 3.5, not 3.
    TExprNode *quotient = b.Op(toDIV, ftFloat, b.Int(7), b.Int(2));
    quotient->Evaluate(0);
    EXPECT_DOUBLE_EQ(ValueOf<double>(quotient), 3.5);
}

TEST(ExprArithmeticTest, DivisionByZeroRaisesTheFloatingPointError)
{
    TreeBuilder b;
    // Even with integer operands the error is that of floating point, since the division itself is
    // done there.
    TExprNode *quotient = b.Op(toDIV, ftFloat, b.Int(7), b.Int(0));
    try {
        quotient->Evaluate(0);
        FAIL() << "no error";
    } catch (const EZeroDivide &e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
}

TEST(ExprArithmeticTest, AndSkipsItsRightOperandWhenLeftIsFalse)
{
    TreeBuilder b;
    // This operand throws whenever it is evaluated, so a result without an exception proves that
    // it was skipped.
    TExprNode *failing = b.Op(toEQ, ftBoolean, b.Op(toDIV, ftFloat, b.Int(1), b.Int(0)), b.Float(1));
    TExprNode *conj = b.Op(toAND, ftBoolean, b.Bool(false), failing);
    EXPECT_NO_THROW(conj->Evaluate(0));
    EXPECT_FALSE(conj->AsBoolean());
    TExprNode *disj = b.Op(toOR, ftBoolean, b.Bool(true), failing);
    EXPECT_NO_THROW(disj->Evaluate(0));
    EXPECT_TRUE(disj->AsBoolean());
    // Here the left operand does not settle the result, so the right one must be evaluated. It
    // also confirms that the operand really throws.
    TExprNode *evaluated = b.Op(toOR, ftBoolean, b.Bool(false), failing);
    EXPECT_THROW(evaluated->Evaluate(0), EZeroDivide);
}

TEST(ExprArithmeticTest, TextsConcatenate)
{
    TreeBuilder b;
    // The node starts with one byte, so evaluation has to enlarge its data for the joined text.
    TExprNode *sum = b.Op(toADD, ftString, b.Text("Key"), b.Text("board"));
    sum->Evaluate(0);
    EXPECT_STREQ(sum->TextData(), "Keyboard");
}

TEST(ExprArithmeticTest, DateAndTimeDifferences)
{
    TreeBuilder b;
    TExprNode *days = b.Op(toSUB, ftInteger, b.Date(Day(2020, 3, 1)), b.Date(Day(2020, 2, 1)));
    days->Evaluate(0);
    // February 2020 has 29 days, so the difference of two dates is counted in days.
    EXPECT_EQ(ValueOf<std::int32_t>(days), 29);

    // The fraction is cut off, not rounded: 1.9 takes away one day and gives 29 February.
    TExprNode *earlier = b.Op(toSUB, ftInteger, b.Date(Day(2020, 3, 1)), b.Float(1.9));
    earlier->Evaluate(0);
    EXPECT_EQ(ValueOf<std::int32_t>(earlier), Day(2020, 2, 29));

    // Only the low 32 bits of the number count, so 4294967298 takes away 2 days.
    TExprNode *lowBits = b.Op(toSUB, ftInteger, b.Date(Day(2020, 3, 1)), b.Large((1LL << 32) + 2));
    lowBits->Evaluate(0);
    EXPECT_EQ(ValueOf<std::int32_t>(lowBits), Day(2020, 2, 28));

    TExprNode *msecs = b.Op(toSUB, ftInteger, b.Time(Ms(10, 0, 0)), b.Time(Ms(9, 59, 58)));
    msecs->Evaluate(0);
    // Two times differ in milliseconds, not seconds.
    EXPECT_EQ(ValueOf<std::int32_t>(msecs), 2000);

    const double start = double(Day(2020, 1, 5)) * MSecsPerDay + Ms(8, 0, 0);
    TExprNode *between = b.Op(toSUB, ftFloat, b.DateTime(start + 60000), b.DateTime(start));
    between->Evaluate(0);
    EXPECT_DOUBLE_EQ(ValueOf<double>(between), 60000);
}

TEST(ExprArithmeticTest, DateTimePlusNumberMovesWholeDays)
{
    TreeBuilder b;
    const double start = double(Day(2020, 1, 5)) * MSecsPerDay + Ms(8, 0, 0);
    // Again the fraction is dropped: 2.7 moves the date by two days and leaves the time at 8:00.
    TExprNode *later = b.Op(toADD, ftDateTime, b.DateTime(start), b.Float(2.7));
    later->Evaluate(0);
    EXPECT_DOUBLE_EQ(ValueOf<double>(later), start + 2 * MSecsPerDay);

    // The node is typed as a float, yet its value is a date-time one day earlier.
    TExprNode *earlier = b.Op(toSUB, ftFloat, b.DateTime(start), b.Int(1));
    earlier->Evaluate(0);
    EXPECT_DOUBLE_EQ(ValueOf<double>(earlier), start - MSecsPerDay);

    TExprNode *date = b.Op(toADD, ftDate, b.Date(Day(2020, 2, 28)), b.Int(1));
    date->Evaluate(0);
    EXPECT_EQ(ValueOf<std::int32_t>(date), Day(2020, 2, 29));

    // Added to a time, a number means milliseconds, whereas added to a date it means days.
    TExprNode *time = b.Op(toADD, ftTime, b.Time(Ms(10, 0, 0)), b.Int(1500));
    time->Evaluate(0);
    EXPECT_EQ(ValueOf<std::int32_t>(time), Ms(10, 0, 1, 500));
}

// A case uses one of the two expected values, chosen by the type of the function; the other is
// left empty or 0.
struct FunctionCase {
    const char *Name;
    std::function<TExprNode *(TreeBuilder &)> Build;
    std::string ExpectedText;
    std::int32_t ExpectedInteger;
};

class ExprFunctionTest : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(ExprFunctionTest, ComputesItsValue)
{
    TreeBuilder b;
    TExprNode *call = GetParam().Build(b);
    call->Evaluate(0);
    if (call->DataType == ftString)
        EXPECT_EQ(std::string(call->TextData()), GetParam().ExpectedText);
    else
        EXPECT_EQ(ValueOf<std::int32_t>(call), GetParam().ExpectedInteger);
}

// SUBSTRING counts characters from 1 and stops at the end of the text: start 2 and length 3 in
// "AB" give "B". A start of 0 is treated as 1 without shortening the length, so "ABC" gives "AB"
// for length 2. Function names are accepted in either case, and letters outside ASCII pass through
// UPPER and LOWER unchanged.
const FunctionCase FunctionCases[] = {
    {"UpperTurnsOnlyAsciiLetters", [](TreeBuilder &b) { return b.Call("upper", ftString, {b.Text("abc-\xc3\xa9z")}); },
     "ABC-\xc3\xa9Z", 0},
    {"LowerTurnsOnlyAsciiLetters", [](TreeBuilder &b) { return b.Call("LOWER", ftString, {b.Text("AbC\xc3\x89")}); },
     "abc\xc3\x89", 0},
    {"TrimRemovesControlsAndSpaces", [](TreeBuilder &b) { return b.Call("TRIM", ftString, {b.Text("\t a b \n")}); },
     "a b", 0},
    {"TrimLeft", [](TreeBuilder &b) { return b.Call("TRIMLEFT", ftString, {b.Text("  ab  ")}); }, "ab  ", 0},
    {"TrimRight", [](TreeBuilder &b) { return b.Call("TRIMRIGHT", ftString, {b.Text("  ab  ")}); }, "  ab", 0},
    {"SubstringEndsWithTheText",
     [](TreeBuilder &b) { return b.Call("SUBSTRING", ftString, {b.Text("AB"), b.Int(2), b.Int(3)}); }, "B", 0},
    {"SubstringJustPastTheEndIsEmpty",
     [](TreeBuilder &b) { return b.Call("SUBSTRING", ftString, {b.Text("AB"), b.Int(3), b.Int(1)}); }, "", 0},
    {"SubstringCountsUtf8Characters",
     [](TreeBuilder &b) { return b.Call("SUBSTRING", ftString, {b.Text("\xc3\xa9t\xc3\xa9"), b.Int(2), b.Int(2)}); },
     "t\xc3\xa9", 0},
    {"SubstringStartBelowOneStartsAtTheFirst",
     [](TreeBuilder &b) { return b.Call("SUBSTRING", ftString, {b.Text("ABC"), b.Int(0), b.Int(2)}); }, "AB", 0},
    {"SubstringNegativeLengthIsEmpty",
     [](TreeBuilder &b) { return b.Call("SUBSTRING", ftString, {b.Text("ABC"), b.Int(1), b.Int(-1)}); }, "", 0},
    {"YearOfDate", [](TreeBuilder &b) { return b.Call("YEAR", ftInteger, {b.Date(DateDelta)}); }, "", 1899},
    {"MonthOfDate", [](TreeBuilder &b) { return b.Call("MONTH", ftInteger, {b.Date(DateDelta)}); }, "", 12},
    {"DayOfDateTime",
     [](TreeBuilder &b) { return b.Call("DAY", ftInteger, {b.DateTime(double(Day(2024, 2, 29)) * MSecsPerDay + 5)}); },
     "", 29},
    {"HourOfTime", [](TreeBuilder &b) { return b.Call("HOUR", ftInteger, {b.Time(Ms(23, 4, 5))}); }, "", 23},
    {"MinuteOfDateTime",
     [](TreeBuilder &b) { return b.Call("MINUTE", ftInteger, {b.DateTime(double(Day(2024, 2, 29)) * MSecsPerDay + Ms(7, 41, 3))}); },
     "", 41},
    {"SecondOfTime", [](TreeBuilder &b) { return b.Call("SECOND", ftInteger, {b.Time(Ms(23, 4, 5, 999))}); }, "", 5},
};

INSTANTIATE_TEST_SUITE_P(Cases, ExprFunctionTest, ::testing::ValuesIn(FunctionCases),
                         [](const auto &info) { return std::string(info.param.Name); });

// A data set of one record with a string field "Name" and a memo "Notes".
class OneRecordHost : public TExprNodeHost {
public:
    // Any name other than "Name" is taken for the memo.
    int GetFieldIndex(const std::string &name) override { return name == "Name" ? 0 : 1; }
    TFieldType GetFieldDataType(int index) override { return index == 0 ? ftString : ftMemo; }
    TFieldType GetFuncResultType(const std::string &) override { return ftUnknown; }
    // The evaluator gets the record buffer itself, so a function that changed its argument in
    // place would show up in Record.
    const void *GetFieldData(int) override { return Record; }
    std::string GetFieldBlobText(int) override
    {
        // The count shows how often the evaluator asks for the memo.
        ++BlobReads;
        return Notes;
    }
    char Record[32] = "smith";
    std::string Notes = "long notes";
    int BlobReads = 0;
};

TEST(ExprFieldTest, FunctionLeavesTheFieldValueUnchanged)
{
    OneRecordHost host;
    TreeBuilder b(&host);
    // If UPPER worked on the record itself, the second comparison would see "SMITH" and the whole
    // expression would become false.
    TExprNode *upper = b.Call("UPPER", ftString, {b.Nodes.NewFieldNode("Name")});
    TExprNode *left = b.Op(toEQ, ftBoolean, upper, b.Text("SMITH"));
    TExprNode *right = b.Op(toEQ, ftBoolean, b.Nodes.NewFieldNode("Name"), b.Text("smith"));
    TExprNode *either = b.Op(toAND, ftBoolean, left, right);
    either->Evaluate(0);
    EXPECT_TRUE(either->AsBoolean());
    EXPECT_STREQ(host.Record, "smith");
}

TEST(ExprFieldTest, FieldOperandReadsEachRecordInTurn)
{
    OneRecordHost host;
    TreeBuilder b(&host);
    TExprNode *test = b.Op(toEQ, ftBoolean, b.Nodes.NewFieldNode("Name"), b.Text("jones"));
    test->Evaluate(0);
    EXPECT_FALSE(test->AsBoolean());
    // Only the buffer changes, as when a table moves to another record. The same tree must see the
    // new value without being rebuilt.
    std::strcpy(host.Record, "jones");
    test->Evaluate(0);
    EXPECT_TRUE(test->AsBoolean());
}

TEST(ExprFieldTest, BlobFieldReadsItsCurrentText)
{
    OneRecordHost host;
    TreeBuilder b(&host);
    TExprNode *field = b.Nodes.NewFieldNode("Notes");
    EXPECT_TRUE(field->IsBlob);
    TExprNode *test = b.Op(toLIKE, ftBoolean, field, b.Text("%notes"));
    test->Evaluate(0);
    EXPECT_TRUE(test->AsBoolean());
    host.Notes = "other";
    test->Evaluate(0);
    EXPECT_FALSE(test->AsBoolean());
    // Two evaluations make two reads, so the text is fetched afresh and never kept from the record
    // before.
    EXPECT_EQ(host.BlobReads, 2);
}

// The table layer's key comparison: "=" then "<" on two borrowed values.
int CompareKeys(const char *key, const char *stored, TFilterOptions options)
{
    TExprNodes nodes(nullptr);
    TExprNode *a = nodes.NewNode(nkConstant, ftString, nullptr, nullptr, 0, 0);
    TExprNode *b = nodes.NewNode(nkConstant, ftString, nullptr, nullptr, 0, 0);
    // The nodes are made without data and then pointed at the caller's strings, which must stay
    // valid through the evaluations below.
    a->Data = const_cast<char *>(key);
    b->Data = const_cast<char *>(stored);
    TExprNode *op = nodes.NewNode(nkOperator, ftBoolean, a, b, toEQ, 1);
    op->Evaluate(options);
    if (op->AsBoolean())
        return 0;
    // The same node is evaluated again with another operator. As equality has already been ruled
    // out, a false answer can only mean greater.
    op->Operator = toLT;
    op->Evaluate(options);
    const int result = op->AsBoolean() ? -1 : 1;
    // CompareValues must agree with the two-step result exactly, giving -1 or 1 and not just the
    // right sign.
    EXPECT_EQ(result, TExprNode::CompareValues(*a, *b, options));
    return result;
}

TEST(ExprKeyComparisonTest, EqualTextsOfDifferentCase)
{
    EXPECT_EQ(CompareKeys("abc", "ABC", foCaseInsensitive | foNoPartialCompare), 0);
    // With case respected the texts differ, but which of them comes first is left open.
    EXPECT_NE(CompareKeys("abc", "ABC", foNoPartialCompare), 0);
    EXPECT_EQ(CompareKeys("abc", "abd", foNoPartialCompare), -1);
    EXPECT_EQ(CompareKeys("abd", "abc", foNoPartialCompare), 1);
}

TEST(ExprNodeTest, SetDataSizeKeepsLeadingBytesAndReleases)
{
    TExprNodes nodes(nullptr);
    TExprNode *node = nodes.NewNode(nkConstant, ftString, nullptr, nullptr, 0, 4);
    // Four bytes include the terminating zero.
    std::memcpy(node->Data, "abc", 4);
    node->SetDataSize(8);
    EXPECT_STREQ(static_cast<char *>(node->Data), "abc");
    // The bytes gained by growing are set to zero, up to the last one.
    EXPECT_EQ(static_cast<char *>(node->Data)[7], 0);
    node->SetDataSize(0);
    EXPECT_EQ(node->Data, nullptr);
    EXPECT_EQ(node->DataSize, 0);
}

TEST(ExprNodeTest, ListKeepsMostRecentFirstAndClears)
{
    TExprNodes nodes(nullptr);
    TExprNode *first = nodes.NewNode(nkConstant, ftInteger, nullptr, nullptr, 0, 4);
    TExprNode *second = nodes.NewNode(nkConstant, ftInteger, nullptr, nullptr, 0, 4);
    EXPECT_EQ(nodes.First(), second);
    // New nodes go to the front, and each owns the next one through Next.
    EXPECT_EQ(second->Next.get(), first);
    // Freeing such a chain by plain destruction would nest one call inside another for each node
    // and exhaust the stack, so Clear has to take the list apart step by step.
    for (int i = 0; i < 200000; ++i)
        nodes.NewNode(nkConstant, ftInteger, nullptr, nullptr, 0, 0);
    nodes.Clear();
    EXPECT_EQ(nodes.First(), nullptr);
}

TEST(ExprCalendarTest, DayNumbersRoundTrip)
{
    // Day numbers count from 1 January of year 1, which is day 1.
    EXPECT_EQ(Day(1899, 12, 30), DateDelta);
    EXPECT_EQ(Day(1, 1, 1), 1);
    std::int32_t unused = 0;
    // 2021 is no leap year, so 29 February must be refused instead of becoming 1 March.
    EXPECT_FALSE(TryEncodeDayNumber(2021, 2, 29, unused));
    EXPECT_FALSE(TryEncodeDayNumber(2021, 13, 1, unused));
    // Steps of 97 days fall on ever different days and months while keeping the loop to about
    // 37650 dates.
    for (std::int32_t day = 1; day < 3652060; day += 97) {
        int y = 0, m = 0, d = 0;
        DecodeDayNumber(day, y, m, d);
        std::int32_t again = 0;
        ASSERT_TRUE(TryEncodeDayNumber(y, m, d, again)) << day;
        ASSERT_EQ(again, day);
    }
}

}  // namespace
