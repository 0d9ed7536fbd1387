/*
 * Drives the scanning of a filter expression: NextToken skips blanks and a comment, then lets
 * ReadToken consume one token and return where the next scan begins.
 */
#include "storage/syntax_parser_base.h"

#include "storage/algo/database_error.h"

namespace storage {

char TSyntaxParserBase::CharAt(std::size_t position) const
{
    // The zero character stands for the end of the text, so scans can look ahead without checking
    // the length.
    return position < Text.size() ? Text[position] : '\0';
}

void TSyntaxParserBase::InvalidCharacter(std::size_t position) const
{
    const char c = CharAt(position);
    throw EDatabaseError("Invalid filter expression character: '" + (c ? std::string(1, c) : std::string()) +
                         "'");
}

std::size_t TSyntaxParserBase::SkipBlanks(std::size_t position)
{
    auto skipControls = [this](std::size_t p) {
        // The lower bound of 1 stops the loop at that end mark.
        while (CharAt(p) >= 1 && CharAt(p) <= 32)
            ++p;
        return p;
    };
    position = skipControls(position);
    if (CharAt(position) == '/' && CharAt(position + 1) == '*') {
        // The comment ends at its first "*", which must be followed by "/".
        std::size_t p = position + 2;
        while (CharAt(p) && CharAt(p) != '*')
            ++p;
        if (CharAt(p) != '*' || CharAt(p + 1) != '/')
            InvalidCharacter(p);
        position = skipControls(p + 2);
    }
    return position;
}

void TSyntaxParserBase::NextToken()
{
    // Saved first, because ReadToken may replace Token.
    PrevToken = Token;
    TokenStart = SkipBlanks(Cursor);
    Cursor = ReadToken(TokenStart);
}

}  // namespace storage
