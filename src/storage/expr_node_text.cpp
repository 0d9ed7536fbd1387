#include "storage/expr_node_text.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <locale.h>
#include <string>

namespace storage {
namespace {

// The user's collation, resolved once. A null handle means code point order.
struct TUserCollation {
    locale_t Handle = nullptr;

    TUserCollation()
    {
        const char *name = nullptr;
        for (const char *variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
            const char *value = std::getenv(variable);
            if (value && *value) {
                name = value;
                break;
            }
        }
        if (!name || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0 ||
            std::strncmp(name, "C.", 2) == 0)
            return;
        Handle = newlocale(LC_COLLATE_MASK | LC_CTYPE_MASK, name, nullptr);
    }
    ~TUserCollation()
    {
        if (Handle)
            freelocale(Handle);
    }
};

const TUserCollation &UserCollation()
{
    static const TUserCollation collation;
    return collation;
}

char32_t FoldCase(char32_t c)
{
    if (c < 128)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    const locale_t handle = UserCollation().Handle;
    return handle ? static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), handle))
                  : static_cast<char32_t>(std::towlower(static_cast<wint_t>(c)));
}

bool IsLightChar(char32_t c)
{
    return c == U'-' || c == U'\'';
}

int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// Builds the wide text to collate: folded when asked, without the light
// characters when skipLight is set.
void Prepare(std::string_view text, bool fold, bool skipLight, std::wstring &out)
{
    out.clear();
    for (char32_t c : DecodeUtf8(text)) {
        if (skipLight && IsLightChar(c))
            continue;
        out.push_back(static_cast<wchar_t>(fold ? FoldCase(c) : c));
    }
}

int CollateWide(const std::wstring &left, const std::wstring &right)
{
    const locale_t handle = UserCollation().Handle;
    if (handle)
        return Sign(wcscoll_l(left.c_str(), right.c_str(), handle));
    return Sign(left.compare(right));
}

bool IsAscii(std::string_view text)
{
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

// Code point order for ASCII texts, the common case of keys in the C locale.
int CompareAsciiCodePoints(std::string_view left, std::string_view right, bool fold, bool skipLight)
{
    std::size_t i = 0, j = 0;
    for (;;) {
        if (skipLight) {
            while (i < left.size() && IsLightChar(static_cast<unsigned char>(left[i])))
                ++i;
            while (j < right.size() && IsLightChar(static_cast<unsigned char>(right[j])))
                ++j;
        }
        if (i == left.size() || j == right.size())
            return (i == left.size() ? 0 : 1) - (j == right.size() ? 0 : 1);
        char32_t a = static_cast<unsigned char>(left[i]);
        char32_t b = static_cast<unsigned char>(right[j]);
        if (fold) {
            a = FoldCase(a);
            b = FoldCase(b);
        }
        if (a != b)
            return a < b ? -1 : 1;
        ++i;
        ++j;
    }
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t value = 0;
        if (c < 0x80) {
            length = 1;
            value = c;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            value = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            value = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            value = c & 0x07;
        }
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                value = (value << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(c);
            ++i;
        } else {
            out.push_back(value);
            i += length;
        }
    }
    return out;
}

std::size_t Utf8CutLength(std::string_view text, std::size_t count)
{
    if (count >= text.size())
        return text.size();
    while (count > 0 && (static_cast<unsigned char>(text[count]) & 0xC0) == 0x80)
        --count;
    return count;
}

int CompareLocaleText(std::string_view left, std::string_view right, bool caseInsensitive)
{
    if (!UserCollation().Handle && IsAscii(left) && IsAscii(right)) {
        const int primary = CompareAsciiCodePoints(left, right, caseInsensitive, true);
        return primary != 0 ? primary : CompareAsciiCodePoints(left, right, caseInsensitive, false);
    }
    thread_local std::wstring a, b;
    Prepare(left, caseInsensitive, true, a);
    Prepare(right, caseInsensitive, true, b);
    const int primary = CollateWide(a, b);
    if (primary != 0)
        return primary;
    Prepare(left, caseInsensitive, false, a);
    Prepare(right, caseInsensitive, false, b);
    return CollateWide(a, b);
}

bool SameLocaleChar(char32_t left, char32_t right, bool caseInsensitive)
{
    if (left == right)
        return true;
    return caseInsensitive && FoldCase(left) == FoldCase(right);
}

}  // namespace storage
