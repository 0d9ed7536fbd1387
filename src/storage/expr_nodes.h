// The list that owns every node of one expression tree, most recent first,
// and the tree's root. Clear and the destructor free all nodes.
//
// Key comparison by the table layer, as the format's index order is defined:
//   TExprNodes nodes(nullptr);
//   TExprNode *a = nodes.NewNode(nkConstant, type, nullptr, nullptr, 0, 0);
//   TExprNode *b = nodes.NewNode(nkConstant, type, nullptr, nullptr, 0, 0);
//   a->Data = key; b->Data = stored;            // not owned (DataSize 0)
//   TExprNode *op = nodes.NewNode(nkOperator, ftBoolean, a, b, toEQ, 1);
//   op->Evaluate(options);                      // then toLT for less/greater
// TExprNode::CompareValues gives the same answer in one call.
#pragma once

#include "storage/expr_node.h"

#include <memory>
#include <string>

namespace storage {

class TExprNodeHost;

class TExprNodes {
public:
    explicit TExprNodes(TExprNodeHost *parser) : Parser(parser) {}
    ~TExprNodes();
    TExprNodes(const TExprNodes &) = delete;
    TExprNodes &operator=(const TExprNodes &) = delete;

    void Clear();

    TExprNode *NewNode(std::uint8_t kind, TFieldType dataType, TExprNode *left, TExprNode *right,
                       std::uint8_t op, std::int32_t dataSize);
    // A function call: FunctionIndex from the name (without regard to case),
    // DataType the parser's preliminary result type.
    TExprNode *NewFunctionNode(const std::string &name);
    // A field operand: DataType, IsBlob and FieldIndex from the data set's
    // field of that name.
    TExprNode *NewFieldNode(const std::string &name);

    TExprNodeHost *Parser;
    TExprNode *First() const { return Head.get(); }
    TExprNode *Root = nullptr;

private:
    std::unique_ptr<TExprNode> Head;
};

// 1 to 13 for the thirteen function names (without regard to case), else 0.
std::uint8_t FunctionIndexOf(const std::string &name);

}  // namespace storage
