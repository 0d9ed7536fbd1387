// Text files read by byte-order mark: UTF-16LE up to its first zero
// character, UTF-8 after its mark, anything else as UTF-8 whole.
#include "core/text_file_reader.h"

#include <QDir>
#include <gtest/gtest.h>

#include "support/test_files.h"
#include "support/test_folders.h"

namespace {

using core::ETextFileError;
using core::TTextFileReader;

// One row of the table: the bytes as they lie in the file and the text they must give. The name
// appears in the trace of a failed row.
struct TReadCase {
    const char *Name;
    QByteArray Bytes;
    QString Text;
};

TEST(TextFileReaderTest, DecodesByTheByteOrderMark)
{
    // Rows with zero bytes pass a length, since QByteArray would otherwise stop at the first zero.
    // Split literals keep a hex escape from swallowing the letter behind it. In the first row the
    // C follows a zero character and is dropped. In the second, D83D and DE00 are a surrogate pair
    // that gives one character, and the zero byte inside DE00 does not end the text. The five-byte
    // row ends in half a character, which is ignored.
    const TReadCase cases[] = {
        {"utf16 stops at zero", QByteArray("\xFF\xFE" "A\0B\0" "\0\0" "C\0", 10), "AB"},
        {"utf16 beyond latin", QByteArray("\xFF\xFE" "\xE9\0" "\xAC\x20" "\x3D\xD8\x00\xDE", 10),
         QString::fromUtf8("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80")},
        {"utf16 odd last byte", QByteArray("\xFF\xFE" "A\0B", 5), "A"},
        {"utf16 mark alone", QByteArray("\xFF\xFE"), ""},
        {"utf8 mark alone", QByteArray("\xEF\xBB\xBF"), ""},
        {"utf8 after mark", QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9\r\nx"), QString::fromUtf8("caf\xC3\xA9\r\nx")},
        {"half a utf8 mark", QByteArray("\xEF\xBB" "A"), QString::fromUtf8("\xEF\xBB" "A")},
        {"two bytes of a utf8 mark", QByteArray("\xEF\xBB"), QString::fromUtf8("\xEF\xBB")},
        {"utf16 big endian as ansi", QByteArray("\xFE\xFF\0A", 4), QString::fromUtf8(QByteArray("\xFE\xFF\0A", 4))},
        {"ansi", QByteArray("plain \xC3\xA9 & more"), QString::fromUtf8("plain \xC3\xA9 & more")},
        {"one byte", QByteArray("\xFF"), QString::fromUtf8("\xFF")},
        {"empty", QByteArray(), ""},
    };
    for (const TReadCase &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TTextFileReader::Decode(c.Bytes), c.Text);
        const QString path = testsupport::TestHome() + "/case.txt";
        testsupport::WriteFile(path, c.Bytes);
        // Reading the same bytes from disk must agree with decoding them in memory.
        EXPECT_EQ(TTextFileReader::ReadTextFile(path), c.Text);
    }
}

TEST(TextFileReaderTest, AFileThatCannotBeReadRaisesNamingIt)
{
    // The second path is a folder, which exists but cannot be opened for reading as a file.
    for (const QString &path : {testsupport::TestHome() + "/missing.txt", testsupport::TestHome()}) {
        SCOPED_TRACE(path.toStdString());
        try {
            TTextFileReader::ReadTextFile(path);
            // Unlike FAIL, this does not return from the test, so the second path is still tried.
            ADD_FAILURE() << "no exception";
        } catch (const ETextFileError &e) {
            EXPECT_TRUE(e.Message().startsWith("Cannot open file \"" + path + "\". ")) << e.what();
        }
    }
}

}  // namespace
