// The parser of filter texts such as [Name] LIKE 'A%' AND YEAR([Created]) >= 2010.
//
// Grammar, loosest first (each binary level left-associative, one comparison
// per level): expression = and-term {OR and-term}; and-term = not-term
// {AND not-term}; not-term = [NOT] comparison; comparison = sum [(= | <> | >
// | < | >= | <= | LIKE) sum | IN "(" expression {"," expression} ")"]; sum =
// product {(+ | -) product}; product = operand {(* | /) operand}; operand =
// function call, TRUE, FALSE, field ([Name] or Name), number, 'text',
// "(" expression ")". Functions: UPPER, LOWER, SUBSTRING, TRIM, TRIMLEFT,
// TRIMRIGHT, YEAR, MONTH, DAY, HOUR, MINUTE, SECOND, GETDATE.
//
// Field names are resolved and types checked while parsing, so evaluating a
// record needs no lookup. Errors are EDatabaseError with the filter messages,
// or EConvertError for a number or date text that does not convert.
// GETDATE is fixed at the moment of parsing.
#pragma once

#include "storage/expr_parser_base.h"
#include "storage/filter_data_source.h"
#include "storage/filter_date_time_reader.h"
#include "storage/filter_format_settings.h"

namespace storage {

class TFilterParser : public TExprParserBase {
public:
    explicit TFilterParser(TFilterDataSource &dataSet,
                           const TFilterFormatSettings &settings = TFilterFormatSettings::FromUserLocale());

    TFilterDataSource &DataSet;

    // TExprNodeHost
    int GetFieldIndex(const std::string &name) override;
    TFieldType GetFieldDataType(int fieldIndex) override;
    TFieldType GetFuncResultType(const std::string &name) override;
    const void *GetFieldData(int fieldIndex) override;
    std::string GetFieldBlobText(int fieldIndex) override;

protected:
    std::size_t ReadToken(std::size_t position) override;
    TExprNode *ParseExpr() override;
    bool IsFunctionName(const std::string &name) override;

private:
    TExprNode *ParseAnd();
    TExprNode *ParseNot();
    TExprNode *ParseComparison();
    TExprNode *ParseSum();
    TExprNode *ParseProduct();
    TExprNode *ParseOperand();
    TExprNode *ParseFunction();
    TExprNode *ParseNumber();
    TExprNode *ParseLiteral();

    bool IsKeyword(const char *word) const;
    [[noreturn]] void Expected(const char *what) const;

    TExprNode *MakeComparison(std::uint8_t op, TExprNode *left, TExprNode *right);
    TExprNode *MakeArithmetic(std::uint8_t op, TExprNode *left, TExprNode *right);
    void CheckComparable(std::uint8_t op, TExprNode *left, TExprNode *right);
    void CheckFunction(TExprNode *call);

    bool IsDateTimeConstant(const TExprNode *node) const;
    void ConvertToDateTime(TExprNode *node) const;

    TFilterFormatSettings Settings;
    TFilterDateTimeReader DateTimeReader;
};

}  // namespace storage
