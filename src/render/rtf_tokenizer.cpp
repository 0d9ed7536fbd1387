/*
 * Turns RTF bytes into a stream of tokens, one for each call of Next. Next handles braces, plain
 * bytes and line breaks itself and passes a backslash to ReadControl, which calls Next again when
 * what it read yields no token. Both advance the shared position_. The text is held by reference,
 * so the byte array must outlive the tokenizer.
 */
#include "render/rtf_tokenizer.h"

#include <algorithm>
#include <limits>

namespace render {

namespace {

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

TRtfToken MakeToken(TRtfToken::Kind kind)
{
    TRtfToken token;
    token.kind = kind;
    return token;
}

// Gives -1 for a character that is no hex digit, which ReadControl uses to drop a bad escape.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

TRtfToken TRtfTokenizer::Next()
{
    while (position_ < text_.size()) {
        const char c = text_.at(position_);
        switch (c) {
        case '{':
            ++position_;
            return MakeToken(TRtfToken::Kind::GroupStart);
        case '}':
            ++position_;
            return MakeToken(TRtfToken::Kind::GroupEnd);
        case '\\':
            return ReadControl();
        case '\r':
        case '\n':
            ++position_;
            continue;
        default: {
            ++position_;
            TRtfToken token = MakeToken(TRtfToken::Kind::Text);
            token.symbol = c;
            return token;
        }
        }
    }
    return MakeToken(TRtfToken::Kind::End);
}

TRtfToken TRtfTokenizer::ReadControl()
{
    ++position_;  // the backslash
    if (position_ >= text_.size())
        return MakeToken(TRtfToken::Kind::End);

    const char first = text_.at(position_);
    if (!IsLetter(first)) {
        ++position_;
        if (first == '\'') {
            // Both digits must be there before either is read. With them, \'e9 gives 14 * 16 + 9 =
            // 233.
            if (position_ + 2 > text_.size())
                return MakeToken(TRtfToken::Kind::End);
            const int high = HexValue(text_.at(position_));
            const int low = HexValue(text_.at(position_ + 1));
            position_ += 2;
            if (high < 0 || low < 0)
                return Next();
            TRtfToken token = MakeToken(TRtfToken::Kind::HexByte);
            token.parameter = high * 16 + low;
            return token;
        }
        TRtfToken token = MakeToken(TRtfToken::Kind::ControlSymbol);
        // A backslash before a line break is a paragraph mark.
        token.symbol = (first == '\r' || first == '\n') ? '\n' : first;
        return token;
    }

    TRtfToken token = MakeToken(TRtfToken::Kind::ControlWord);
    const qsizetype wordStart = position_;
    while (position_ < text_.size() && IsLetter(text_.at(position_)))
        ++position_;
    token.word = text_.mid(wordStart, position_ - wordStart);

    bool negative = false;
    // The minus sign is taken only when a digit follows; in \b-x it stays in the text as a plain
    // byte.
    if (position_ < text_.size() && text_.at(position_) == '-' && position_ + 1 < text_.size()
        && IsDigit(text_.at(position_ + 1))) {
        negative = true;
        ++position_;
    }
    if (position_ < text_.size() && IsDigit(text_.at(position_))) {
        qint64 value = 0;
        while (position_ < text_.size() && IsDigit(text_.at(position_))) {
            // Capping at the int maximum after each digit keeps the 64-bit product from
            // overflowing however long the number is, and lets the negated value fit an int.
            value = std::min<qint64>(value * 10 + (text_.at(position_) - '0'),
                                     std::numeric_limits<int>::max());
            ++position_;
        }
        token.hasParameter = true;
        token.parameter = int(negative ? -value : value);
    }
    // One space ends a control word and belongs to it.
    if (position_ < text_.size() && text_.at(position_) == ' ')
        ++position_;

    // The data begins right after the one space skipped above. A length beyond the end stops at
    // the end, and a missing or negative one skips nothing.
    if (token.word == "bin") {
        const qint64 length = token.hasParameter ? std::max(0, token.parameter) : 0;
        position_ = qsizetype(std::min<qint64>(text_.size(), position_ + length));
        return Next();
    }
    return token;
}

}  // namespace render
