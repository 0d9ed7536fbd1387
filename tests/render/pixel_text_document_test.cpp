/*
 * Checks the styled text document as a tree of blocks: reading and writing its XML, inheriting
 * attributes, editing ranges and comparing positions. The tests load a small tree, point positions
 * at its leaves, apply an edit and compare the saved XML or the leaf texts with the exact result.
 * Edits split, merge and free leaves, so much of the checking concerns where positions end up
 * afterwards. A recorder on the change callback shows which operations notify the editor and with
 * what kind.
 */
#include "render/pixel_text_document.h"

#include <gtest/gtest.h>

#include "render/pixel_text_errors.h"
#include "render/pixel_text_position.h"

using namespace render;

namespace {

// A position in a leaf, as the editor would hold it.
TPixelTextPosition At(TPixelTextBlock *leaf, int index)
{
    TPixelTextPosition position;
    // The block has to be set before the index, because SetBlock resets the index to 0 when the
    // leaf changes.
    position.SetBlock(leaf);
    position.Index = index;
    return position;
}

// Collects the kind of every notification: the tests expect 1 when the whole content is replaced
// by loading or plain text, and 0 for an edit. The callback captures this object's address, so the
// recorder must stay in place while the document can still change.
struct Recorder {
    std::vector<int> kinds;
    void Attach(TPixelTextDocument &document)
    {
        document.OnChange = [this](TPixelTextDocument *, int kind) { kinds.push_back(kind); };
    }
};

std::vector<QString> LeafTexts(const TPixelTextDocument &document)
{
    std::vector<QString> texts;
    // Looks at direct children alone, which is enough after an edit because editing flattens the
    // tree to one level. A root that holds the text itself yields an empty list.
    const TPixelTextBlock &root = document.Root();
    for (int i = 0; i < root.ChildCount(); ++i)
        texts.push_back(root.Child(i)->Text);
    return texts;
}

}  // namespace

TEST(PixelTextDocumentXmlTest, WritesTheDocumentElementTreeExactly)
{
    TPixelTextDocument document;
    TPixelTextBlock &root = document.Root();
    root.SetOwnAttribute(pakFontName, "arial");
    root.SetOwnAttribute(pakFontSize, 12);
    root.AddChild()->Text = QStringLiteral("Hello\r");
    TPixelTextBlock *world = root.AddChild();
    world->Text = QStringLiteral("World");
    // Colour is set before bold, yet bold is expected first in the XML: the attributes are written
    // in a fixed order and not in the order they were set. A carriage return is written as #D.
    world->SetOwnAttribute(pakFontColor, 255);
    world->SetOwnAttribute(pakFontBold, true);
    world->SetOwnAttribute(pakTextAlign, 2);
    EXPECT_EQ(document.SaveToString(),
              QByteArray("<block fontname=\"arial\" fontsize=\"12\" text=\"\"><block text=\"Hello#D\"/>"
                         "<block fontbold=\"true\" fontcolor=\"255\" textalign=\"2\" text=\"World\"/></block>"));
}

TEST(PixelTextDocumentXmlTest, ReadsAnyDepthAndWritesItBackUnchanged)
{
    // The root's own text is kept for saving but left out of the plain text, because a block with
    // children shows only theirs. Loading does not flatten the tree, otherwise the nested blocks
    // could not be written back unchanged.
    const QByteArray stored =
        "<block fontname=\"Tahoma\" fontsize=\"14\" text=\"inner &amp; unseen\">"
        "<block fontcolor=\"16711680\" text=\"\"><block fontbold=\"false\" text=\"a&lt;b\"/>"
        "<block textalign=\"1\" text=\"x##y#D\"/></block><block text=\"\xc3\xa9t\xc3\xa9\"/></block>";
    TPixelTextDocument document;
    Recorder recorder;
    recorder.Attach(document);
    document.LoadFromString(stored);
    EXPECT_EQ(recorder.kinds, std::vector<int>{1});
    EXPECT_EQ(document.SaveToString(), stored);
    EXPECT_EQ(document.GetPlainText(), QString::fromUtf8("a<bx#y\r\xc3\xa9t\xc3\xa9"));
    // Font name and size come from the root two levels up, the colour from the parent, and the
    // alignment from the block itself.
    const TPixelTextBlock &nested = *document.Root().Child(0)->Child(1);
    EXPECT_EQ(nested.GetFontName(), "Tahoma");
    EXPECT_EQ(nested.GetFontSize(), 14);
    EXPECT_EQ(nested.GetFontColor(), 16711680);
    EXPECT_EQ(nested.GetTextAlign(), 1);
}

