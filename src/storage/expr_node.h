// One node of an expression tree: a field operand, a constant, a function call
// or an operator, with its value buffer. Nodes are made and owned by a
// TExprNodes list; Left, Right and Args refer to nodes of the same list.
//
// Evaluate computes the node from its operands, which it evaluates first.
// Operand types have been checked when the tree was built, so evaluation
// relies on them and fails only on a division by zero (EZeroDivide).
//
// Data points at the value in the representation of DataType (see
// expr_node_types.h). When DataSize is above 0 the node owns a zero-filled
// buffer of that size and Data points at it; with DataSize 0, Data may point
// into a record buffer or a caller's buffer.
//
// Key comparisons of the table layer use CompareValues directly or build
// two constants and an operator node as described with TExprNodes.
#pragma once

#include "storage/expr_node_types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace storage {

class TExprNodes;

class TExprNode {
public:
    std::unique_ptr<TExprNode> Next;  // the owner's list of all nodes
    std::uint8_t Kind = nkConstant;
    std::uint8_t Operator = 0;
    std::uint8_t FunctionIndex = fnNone;
    std::string Name;
    void *Data = nullptr;
    std::int32_t DataSize = 0;
    TExprNode *Left = nullptr;
    TExprNode *Right = nullptr;
    TFieldType DataType = ftUnknown;
    std::vector<TExprNode *> Args;  // empty for a call with empty parentheses
    bool IsBlob = false;
    std::int32_t FieldIndex = -1;
    std::string BlobText;
    // Text constants: characters (bytes) before the first "*", or -1.
    std::int32_t PartialLength = -1;

    explicit TExprNode(TExprNodes *owner) : Owner(owner) {}
    TExprNode(const TExprNode &) = delete;
    TExprNode &operator=(const TExprNode &) = delete;

    // Nothing when Size equals DataSize; Size <= 0 releases the buffer;
    // otherwise the buffer is allocated zero-filled or resized keeping its
    // leading bytes, and Data points at it.
    void SetDataSize(std::int32_t size);
    void Evaluate(TFilterOptions options);
    bool AsBoolean() const;

    // Makes the node a text value holding text (an owned, zero-terminated copy).
    void SetText(const std::string &text);
    const char *TextData() const;

    // Three-way comparison of two values as "=", "<" and ">" compare them:
    // 0 equal, -1 left before right, +1 otherwise. Text with text follows the
    // user's collation; right's PartialLength limits the compared characters
    // unless foNoPartialCompare is set.
    static int CompareValues(const TExprNode &left, const TExprNode &right, TFilterOptions options);

private:
    void EvaluateField();
    void EvaluateFunction();
    void EvaluateOperator(TFilterOptions options);
    void EvaluateArithmetic();
    void SetBoolean(bool value);

    TExprNodes *Owner;
    std::vector<char> Buffer;
};

}  // namespace storage
