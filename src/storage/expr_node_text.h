// Text comparison of the expression evaluator in the user's locale.
//
// CompareLocaleText orders two 8-bit (UTF-8) texts by the user's collation
// (LC_ALL, LC_COLLATE or LANG) in word-sort order: hyphens and apostrophes
// weigh less than every other character, so they decide only between texts
// that are otherwise equal. Without regard to case, letters are folded first.
// The C and POSIX locales order by code point. Safe to call from any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace storage {

// -1, 0 or +1.
int CompareLocaleText(std::string_view left, std::string_view right, bool caseInsensitive);

// Appends the sort key of a text to Key: two texts' keys, compared as byte
// strings (std::string_view::compare), order them as CompareLocaleText
// does. A search that compares one text with many builds each key once
// instead of redoing the locale's work in every comparison.
void AppendLocaleSortKey(std::string_view text, bool caseInsensitive, std::string &key);

// Single characters in string-sort order: equal characters, or, without
// regard to case, characters whose lower-case forms are equal.
bool SameLocaleChar(char32_t left, char32_t right, bool caseInsensitive);

// Decodes UTF-8; a byte that starts no valid sequence stands for itself.
std::u32string DecodeUtf8(std::string_view text);

// The length of the first count bytes of text, moved back to the start of a
// UTF-8 character when count cuts one.
std::size_t Utf8CutLength(std::string_view text, std::size_t count);

}  // namespace storage