TEST(PixelTextDocumentXmlTest, DecodesEscapesAndDropsBrokenOnes)
{
    TPixelTextDocument document;
    // Exactly one character after # belongs to the escape, so #Dc is a carriage return followed by
    // c. The unknown #x disappears with its letter, as does a lone # at the end. The element name
    // is ignored on reading and becomes block on writing.
    document.LoadFromString("<anyname text=\"a##b#Dc#x\"/>");
    EXPECT_EQ(document.Root().Text, QStringLiteral("a#b\rc"));
    EXPECT_EQ(document.SaveToString(), QByteArray("<block text=\"a##b#Dc\"/>"));
    document.LoadFromString("<block text=\"end#\"/>");
    EXPECT_EQ(document.Root().Text, QStringLiteral("end"));
}

TEST(PixelTextDocumentXmlTest, TabsAndNewlinesSurviveTheXml)
{
    TPixelTextDocument document;
    // XML parsers turn raw tabs and line breaks inside attribute values into spaces, so this round
    // trip succeeds only if they are written in escaped form.
    document.SetPlainText(QStringLiteral("a\tb\nc\r\"<&>"));
    TPixelTextDocument copy;
    copy.LoadFromString(document.SaveToString());
    EXPECT_EQ(copy.GetPlainText(), QStringLiteral("a\tb\nc\r\"<&>"));
}

TEST(PixelTextDocumentXmlTest, ReadsBooleansInEitherFormAndCase)
{
    TPixelTextDocument document;
    for (const char *text : {"true", "True", "TRUE", "1", "-1"}) {
        document.LoadFromString(QByteArray("<block fontbold=\"") + text + "\" text=\"\"/>");
        EXPECT_TRUE(document.Root().GetFontBold()) << text;
    }
    document.LoadFromString("<block fontbold=\"False\" text=\"\"/>");
    EXPECT_FALSE(document.Root().GetFontBold());
}

TEST(PixelTextDocumentXmlTest, MalformedXmlLeavesTheDocumentUnchanged)
{
    TPixelTextDocument document;
    document.LoadFromString("<block text=\"kept\"/>");
    Recorder recorder;
    recorder.Attach(document);
    // Malformed XML has to be detected before the old tree is given up. This differs from a value
    // that does not convert, which is met after the replacement has begun.
    EXPECT_THROW(document.LoadFromString("<block text=\"x\">"), EPixelTextXmlError);
    EXPECT_THROW(document.LoadFromString(""), EPixelTextXmlError);
    EXPECT_EQ(document.Root().Text, QStringLiteral("kept"));
    EXPECT_TRUE(recorder.kinds.empty());
}

TEST(PixelTextDocumentXmlTest, ValueThatDoesNotConvertRaisesWithTheTreeReadSoFar)
{
    TPixelTextDocument document;
    try {
        document.LoadFromString(
            "<block fontsize=\"12\" text=\"\"><block text=\"first\"/><block fontsize=\"big\" text=\"x\"/></block>");
        FAIL();
    } catch (const EPixelTextConvertError &e) {
        EXPECT_STREQ(e.what(), "'big' is not a valid integer value");
    }
    // The old content is gone and the first child stays, while the block with the bad value is not
    // in the tree.
    ASSERT_EQ(document.Root().ChildCount(), 1);
    EXPECT_EQ(document.Root().Child(0)->Text, QStringLiteral("first"));
    EXPECT_THROW(document.LoadFromString("<block fontbold=\"maybe\" text=\"\"/>"), EPixelTextConvertError);
}

TEST(PixelTextDocumentTest, RootWithoutAttributesHasTheDefaults)
{
    TPixelTextDocument document;
    const TPixelTextBlock &root = document.Root();
    EXPECT_EQ(root.GetFontName(), "arial");
    EXPECT_EQ(root.GetFontSize(), 9);
    EXPECT_FALSE(root.GetFontBold());
    EXPECT_EQ(root.GetFontColor(), 0xFFFFFF);
    EXPECT_EQ(root.GetTextAlign(), 0);
    // Defaults are answered by the getters and never stored, so they do not turn up in the XML.
    EXPECT_EQ(document.SaveToString(), QByteArray("<block text=\"\"/>"));
}

