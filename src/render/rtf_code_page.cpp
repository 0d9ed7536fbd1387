#include "render/rtf_code_page.h"

#include <iconv.h>

#include <cerrno>
#include <string>

namespace render {

namespace {

struct CharsetCodePage {
    int charset;
    int codePage;
};

// Windows character sets as RTF writes them, and their code pages.
constexpr CharsetCodePage kCharsetCodePages[] = {
    {77, 10000},  {128, 932}, {129, 949}, {130, 1361}, {134, 936}, {136, 950}, {161, 1253},
    {162, 1254},  {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251},
    {222, 874},   {238, 1250}, {254, 437},  {255, 850},
};

std::string IconvName(int codePage)
{
    switch (codePage) {
    case 10000:
        return "MACINTOSH";
    case 65001:
        return "UTF-8";
    case 1361:
        return "JOHAB";
    default:
        return "CP" + std::to_string(codePage);
    }
}

// Decodes with iconv; false when iconv does not know the code page.
bool DecodeWithIconv(const QByteArray &bytes, int codePage, QString &result)
{
    iconv_t converter = iconv_open("UTF-8", IconvName(codePage).c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;

    QByteArray input = bytes;
    char *in = input.data();
    size_t inLeft = size_t(input.size());
    // UTF-8 needs at most four bytes per input byte (three for a replacement).
    QByteArray output(input.size() * 4 + 4, '\0');
    char *out = output.data();
    size_t outLeft = size_t(output.size());
    while (inLeft > 0) {
        if (iconv(converter, &in, &inLeft, &out, &outLeft) != size_t(-1))
            continue;
        if (errno == E2BIG || outLeft < 3)
            break;
        // An invalid or incomplete sequence: one replacement character, go on.
        *out++ = char(0xEF);
        *out++ = char(0xBF);
        *out++ = char(0xBD);
        outLeft -= 3;
        ++in;
        --inLeft;
    }
    iconv_close(converter);
    const qsizetype written = output.size() - qsizetype(outLeft);
    result = QString::fromUtf8(output.constData(), written);
    return true;
}

}  // namespace

int CodePageOfCharset(int charset)
{
    for (const CharsetCodePage &entry : kCharsetCodePages) {
        if (entry.charset == charset)
            return entry.codePage;
    }
    return 0;
}

QString DecodeCodePage(const QByteArray &bytes, int codePage)
{
    if (bytes.isEmpty())
        return QString();
    QString result;
    if (DecodeWithIconv(bytes, codePage, result))
        return result;
    DecodeWithIconv(bytes, RtfDefaultCodePage, result);
    return result;
}

}  // namespace render
