// The parser half that owns the expression tree: Parse builds the tree of a
// text (resolving fields and checking types, so every error in the text is
// raised here; the whole expression must be Boolean), Evaluate computes it
// for the record at hand. After a failed
// Parse the tree is incomplete and the next Parse clears it.
// A parser belongs to one thread and one data set.
#pragma once

#include "storage/expr_node_host.h"
#include "storage/expr_nodes.h"
#include "storage/syntax_parser_base.h"

namespace storage {

class TExprParserBase : public TSyntaxParserBase, public TExprNodeHost {
public:
    TExprParserBase() : Nodes(this) {}

    void Parse(const std::string &text);
    // True when the first byte of the root's value is not 0.
    bool Evaluate(TFilterOptions options);

    TExprNodes Nodes;
    TFilterOptions Options = 0;

protected:
    virtual TExprNode *ParseExpr() = 0;
    virtual bool IsFunctionName(const std::string &name);
    // "Filter expression incorrectly terminated" when a token is left.
    virtual void CheckEnd();
};

}  // namespace storage
