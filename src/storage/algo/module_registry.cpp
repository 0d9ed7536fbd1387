/*
 * Compares names byte by byte, folding just A to Z whatever the locale, so bytes outside that
 * range must match exactly.
 */
#include "storage/algo/module_registry.h"

namespace storage {

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool SameModuleName(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i) {
        if (LowerAscii(A[i]) != LowerAscii(B[i])) return false;
    }
    return true;
}

}  // namespace storage