TEST(PixelTextDocumentTest, ColourOnARangeSplitsThenMergesAlikeNeighbours)
{
    TPixelTextDocument document;
    document.SetPlainText("abcd");
    Recorder recorder;
    recorder.Attach(document);
    TPixelTextPosition a = At(&document.Root(), 1);
    TPixelTextPosition b = At(&document.Root(), 3);
    // The later position is passed first on purpose: the document puts the two in order itself.
    // The root is still a leaf here and has to hand its text over to three new children.
    document.SetAttribute(&b, &a, pakFontColor, 255);
    ASSERT_EQ(LeafTexts(document), (std::vector<QString>{"a", "bc", "d"}));
    EXPECT_EQ(document.Root().Child(1)->GetFontColor(), 255);
    EXPECT_FALSE(document.Root().Child(0)->HasAttribute(pakFontColor));

    TPixelTextPosition c = At(document.Root().Child(0), 0);
    TPixelTextPosition d = At(document.Root().Child(0), 1);
    // Now "a" has the same attributes as "bc" beside it, so the two are joined into "abc", while
    // the uncoloured "d" stays separate.
    document.SetAttribute(&c, &d, pakFontColor, 255);
    EXPECT_EQ(LeafTexts(document), (std::vector<QString>{"abc", "d"}));
    EXPECT_EQ(document.Root().Child(0)->GetFontColor(), 255);
    // One notification per call, however many leaves were split or merged.
    EXPECT_EQ(recorder.kinds, (std::vector<int>{0, 0}));
    EXPECT_EQ(document.SaveToString(),
              QByteArray("<block text=\"\"><block fontcolor=\"255\" text=\"abc\"/><block text=\"d\"/></block>"));
}

TEST(PixelTextDocumentTest, PositionsOnASplitLeafMoveToThePartHoldingTheirCharacter)
{
    TPixelTextDocument document;
    document.LoadFromString("<block text=\"\"><block text=\"abcd\"/><block fontsize=\"14\" text=\"ef\"/></block>");
    TPixelTextPosition a = At(document.Root().Child(0), 1);
    TPixelTextPosition b = At(document.Root().Child(0), 3);
    document.SetAttribute(&a, &b, pakFontColor, 255);
    ASSERT_EQ(LeafTexts(document), (std::vector<QString>{"a", "bc", "d", "ef"}));
    // A position on a seam stays with the character before it: index 1 remains at the end of "a"
    // and does not move to the start of "bc". Index 3 lies in the second part, which begins at 1,
    // so it becomes 3 - 1 = 2.
    EXPECT_EQ(a.GetBlock(), document.Root().Child(0));
    EXPECT_EQ(a.Index, 1);
    EXPECT_EQ(b.GetBlock(), document.Root().Child(1));
    EXPECT_EQ(b.Index, 2);
    EXPECT_EQ(a.Path().front(), &document.Root());
    EXPECT_EQ(document.GetRangeText(a, b), "bc");
}

TEST(PixelTextDocumentTest, RangeAcrossLeavesStylesEveryPartOfIt)
{
    TPixelTextDocument document;
    // The different font sizes keep neighbours from being merged, so each part of the split stays
    // visible. The outer leaves are cut at index 1 and the middle one is styled whole.
    document.LoadFromString("<block text=\"\"><block fontsize=\"12\" text=\"ab\"/><block fontsize=\"14\" text=\"cd\"/>"
                            "<block fontsize=\"16\" text=\"ef\"/></block>");
    TPixelTextPosition a = At(document.Root().Child(0), 1);
    TPixelTextPosition b = At(document.Root().Child(2), 1);
    document.SetAttribute(&a, &b, pakFontBold, true);
    EXPECT_EQ(document.SaveToString(),
              QByteArray("<block text=\"\"><block fontsize=\"12\" text=\"a\"/>"
                         "<block fontsize=\"12\" fontbold=\"true\" text=\"b\"/>"
                         "<block fontsize=\"14\" fontbold=\"true\" text=\"cd\"/>"
                         "<block fontsize=\"16\" fontbold=\"true\" text=\"e\"/>"
                         "<block fontsize=\"16\" text=\"f\"/></block>"));
    EXPECT_EQ(document.GetPlainText(), "abcdef");
}

TEST(PixelTextDocumentTest, AttributeOnTheWholeDocumentClearsEveryOtherValue)
{
    TPixelTextDocument document;
    document.LoadFromString("<block textalign=\"2\" text=\"\"><block textalign=\"1\" text=\"a\"/>"
                            "<block fontsize=\"14\" text=\"b\"/></block>");
    // Two null positions mean the whole document. The value goes to the root and is removed from
    // the children, even from the one that already had the value 1, while other attributes stay.
    document.SetAttribute(nullptr, nullptr, pakTextAlign, 1);
    EXPECT_EQ(document.SaveToString(), QByteArray("<block textalign=\"1\" text=\"\"><block text=\"a\"/>"
                                                  "<block fontsize=\"14\" text=\"b\"/></block>"));
}

