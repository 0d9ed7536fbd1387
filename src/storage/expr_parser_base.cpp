#include "storage/expr_parser_base.h"

#include "storage/algo/database_error.h"

namespace storage {

bool TExprParserBase::IsFunctionName(const std::string &)
{
    return false;
}

void TExprParserBase::CheckEnd()
{
    if (Token != etEnd)
        throw EDatabaseError("Filter expression incorrectly terminated");
}

void TExprParserBase::Parse(const std::string &text)
{
    Nodes.Clear();
    Text = text;
    Cursor = 0;
    Token = etEnd;
    PrevToken = etEnd;
    NextToken();
    TExprNode *root = ParseExpr();
    CheckEnd();
    // A record passes a filter by a Boolean value only; any other whole
    // expression is refused rather than judged by the first byte of its value.
    if (root->DataType != ftBoolean)
        throw EDatabaseError("Type mismatch in expression");
    Nodes.Root = root;
}

bool TExprParserBase::Evaluate(TFilterOptions options)
{
    Options = options;
    if (!Nodes.Root)
        return false;
    Nodes.Root->Evaluate(options);
    return Nodes.Root->AsBoolean();
}

}  // namespace storage
