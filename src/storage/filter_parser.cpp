/*
 * Parses a filter text by recursive descent into a tree of nodes obtained from Nodes, checking
 * types while it builds. ReadToken cuts the text into tokens, and the Parse methods call one
 * another from the loosest binding to the tightest: OR, AND, NOT, comparison, sum, product,
 * operand. Each starts on the current Token and leaves Token on the first one it did not use. The
 * Make and Check methods decide whether operand types fit and what type results, and may turn a
 * text constant into a date or time in place. Errors are thrown, never returned.
 */
#include "storage/filter_parser.h"

#include "storage/algo/database_error.h"
#include "storage/expr_node_calendar.h"
#include "storage/expr_node_errors.h"
#include "storage/expr_node_text.h"

#include <charconv>
#include <cstring>
#include <strings.h>

namespace storage {
namespace {

// A longer quoted constant is cut to this limit by ReadToken, not refused.
constexpr std::size_t MaxLiteralLength = 256;

[[noreturn]] void TypeMismatch()
{
    throw EDatabaseError("Type mismatch in expression");
}

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsContinuationByte(unsigned char c)
{
    // UTF-8 continuation bytes have the form 10xxxxxx: in "é" (C3 A9) the second byte gives A9 &
    // C0 = 80.
    return (c & 0xC0) == 0x80;
}

// Rank of a numeric type for the result of arithmetic.
int NumericRank(TFieldType type)
{
    // A type that is not numeric would also land in the default case, so callers check
    // IsNumericType first, as MakeArithmetic does.
    switch (type) {
    case ftSmallint: return 0;
    case ftWord: return 1;
    case ftInteger: case ftAutoInc: return 2;
    case ftLargeint: return 3;
    case ftFloat: return 4;
    default: return 5;  // ftCurrency
    }
}

std::string TrimmedText(const char *text)
{
    // Control characters go along with blanks. The casts to unsigned keep UTF-8 bytes from looking
    // negative, and so below 32, where char is signed.
    std::string_view view(text);
    while (!view.empty() && static_cast<unsigned char>(view.front()) <= 32)
        view.remove_prefix(1);
    while (!view.empty() && static_cast<unsigned char>(view.back()) <= 32)
        view.remove_suffix(1);
    return std::string(view);
}

}  // namespace

// The current year is taken once, here, and serves all later dates without a year and two-digit
// years. The data set is held by reference and must outlive the parser.
TFilterParser::TFilterParser(TFilterDataSource &dataSet, const TFilterFormatSettings &settings)
    : DataSet(dataSet), Settings(settings), DateTimeReader(settings, CurrentLocalYear())
{
}

int TFilterParser::GetFieldIndex(const std::string &name)
{
    const int index = DataSet.FilterFieldIndex(name);
    if (index < 0)
        throw EDatabaseError("Field '" + name + "' not found");
    return index;
}

TFieldType TFilterParser::GetFieldDataType(int fieldIndex)
{
    return DataSet.FilterFieldType(fieldIndex);
}

// The range test relies on fnYear to fnSecond being numbered without a gap. Text functions yield
// ftUnknown here and get their type in CheckFunction.
TFieldType TFilterParser::GetFuncResultType(const std::string &name)
{
    const std::uint8_t index = FunctionIndexOf(name);
    if (index >= fnYear && index <= fnSecond)
        return ftInteger;
    if (index == fnGetDate)
        return ftDateTime;
    return ftUnknown;
}

const void *TFilterParser::GetFieldData(int fieldIndex)
{
    return DataSet.FilterFieldData(fieldIndex);
}

std::string TFilterParser::GetFieldBlobText(int fieldIndex)
{
    return DataSet.FilterFieldBlobText(fieldIndex);
}

bool TFilterParser::IsFunctionName(const std::string &name)
{
    return FunctionIndexOf(name) != fnNone;
}

// A bracketed name is etName, not etSymbol, so [AND] is never taken for the keyword.
bool TFilterParser::IsKeyword(const char *word) const
{
    return Token == etSymbol && strcasecmp(TokenValue.c_str(), word) == 0;
}

// Always throws, which is why callers have no return after it. TokenText shows the token as
// written, quotes or brackets included.
void TFilterParser::Expected(const char *what) const
{
    const std::string found = Token == etEnd ? std::string("nothing") : "'" + TokenText + "'";
    throw EDatabaseError(std::string(what) + " expected but " + found + " found");
}

// Reads the token that starts at position and returns the position after it. Blanks must already
// be skipped, as one would end in InvalidCharacter. PrevToken must still be the token before,
// since it decides how a minus is read.
std::size_t TFilterParser::ReadToken(std::size_t position)
{
    std::size_t p = position;
    TokenValue.clear();
    const char c = CharAt(p);
    if (!c) {
        Token = etEnd;
    } else if (c == '\'') {
        ++p;
        for (;;) {
            const char ch = CharAt(p);
            if (!ch)
                throw EDatabaseError("Unterminated string constant");
            // A doubled quote stands for one: at the first of the pair p steps to the second, and
            // a single quote is stored, so 'it''s' gives it's. A quote followed by anything else
            // ends the constant.
            if (ch == '\'') {
                if (CharAt(p + 1) != '\'') {
                    ++p;
                    break;
                }
                ++p;
            }
            TokenValue.push_back(ch);
            ++p;
        }
        TokenValue.resize(Utf8CutLength(TokenValue, MaxLiteralLength));
        Token = etLiteral;
    } else if (c == '[') {
        // The name runs to the next "]" with no escape, so it may hold blanks or match a keyword
        // but cannot contain "]" itself.
        const std::size_t close = Text.find(']', p + 1);
        if (close == std::string::npos)
            throw EDatabaseError("Unterminated field name");
        TokenValue = Text.substr(p + 1, close - p - 1);
        p = close + 1;
        Token = etName;
    } else if (IsAsciiLetter(c) || c == '_' ||
               (static_cast<unsigned char>(c) >= 0x81 && static_cast<unsigned char>(c) <= 0xFE)) {
        // Names go on over letters, digits, "_", ".", "[", "]" and, as the
        // system code page is UTF-8, over whole multi-byte characters.
        auto skipCharacter = [this](std::size_t at) {
            ++at;
            // Ends at the end of the text as well, since the zero CharAt gives there is not a
            // continuation byte.
            while (IsContinuationByte(static_cast<unsigned char>(CharAt(at))))
                ++at;
            return at;
        };
        p = skipCharacter(p);
        for (;;) {
            const char ch = CharAt(p);
            if (IsAsciiLetter(ch) || IsDigit(ch) || ch == '_' || ch == '.' || ch == '[' || ch == ']')
                ++p;
            else if (static_cast<unsigned char>(ch) >= 0xC2 && static_cast<unsigned char>(ch) <= 0xF4)
                p = skipCharacter(p);
            else
                break;
        }
        TokenValue = Text.substr(position, p - position);
        // LIKE and IN get tokens of their own because ParseComparison switches on Token; AND, OR,
        // NOT, TRUE and FALSE stay symbols and are tested with IsKeyword. The whole word is
        // compared, so "INDEX" remains a name.
        if (strcasecmp(TokenValue.c_str(), "LIKE") == 0)
            Token = etLIKE;
        else if (strcasecmp(TokenValue.c_str(), "IN") == 0)
            Token = etIN;
        else
            Token = etSymbol;
    } else if (IsDigit(c) || (c == '-' && PrevToken != etSymbol && PrevToken != etName && PrevToken != etNumber &&
                              PrevToken != etLiteral && PrevToken != etRParen)) {
        // A minus gets here only when the token before cannot end an operand: in "A = -1" it is
        // the number's sign, while in "A-1" or "2-1" it falls through to etSUB.
        ++p;
        for (;;) {
            // Collects generously and leaves judging to ParseNumber. A sign belongs to the number
            // only straight after the exponent letter, so "1E-5" is one token and "1-5" is three.
            const char ch = CharAt(p);
            if (IsDigit(ch) || ch == 'E' || ch == 'e' || ch == Settings.DecimalSeparator)
                ++p;
            else if ((ch == '+' || ch == '-') && (Text[p - 1] == 'E' || Text[p - 1] == 'e'))
                ++p;
            else
                break;
        }
        // With a decimal comma, "IN (1, 2)" would give the number "1,"; the blank after it shows
        // that the comma separates list elements, so it is handed back. "1,5" stays one number.
        if (Settings.DecimalSeparator == ',' && Text[p - 1] == ',' && CharAt(p) == ' ')
            --p;
        TokenValue = Text.substr(position, p - position);
        Token = etNumber;
    } else {
        ++p;
        switch (c) {
        case '-': Token = etSUB; break;
        case '+': Token = etADD; break;
        case '*': Token = etMUL; break;
        case '/': Token = etDIV; break;
        case ',': Token = etComma; break;
        case '(': Token = etLParen; break;
        case ')': Token = etRParen; break;
        case '=': Token = etEQ; break;
        case '<':
            Token = etLT;
            if (CharAt(p) == '=')
                Token = etLE, ++p;
            else if (CharAt(p) == '>')
                Token = etNE, ++p;
            break;
        case '>':
            Token = etGT;
            if (CharAt(p) == '=')
                Token = etGE, ++p;
            break;
        default:
            InvalidCharacter(position);
        }
    }
    // The spelling in the text, kept for messages, whereas TokenValue has lost quotes and
    // brackets.
    TokenText = Text.substr(position, p - position);
    return p;
}

// Repeated operators group to the left, and AND binds tighter: A OR B AND C becomes A OR (B AND
// C). Operands must be Boolean only if an OR is present; a lone operand of any type passes
// through, which parentheses, function arguments and IN elements rely on.
TExprNode *TFilterParser::ParseExpr()
{
    TExprNode *left = ParseAnd();
    while (IsKeyword("OR")) {
        NextToken();
        TExprNode *right = ParseAnd();
        if (left->DataType != ftBoolean || right->DataType != ftBoolean)
            TypeMismatch();
        left = Nodes.NewNode(nkOperator, ftBoolean, left, right, toOR, 1);
    }
    return left;
}

TExprNode *TFilterParser::ParseAnd()
{
    TExprNode *left = ParseNot();
    while (IsKeyword("AND")) {
        NextToken();
        TExprNode *right = ParseNot();
        if (left->DataType != ftBoolean || right->DataType != ftBoolean)
            TypeMismatch();
        left = Nodes.NewNode(nkOperator, ftBoolean, left, right, toAND, 1);
    }
    return left;
}

// NOT takes in a whole comparison, so NOT A = 1 means NOT (A = 1).
TExprNode *TFilterParser::ParseNot()
{
    if (!IsKeyword("NOT"))
        return ParseComparison();
    NextToken();
    TExprNode *operand = ParseComparison();
    if (operand->DataType != ftBoolean)
        TypeMismatch();
    return Nodes.NewNode(nkOperator, ftBoolean, operand, nullptr, toNOT, 1);
}

// Takes at most one comparison: in A = B = C the second "=" is left as the current token for the
// caller. Without an operator the left side is returned as it is.
TExprNode *TFilterParser::ParseComparison()
{
    TExprNode *left = ParseSum();
    std::uint8_t op = 0;
    switch (Token) {
    case etEQ: op = toEQ; break;
    case etNE: op = toNE; break;
    case etGT: op = toGT; break;
    case etLT: op = toLT; break;
    case etGE: op = toGE; break;
    case etLE: op = toLE; break;
    case etLIKE: op = toLIKE; break;
    case etIN: op = toIN; break;
    default: return left;
    }
    NextToken();
    if (op != toIN)
        return MakeComparison(op, left, ParseSum());

    if (Token != etLParen)
        Expected("'('");
    NextToken();
    if (Token == etRParen)
        throw EDatabaseError("IN predicate list may not be empty");
    // The tested value is the left operand and the list goes into Args, so right stays null.
    TExprNode *in = Nodes.NewNode(nkOperator, ftBoolean, left, nullptr, toIN, 1);
    for (;;) {
        TExprNode *element = ParseExpr();
        // Elements are held to the rules of "=", so each must suit the tested value on its own,
        // and a date given as text is converted here.
        CheckComparable(toEQ, left, element);
        in->Args.push_back(element);
        if (Token == etComma) {
            NextToken();
        } else if (Token == etRParen) {
            NextToken();
            return in;
        } else {
            Expected("')'");
        }
    }
}

TExprNode *TFilterParser::ParseSum()
{
    TExprNode *left = ParseProduct();
    while (Token == etADD || Token == etSUB) {
        // The operator is noted before NextToken, which replaces Token. The loop groups to the
        // left, so 10 - 3 - 2 is (10 - 3) - 2.
        const std::uint8_t op = Token == etADD ? toADD : toSUB;
        NextToken();
        left = MakeArithmetic(op, left, ParseProduct());
    }
    return left;
}

TExprNode *TFilterParser::ParseProduct()
{
    TExprNode *left = ParseOperand();
    while (Token == etMUL || Token == etDIV) {
        const std::uint8_t op = Token == etMUL ? toMUL : toDIV;
        NextToken();
        left = MakeArithmetic(op, left, ParseOperand());
    }
    return left;
}

TExprNode *TFilterParser::ParseOperand()
{
    TExprNode *node = nullptr;
    switch (Token) {
    case etSymbol:
        // A function name counts as a call only if "(" follows, blanks allowed, so a field named
        // like a function can still be used without brackets.
        if (IsFunctionName(TokenValue) && CharAt(SkipBlanks(Cursor)) == '(')
            return ParseFunction();
        // Tested before field names, so a field called True has to be written [True].
        if (IsKeyword("TRUE") || IsKeyword("FALSE")) {
            node = Nodes.NewNode(nkConstant, ftBoolean, nullptr, nullptr, 0, ValueSizeOf(ftBoolean));
            static_cast<unsigned char *>(node->Data)[0] = IsKeyword("TRUE") ? 1 : 0;
        } else {
            node = Nodes.NewFieldNode(TokenValue);
        }
        break;
    case etName:
        node = Nodes.NewFieldNode(TokenValue);
        break;
    case etNumber:
        // ParseNumber, ParseLiteral and ParseFunction move past their own tokens; going on to the
        // NextToken at the end would lose one.
        return ParseNumber();
    case etLiteral:
        return ParseLiteral();
    case etLParen:
        NextToken();
        // Precedence starts afresh inside the parentheses. They leave no node of their own, as the
        // tree's shape already records the grouping.
        node = ParseExpr();
        if (Token != etRParen)
            Expected("')'");
        break;
    default:
        Expected("Expression");
    }
    NextToken();
    return node;
}

TExprNode *TFilterParser::ParseFunction()
{
    TExprNode *call = Nodes.NewFunctionNode(TokenValue);
    // The name was used above, so this step reaches "(", which ParseOperand has already seen, and
    // the next one goes past it.
    NextToken();  // "("
    NextToken();
    if (Token == etRParen) {
        NextToken();
    } else {
        for (;;) {
            // After a comma another argument must follow: "F(A,)" ends in ParseOperand with an
            // error about a missing expression.
            call->Args.push_back(ParseExpr());
            if (Token == etComma) {
                NextToken();
            } else if (Token == etRParen) {
                NextToken();
                break;
            } else if (Token == etEnd) {
                Expected("')'");
            } else {
                Expected("')' or ','");
            }
        }
    }
    // Runs once the arguments are complete, because both their count and their types are checked.
    CheckFunction(call);
    return call;
}

TExprNode *TFilterParser::ParseNumber()
{
    const std::string &text = TokenValue;
    const char *first = text.data();
    const char *last = text.data() + text.size();
    std::int32_t integer = 0;
    TExprNode *node = nullptr;
    const auto intResult = std::from_chars(first, last, integer);
    // The whole text must be used up: "1.5" stops at the separator and 3000000000 overflows 32
    // bits, so both go on to be read as floating point.
    if (intResult.ec == std::errc() && intResult.ptr == last) {
        node = Nodes.NewNode(nkConstant, ftInteger, nullptr, nullptr, 0, ValueSizeOf(ftInteger));
        std::memcpy(node->Data, &integer, sizeof integer);
    } else {
        // from_chars knows only "." whatever the locale, so the user's separator is replaced in a
        // copy; the error message still shows the text as written.
        std::string standard = text;
        for (char &ch : standard)
            if (ch == Settings.DecimalSeparator)
                ch = '.';
        double value = 0;
        const auto floatResult =
            std::from_chars(standard.data(), standard.data() + standard.size(), value, std::chars_format::general);
        // Refuses a partial read such as "1.2.3", a value beyond double such as 1E400, and a "."
        // where another separator is in force.
        if (floatResult.ec != std::errc() || floatResult.ptr != standard.data() + standard.size() ||
            (Settings.DecimalSeparator != '.' && text.find('.') != std::string::npos))
            throw EConvertError("'" + text + "' is not a valid floating point value");
        node = Nodes.NewNode(nkConstant, ftFloat, nullptr, nullptr, 0, ValueSizeOf(ftFloat));
        std::memcpy(node->Data, &value, sizeof value);
    }
    // text refers to TokenValue, which reading a token clears, so moving on has to come last.
    NextToken();
    return node;
}

TExprNode *TFilterParser::ParseLiteral()
{
    TExprNode *node = Nodes.NewNode(nkConstant, ftString, nullptr, nullptr, 0, 0);
    node->SetText(TokenValue);
    const std::size_t star = TokenValue.find('*');
    // Byte offset of the first "*", or -1 without one: 'Smi*' gives 3, '*' gives 0 and 'Smith'
    // gives -1.
    node->PartialLength = star == std::string::npos ? -1 : static_cast<std::int32_t>(star);
    NextToken();
    return node;
}

// Tests without changing the node. Only constants qualify, so a text field compared with a date is
// a type mismatch whatever its records hold.
bool TFilterParser::IsDateTimeConstant(const TExprNode *node) const
{
    if (node->Kind != nkConstant || !IsTextType(node->DataType))
        return false;
    double value = 0;
    return DateTimeReader.ReadDateTime(node->TextData(), value) ||
           DateTimeReader.LocaleDateTime(node->TextData(), value);
}

// The form of the trimmed text picks the type: a blank inside means DateTime, otherwise ":" means
// Time, otherwise Date. So "13:30" becomes a Time, but "1:30 PM" a DateTime of 48600000 with no
// day part. The filter's own reader goes first, so its month/day/year wins over the locale's order
// wherever it accepts the text.
void TFilterParser::ConvertToDateTime(TExprNode *node) const
{
    const std::string text = TrimmedText(node->TextData());
    TFieldType type = ftDate;
    std::int32_t integer = 0;
    double real = 0;
    if (text.find(' ') != std::string::npos) {
        type = ftDateTime;
        if (!DateTimeReader.ReadDateTime(text, real) && !DateTimeReader.LocaleDateTime(text, real))
            throw EConvertError("'" + text + "' is not a valid date and time");
    } else if (text.find(':') != std::string::npos) {
        type = ftTime;
        if (!DateTimeReader.ReadTime(text, integer) && !DateTimeReader.LocaleTime(text, integer))
            throw EConvertError("'" + text + "' is not a valid time");
    } else if (!DateTimeReader.ReadDate(text, integer) && !DateTimeReader.LocaleDate(text, integer)) {
        throw EConvertError("'" + text + "' is not a valid date");
    }
    // text is a copy, so the node's own text can be given up before the value's storage is set up.
    node->SetDataSize(0);
    node->SetDataSize(ValueSizeOf(type));
    node->DataType = type;
    // The offset of "*" referred to the text that has just been replaced.
    node->PartialLength = -1;
    // DateTime is stored as a double, Date and Time as 32-bit integers; the copied size must agree
    // with the type set above.
    if (type == ftDateTime)
        std::memcpy(node->Data, &real, sizeof real);
    else
        std::memcpy(node->Data, &integer, sizeof integer);
}

// Returns if the two may be compared and throws otherwise; the left type picks the rule. It may
// rewrite either node, so a type read before the call can be out of date afterwards.
void TFilterParser::CheckComparable(std::uint8_t op, TExprNode *left, TExprNode *right)
{
    const TFieldType lt = left->DataType;
    const TFieldType rt = right->DataType;
    if (IsNumericType(lt)) {
        if (!IsNumericType(rt))
            TypeMismatch();
    } else if (IsDateTimeType(lt)) {
        if (!IsDateTimeType(rt)) {
            if (!IsDateTimeConstant(right))
                TypeMismatch();
            ConvertToDateTime(right);
        }
    } else if (IsTextType(lt)) {
        if (!IsTextType(rt)) {
            // The mirror case, '12/31/2023' = DateField: here the constant on the left is
            // converted.
            if (!IsDateTimeType(rt) || !IsDateTimeConstant(left))
                TypeMismatch();
            ConvertToDateTime(left);
        }
    } else if (lt == ftBoolean) {
        // Booleans have no order, so only "=" and "<>" are allowed; IN passes toEQ and is
        // therefore accepted.
        if (rt != ftBoolean || (op != toEQ && op != toNE))
            TypeMismatch();
    } else {
        TypeMismatch();
    }
}

TExprNode *TFilterParser::MakeComparison(std::uint8_t op, TExprNode *left, TExprNode *right)
{
    // LIKE works on text alone, so a constant that looks like a date is not converted for it.
    if (op == toLIKE) {
        if (!IsTextType(left->DataType) || !IsTextType(right->DataType))
            TypeMismatch();
    } else {
        CheckComparable(op, left, right);
    }
    return Nodes.NewNode(nkOperator, ftBoolean, left, right, op, 1);
}

// The left type picks the rule, so operand order matters: a date plus a number is accepted, a
// number plus a date is not.
TExprNode *TFilterParser::MakeArithmetic(std::uint8_t op, TExprNode *left, TExprNode *right)
{
    const TFieldType lt = left->DataType;
    TFieldType result = ftUnknown;
    if (IsNumericType(lt)) {
        const TFieldType rt = right->DataType;
        if (!IsNumericType(rt))
            TypeMismatch();
        if (op == toDIV) {
            // Division gives a float even for two integers.
            result = ftFloat;
        } else {
            // The higher rank wins, so Integer + Float is Float and Float + Currency is Currency.
            // Smallint and Word are widened to Integer, also when combined with each other.
            result = NumericRank(rt) > NumericRank(lt) ? rt : lt;
            if (result == ftSmallint || result == ftWord)
                result = ftInteger;
        }
    } else if (IsTextType(lt)) {
        if (op == toADD && IsTextType(right->DataType)) {
            // Text plus text joins the two. Text minus a date is accepted only if the text is a
            // constant that reads as a date or time.
            result = ftString;
        } else if (op == toSUB && IsDateTimeType(right->DataType) && IsDateTimeConstant(left)) {
            ConvertToDateTime(left);
            result = ftFloat;
        } else {
            TypeMismatch();
        }
    } else if (IsDateTimeType(lt)) {
        if (op == toSUB) {
            if (IsDateTimeConstant(right))
                ConvertToDateTime(right);
            // Read after the conversion, which changes the node's type: for a Date field minus
            // '1/1/2024' rt is ftDate and the result an integer, while minus '13:30' it is ftTime
            // and the result a float.
            const TFieldType rt = right->DataType;
            if (lt == ftDate && (rt == ftDate || IsNumericType(rt)))
                result = ftInteger;
            else if (lt == ftTime && (rt == ftTime || IsNumericType(rt)))
                result = ftInteger;
            else if (IsDateTimeType(rt) || IsNumericType(rt))
                result = ftFloat;
            else
                TypeMismatch();
        } else if (op == toADD && IsNumericType(right->DataType)) {
            result = lt;
        } else {
            TypeMismatch();
        }
    } else {
        TypeMismatch();
    }
    return Nodes.NewNode(nkOperator, result, left, right, op, ValueSizeOf(result));
}

// Checks argument count and types and sets the call's result type. Integer and DateTime results
// also get their fixed storage here; for text results only the type is set.
void TFilterParser::CheckFunction(TExprNode *call)
{
    const std::vector<TExprNode *> &args = call->Args;
    auto oneArgumentOf = [&args](auto accepts) {
        if (args.size() != 1 || !accepts(args[0]->DataType))
            TypeMismatch();
    };
    auto isIntegerLiteral = [](const TExprNode *node) {
        return node->Kind == nkConstant && IsIntegerType(node->DataType);
    };
    switch (call->FunctionIndex) {
    case fnUpper: case fnLower: case fnTrim: case fnTrimLeft: case fnTrimRight:
        oneArgumentOf([](TFieldType t) { return IsTextType(t); });
        call->DataType = ftString;
        break;
    case fnSubstring:
        // The second and third arguments must be integer constants; a field or a sum is refused
        // even if its type is integer.
        if (args.size() != 3 || !IsTextType(args[0]->DataType) || !isIntegerLiteral(args[1]) ||
            !isIntegerLiteral(args[2]))
            TypeMismatch();
        call->DataType = ftString;
        break;
    case fnYear: case fnMonth: case fnDay:
        // Text constants are not converted for function arguments, so Year('1/1/2024') is a type
        // mismatch.
        oneArgumentOf([](TFieldType t) { return t == ftDate || t == ftDateTime; });
        call->DataType = ftInteger;
        call->SetDataSize(ValueSizeOf(ftInteger));
        break;
    case fnHour: case fnMinute: case fnSecond:
        oneArgumentOf([](TFieldType t) { return t == ftTime || t == ftDateTime; });
        call->DataType = ftInteger;
        call->SetDataSize(ValueSizeOf(ftInteger));
        break;
    case fnGetDate: {
        if (!args.empty())
            TypeMismatch();
        // The clock is read once, while parsing, and the call turns into a constant, so all
        // records are compared with the same moment.
        const double now = LocalDateTimeNow();
        call->Kind = nkConstant;
        call->DataType = ftDateTime;
        call->SetDataSize(ValueSizeOf(ftDateTime));
        std::memcpy(call->Data, &now, sizeof now);
        break;
    }
    default:
        TypeMismatch();
    }
}

}  // namespace storage
