/*
 * Checks the percent-encoder against a table of byte strings, with a space written as a plus or as
 * %20 depending on the flag.
 */
#include "publish/url_encode.h"

#include <gtest/gtest.h>

namespace {

struct EncodeCase {
    QByteArray text;
    bool spaceAsPlus;
    QByteArray encoded;
};

// gtest calls this to name a parameter in its output, in place of a raw byte dump.
void PrintTo(const EncodeCase &c, std::ostream *os) { *os << c.encoded.toStdString(); }

class UrlEncodeTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(UrlEncodeTest, EncodesByteForByte)
{
    EXPECT_EQ(publish::UrlEncode(GetParam().text, GetParam().spaceAsPlus), GetParam().encoded);
}

// Encoding works on bytes, not characters: the three UTF-8 bytes of one character give three
// escapes.
INSTANTIATE_TEST_SUITE_P(
    Cases, UrlEncodeTest,
    testing::Values(EncodeCase{"AZaz09-._", true, "AZaz09-._"}, EncodeCase{"a b", true, "a+b"},
                    EncodeCase{"a b", false, "a%20b"}, EncodeCase{"<r a=\"1\"/>", true, "%3Cr+a%3D%221%22%2F%3E"},
                    EncodeCase{"~*'()!", true, "%7E%2A%27%28%29%21"}, EncodeCase{"\r\n", true, "%0D%0A"},
                    EncodeCase{"\xe4\xb8\xad", true, "%E4%B8%AD"}, EncodeCase{"", true, ""}));

}  // namespace
