/*
 * Builds the nodes of an expression tree and owns them in one singly linked list, apart from the
 * tree's own shape. Left, Right and Root are plain pointers into that list, so they stay usable
 * only until Clear. Field and function nodes take their types from the parser when there is one.
 */
#include "storage/expr_nodes.h"

#include "storage/expr_node_host.h"

#include <array>
#include <strings.h>

namespace storage {

std::uint8_t FunctionIndexOf(const std::string &name)
{
    static const std::array<const char *, 13> names = {"UPPER", "LOWER", "SUBSTRING", "TRIM", "TRIMLEFT",
                                                       "TRIMRIGHT", "YEAR", "MONTH", "DAY", "HOUR",
                                                       "MINUTE", "SECOND", "GETDATE"};
    // The table's order must follow the fn constants: "year" matches at position 6 and gives 7,
    // which is fnYear.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (strcasecmp(name.c_str(), names[i]) == 0)
            return static_cast<std::uint8_t>(i + 1);
    return fnNone;
}

TExprNodes::~TExprNodes()
{
    Clear();
}

void TExprNodes::Clear()
{
    // Unlinked one by one, so a long list never recurses through Next.
    while (Head) {
        // Detaching the rest first means the assignment below destroys a single node.
        std::unique_ptr<TExprNode> next = std::move(Head->Next);
        Head = std::move(next);
    }
    Root = nullptr;
}

TExprNode *TExprNodes::NewNode(std::uint8_t kind, TFieldType dataType, TExprNode *left, TExprNode *right,
                               std::uint8_t op, std::int32_t dataSize)
{
    auto node = std::make_unique<TExprNode>(this);
    node->Kind = kind;
    node->DataType = dataType;
    node->Left = left;
    node->Right = right;
    node->Operator = op;
    node->SetDataSize(dataSize);
    node->Next = std::move(Head);
    Head = std::move(node);
    return Head.get();
}

TExprNode *TExprNodes::NewFunctionNode(const std::string &name)
{
    const TFieldType type = Parser ? Parser->GetFuncResultType(name) : ftUnknown;
    TExprNode *node = NewNode(nkFunction, type, nullptr, nullptr, 0, 0);
    node->Name = name;
    node->FunctionIndex = FunctionIndexOf(name);
    return node;
}

TExprNode *TExprNodes::NewFieldNode(const std::string &name)
{
    // Without a parser the node is still made, with index -1 and type ftUnknown.
    const int index = Parser ? Parser->GetFieldIndex(name) : -1;
    const TFieldType type = Parser ? Parser->GetFieldDataType(index) : ftUnknown;
    TExprNode *node = NewNode(nkField, type, nullptr, nullptr, 0, 0);
    node->Name = name;
    node->FieldIndex = index;
    node->IsBlob = IsBlobLikeType(type);
    return node;
}

}  // namespace storage