TEST(PixelTextDocumentTest, NormalisingDissolvesInnerBlocksKeepingTheirValues)
{
    TPixelTextDocument document;
    document.LoadFromString("<block text=\"\"><block fontsize=\"14\" fontcolor=\"255\" text=\"\">"
                            "<block fontcolor=\"65280\" text=\"ab\"/><block text=\"cd\"/></block><block text=\"ef\"/>"
                            "</block>");
    TPixelTextPosition a = At(document.Root().Child(1), 0);
    TPixelTextPosition b = At(document.Root().Child(1), 1);
    // The deletion touches the last leaf only, but an edit also flattens the whole tree. The
    // dissolved block passes its font size to both children and its colour just to "cd", because
    // "ab" has a colour of its own.
    document.DeleteRange(a, b);
    EXPECT_EQ(document.SaveToString(),
              QByteArray("<block text=\"\"><block fontsize=\"14\" fontcolor=\"65280\" text=\"ab\"/>"
                         "<block fontsize=\"14\" fontcolor=\"255\" text=\"cd\"/><block text=\"f\"/></block>"));
}

TEST(PixelTextDocumentTest, DeletingAcrossLeavesKeepsTheOuterParts)
{
    TPixelTextDocument document;
    document.LoadFromString("<block text=\"\"><block fontsize=\"12\" text=\"abc\"/><block fontsize=\"14\" text=\"def\"/>"
                            "<block fontsize=\"16\" text=\"ghi\"/></block>");
    TPixelTextPosition a = At(document.Root().Child(2), 1);
    TPixelTextPosition b = At(document.Root().Child(0), 2);
    // The text must be fetched before the deletion, which moves the positions. They are given in
    // reverse order here, and both calls accept that: "c", "def" and "g" are removed.
    const QString removed = document.GetRangeText(a, b);
    document.DeleteRange(a, b);
    EXPECT_EQ(removed, "cdefg");
    EXPECT_EQ(LeafTexts(document), (std::vector<QString>{"ab", "hi"}));
}

TEST(PixelTextDocumentTest, DeletingAllTextLeavesTheRootAndMovesThePositionsToIt)
{
    TPixelTextDocument document;
    document.LoadFromString("<block fontsize=\"12\" text=\"\"><block text=\"ab\"/><block fontcolor=\"255\" text=\"cd\"/>"
                            "</block>");
    TPixelTextPosition a = At(document.Root().Child(0), 0);
    TPixelTextPosition b = At(document.Root().Child(1), 2);
    document.DeleteRange(a, b);
    EXPECT_EQ(document.Root().ChildCount(), 0);
    // Both leaves have been freed, so positions still pointing at them would dangle. They are
    // moved to the root, which survives with its own font size and becomes the only leaf.
    EXPECT_EQ(a.GetBlock(), &document.Root());
    EXPECT_EQ(b.GetBlock(), &document.Root());
    EXPECT_EQ(a.Index, 0);
    EXPECT_EQ(document.SaveToString(), QByteArray("<block fontsize=\"12\" text=\"\"/>"));
}

TEST(PixelTextDocumentTest, PositionInAFreedLeafMovesToTheNextOne)
{
    TPixelTextDocument document;
    document.LoadFromString("<block text=\"\"><block fontsize=\"12\" text=\"ab\"/><block fontsize=\"14\" text=\"cd\"/>"
                            "<block fontsize=\"16\" text=\"ef\"/></block>");
    TPixelTextPosition a = At(document.Root().Child(1), 0);
    TPixelTextPosition b = At(document.Root().Child(1), 2);
    document.DeleteRange(a, b);
    // The leaf "cd" is gone, and "ef" has taken over its place as child 1. The path is rebuilt as
    // well, so it starts at the root again.
    EXPECT_EQ(a.GetBlock(), document.Root().Child(1));
    EXPECT_EQ(a.GetBlock()->Text, "ef");
    EXPECT_EQ(a.Path().front(), &document.Root());
}

