// Splits RTF bytes into tokens: group braces, control words with their
// optional numeric parameter, control symbols, hexadecimal bytes (\'hh) and
// plain text bytes. Binary data (\binN) is stepped over. Line breaks in the
// text are dropped, as RTF requires. Never reads past the end of the input:
// a truncated control word or hexadecimal escape ends the token stream.
#pragma once

#include <QByteArray>

namespace render {

struct TRtfToken {
    enum class Kind { GroupStart, GroupEnd, ControlWord, ControlSymbol, HexByte, Text, End };

    Kind kind = Kind::End;
    QByteArray word;         // ControlWord: the letters
    bool hasParameter = false;
    int parameter = 0;       // ControlWord: the number; HexByte: the byte value
    char symbol = '\0';      // ControlSymbol: the character after the backslash; Text: the byte
};

class TRtfTokenizer {
public:
    explicit TRtfTokenizer(const QByteArray &text) : text_(text) {}

    TRtfToken Next();

private:
    TRtfToken ReadControl();

    const QByteArray &text_;
    qsizetype position_ = 0;
};

}  // namespace render
