// The tokenizer state shared by expression parsers: the text, the current and
// previous token and where they lie. Subclasses read tokens; NextToken
// remembers the current kind as PrevToken, skips blanks (and one comment) and
// reads the next token.
#pragma once

#include <cstddef>
#include <string>

namespace storage {

enum TExprToken {
    etEnd,
    etSymbol,   // a name, keywords included
    etName,     // a field name in brackets
    etLiteral,  // a text in single quotes
    etNumber,
    etLParen,
    etRParen,
    etComma,
    etEQ,
    etNE,
    etGT,
    etLT,
    etGE,
    etLE,
    etADD,
    etSUB,
    etMUL,
    etDIV,
    etLIKE,
    etIN,
};

class TSyntaxParserBase {
public:
    virtual ~TSyntaxParserBase() = default;

    std::string Text;
    // The token's text as written; for literals and bracketed names, TokenValue
    // holds the text they stand for.
    std::string TokenText;
    std::string TokenValue;
    TExprToken Token = etEnd;
    TExprToken PrevToken = etEnd;
    std::size_t Cursor = 0;
    std::size_t TokenStart = 0;

protected:
    // Skips characters 1 to 32, one comment "/* ... */" and characters 1 to 32.
    virtual std::size_t SkipBlanks(std::size_t position);
    // Reads the token at position into Token, TokenText and TokenValue.
    virtual std::size_t ReadToken(std::size_t position) = 0;

    void NextToken();
    // The character at position, 0 at and past the end.
    char CharAt(std::size_t position) const;
    [[noreturn]] void InvalidCharacter(std::size_t position) const;
};

}  // namespace storage
