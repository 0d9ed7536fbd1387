/*
 * Works out node positions by recursion: a NodePath call builds its parent's path first and
 * appends its own index, so a window's path climbs through program, schedule and content to the
 * region without a parent, which gives {0}. A missing link yields {-1}, and indexes appended to it
 * leave that leading -1 in place.
 */
#include "workspace/tree/tree_node_path.h"

#include "model/region_item.h"

namespace workspace {

namespace {

const TNodePath kNoNode{-1};

}  // namespace

int ChildRegionNodeIndex(int modelIndex)
{
    return modelIndex < 0 ? -1 : modelIndex + 1;
}

int MoveInsertBefore(int curIndex, int newIndex, int modelCount)
{
    // Moving 0 to 1 among 3 goes in front of old sibling 2, as the moved node still counts; moving
    // 1 to 2 gives 3, hence -1.
    const int before = curIndex < newIndex ? newIndex + 1 : newIndex;
    return before < modelCount ? before : -1;
}

QChar WindowLetter(int index)
{
    return QChar(u'A' + index);
}

TNodePath NodePath(const model::TRegionItem &region)
{
    const model::TRegionItem *parent = region.Parent();
    if (!parent)
        return TNodePath{0};
    return NodePath(*parent) << ChildRegionNodeIndex(parent->IndexOfChild(&region));
}

TNodePath NodePath(const model::TContentItem &content)
{
    if (!content.Region())
        return kNoNode;
    return NodePath(*content.Region()) << 0;
}

TNodePath NodePath(const model::TScriptItem &script)
{
    const model::TContentItem *content = script.Content();
    if (!content)
        return kNoNode;
    return NodePath(*content) << content->IndexOfScript(&script);
}

TNodePath NodePath(const model::TProgramItem &program)
{
    const model::TScriptItem *script = program.Script();
    if (!script)
        return kNoNode;
    return NodePath(*script) << script->IndexOfProgram(&program);
}

TNodePath NodePath(const model::TWindowItem &window)
{
    const model::TProgramItem *program = window.Program();
    if (!program)
        return kNoNode;
    return NodePath(*program) << program->IndexOfWindow(&window);
}

}  // namespace workspace