TEST(PixelTextDocumentTest, EqualPositionsChangeNothingAndFireNothing)
{
    TPixelTextDocument document;
    document.SetPlainText("abc");
    Recorder recorder;
    recorder.Attach(document);
    TPixelTextPosition a = At(&document.Root(), 1);
    TPixelTextPosition b = At(&document.Root(), 1);
    // An empty range must not even split the leaf, or the XML below would show two blocks instead
    // of one.
    document.DeleteRange(a, b);
    document.SetAttribute(&a, &b, pakFontSize, 14);
    EXPECT_EQ(document.GetRangeText(a, b), QString());
    EXPECT_TRUE(recorder.kinds.empty());
    EXPECT_EQ(document.SaveToString(), QByteArray("<block text=\"abc\"/>"));
}

TEST(PixelTextDocumentTest, InsertsIntoLeavesOnly)
{
    TPixelTextDocument document;
    Recorder recorder;
    recorder.Attach(document);
    TPixelTextPosition none;
    try {
        document.InsertText(none, "x");
        FAIL();
    } catch (const EPixelTextEditError &e) {
        EXPECT_STREQ(e.what(), "Insert position does not exist.");
    }
    // With this child the root is no longer a leaf, so a position in it is refused. Building the
    // tree directly like this sends no notification, and neither do the two refused insertions.
    document.Root().AddChild()->Text = "ab";
    try {
        document.InsertText(At(&document.Root(), 0), "x");
        FAIL();
    } catch (const EPixelTextEditError &e) {
        EXPECT_STREQ(e.what(), "Only the leaf block can be insert text.");
    }
    document.InsertText(At(document.Root().Child(0), 1), "XY");
    // An index beyond the end is limited to the text length, so 99 appends after "aXYb".
    document.InsertText(At(document.Root().Child(0), 99), "!");
    EXPECT_EQ(document.GetPlainText(), "aXYb!");
    EXPECT_EQ(recorder.kinds, (std::vector<int>{0, 0}));
}

TEST(PixelTextDocumentTest, PlainTextReplacesEveryStyle)
{
    TPixelTextDocument document;
    document.LoadFromString("<block fontsize=\"12\" text=\"\"><block text=\"ab\"/></block>");
    Recorder recorder;
    recorder.Attach(document);
    document.SetPlainText("new\rtext");
    // The root's font size is dropped too, not just the children.
    EXPECT_EQ(document.SaveToString(), QByteArray("<block text=\"new#Dtext\"/>"));
    EXPECT_EQ(recorder.kinds, std::vector<int>{1});
}

TEST(PixelTextPositionTest, CompareOrdersByLeafThenIndexAndIsAntisymmetric)
{
    TPixelTextDocument document;
    document.LoadFromString("<block text=\"\"><block text=\"\"><block text=\"ab\"/></block><block text=\"cd\"/>"
                            "</block>");
    TPixelTextBlock &root = document.Root();
    // The first leaf lies one level deeper than the second, so the order must follow the document
    // and not the depth. The end of "ab" and the start of "cd" count as different positions
    // although no character lies between them.
    const TPixelTextPosition positions[] = {At(root.Child(0)->Child(0), 0), At(root.Child(0)->Child(0), 2),
                                            At(root.Child(1), 0), At(root.Child(1), 1)};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The result is positive when the argument comes later in the document, which is the
            // reverse of the usual comparison sign. Swapping the two must negate the value
            // exactly, not just its sign.
            const int order = positions[i].Compare(positions[j]);
            EXPECT_EQ(order > 0, j > i) << i << " " << j;
            EXPECT_EQ(order == 0, i == j) << i << " " << j;
            EXPECT_EQ(order, -positions[j].Compare(positions[i])) << i << " " << j;
        }
    }
    EXPECT_EQ(TPixelTextPosition().Compare(positions[0]), 3);
}

TEST(PixelTextPositionTest, SetBlockResetsIndexOnlyWhenTheLeafChanges)
{
    TPixelTextDocument document;
    TPixelTextBlock *leaf = document.Root().AddChild();
    TPixelTextPosition position = At(leaf, 5);
    // Setting the same block again keeps the index, and 5 is not limited although the leaf is
    // empty.
    position.SetBlock(leaf);
    EXPECT_EQ(position.Index, 5);
    EXPECT_EQ(position.Path(), (std::vector<TPixelTextBlock *>{&document.Root(), leaf}));
    position.SetBlock(&document.Root());
    EXPECT_EQ(position.Index, 0);
    TPixelTextPosition copy;
    copy.Assign(position);
    EXPECT_TRUE(copy.SameAs(position));
    // The caret height takes part in SameAs, so positions at the same place in the text can still
    // differ.
    copy.CaretHeight = 3;
    EXPECT_FALSE(copy.SameAs(position));
}
