// The LIKE match of the expression evaluator: "%" takes any run of characters
// and "_" exactly one; there is no escape character. A remaining pattern of
// exactly "%" matches whatever text is left; any other "%" may take no
// characters only while some text is left, so once the text is used up the
// rest of the pattern must be used up too ('a' LIKE 'a%%' does not match while
// 'abc' LIKE 'a%%' does).
// Runs in time proportional to text length times pattern length, however
// many "%" the pattern holds.
#pragma once

#include <string_view>

namespace storage {

bool MatchLikePattern(std::string_view text, std::string_view pattern, bool caseInsensitive);

}  // namespace storage
