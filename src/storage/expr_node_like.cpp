#include "storage/expr_node_like.h"

#include "storage/expr_node_text.h"

#include <string>
#include <vector>

namespace storage {

// The match is defined recursively over (text position i, pattern position j):
//   pattern rest is exactly "%"          -> match
//   text used up                         -> match when the pattern is used up
//   pattern[j] is "%"                    -> any k in [i, n-1] with M(k, j+1)
//   pattern[j] is "_" or equals text[i]  -> M(i+1, j+1)
// It is computed bottom-up, row i from row i+1, with Any(i, j) holding the
// "any k in [i, n-1]" part, so no split is ever tried twice.
bool MatchLikePattern(std::string_view textBytes, std::string_view patternBytes, bool caseInsensitive)
{
    const std::u32string text = DecodeUtf8(textBytes);
    const std::u32string pattern = DecodeUtf8(patternBytes);
    const std::size_t n = text.size();
    const std::size_t m = pattern.size();
    const bool lastIsPercent = m > 0 && pattern[m - 1] == U'%';

    // Row i = n: the text is used up.
    std::vector<char> next(m + 1), current(m + 1);
    std::vector<char> anyNext(m + 1, 0), anyCurrent(m + 1);
    for (std::size_t j = 0; j <= m; ++j)
        next[j] = (j == m) || (lastIsPercent && j == m - 1);

    for (std::size_t i = n; i-- > 0;) {
        current[m] = 0;  // the end of the pattern equals no character
        anyCurrent[m] = 0;
        for (std::size_t j = m; j-- > 0;) {
            bool match;
            if (lastIsPercent && j == m - 1) {
                match = true;
            } else if (pattern[j] == U'%') {
                // Any(i, j) = M(i, j+1) or Any(i+1, j).
                match = current[j + 1] || anyNext[j];
            } else if (pattern[j] == U'_' || SameLocaleChar(text[i], pattern[j], caseInsensitive)) {
                match = next[j + 1];
            } else {
                match = false;
            }
            current[j] = match;
            anyCurrent[j] = pattern[j] == U'%' ? match : 0;
        }
        std::swap(current, next);
        std::swap(anyCurrent, anyNext);
    }
    return next[0];
}

}  // namespace storage
