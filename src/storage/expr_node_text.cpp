#include "storage/expr_node_text.h"

#include <clocale>
#include <cstdint>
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

// Appends code point C in UTF-8's bit layout, which orders byte strings as
// their code points (the layout goes on past the Unicode range, so every
// value keeps its place).
void AppendOrdered(char32_t c, std::string &out)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
        return;
    }
    int length = c < 0x800 ? 2 : c < 0x10000 ? 3 : c < 0x200000 ? 4 : c < 0x4000000 ? 5 : 6;
    static constexpr unsigned char kLead[] = {0, 0, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
    char bytes[6];
    for (int k = length - 1; k > 0; --k) {
        bytes[k] = static_cast<char>(0x80 | (c & 0x3F));
        c >>= 6;
    }
    bytes[0] = static_cast<char>(kLead[length] | c);
    out.append(bytes, static_cast<std::size_t>(length));
}

// Appends the collation weights of a prepared text as big-endian 32-bit
// numbers: wcscmp orders the weights as wcscoll orders the texts, and the
// weights are positive, so the bytes order the same way.
void AppendWeights(const std::wstring &prepared, locale_t handle, std::string &out)
{
    std::wstring weights(prepared.size() * 4 + 16, L'\0');
    std::size_t size = wcsxfrm_l(weights.data(), prepared.c_str(), weights.size(), handle);
    if (size >= weights.size()) {
        weights.assign(size + 1, L'\0');
        size = wcsxfrm_l(weights.data(), prepared.c_str(), weights.size(), handle);
    }
    for (std::size_t i = 0; i < size; ++i) {
        const auto w = static_cast<std::uint32_t>(weights[i]);
        const char bytes[4] = {static_cast<char>(w >> 24), static_cast<char>(w >> 16), static_cast<char>(w >> 8),
                               static_cast<char>(w)};
        out.append(bytes, 4);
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

void AppendLocaleSortKey(std::string_view text, bool caseInsensitive, std::string &key)
{
    // The text without its light characters decides first, the whole text
    // breaks a tie; a zero between the two parts sorts a shorter first part
    // before a longer one that it begins.
    const locale_t handle = UserCollation().Handle;
    if (handle) {
        std::wstring prepared;
        Prepare(text, caseInsensitive, true, prepared);
        AppendWeights(prepared, handle, key);
        key.append(4, '\0');
        Prepare(text, caseInsensitive, false, prepared);
        AppendWeights(prepared, handle, key);
        return;
    }
    if (IsAscii(text)) {
        for (const bool skipLight : {true, false}) {
            for (unsigned char c : text)
                if (!skipLight || !IsLightChar(c))
                    key.push_back(static_cast<char>(caseInsensitive ? FoldCase(c) : c));
            if (skipLight)
                key.push_back('\0');
        }
        return;
    }
    const std::u32string decoded = DecodeUtf8(text);
    for (const bool skipLight : {true, false}) {
        for (char32_t c : decoded)
            if (!skipLight || !IsLightChar(c))
                AppendOrdered(caseInsensitive ? FoldCase(c) : c, key);
        if (skipLight)
            key.push_back('\0');
    }
}

bool SameLocaleChar(char32_t left, char32_t right, bool caseInsensitive)
{
    if (left == right)
        return true;
    return caseInsensitive && FoldCase(left) == FoldCase(right);
}

}  // namespace storage
