/*
 * Records media and script files for a package, reads them back and writes the media records as
 * XML elements. Media records are kept free of duplicates, while script files are a plain
 * sequence. The paths are only text: none of the files exists, so nothing here depends on the
 * disk.
 */
#include "publish/package/file_info_list.h"

#include <QXmlStreamWriter>
#include <gtest/gtest.h>

using publish::TFileInfoList;

namespace {

// A record is a duplicate only if both the path, ignoring case, and the flags match. So
// "/t/ABC.MP4" with 1 is refused after "/t/abc.mp4" with 1, but the same path with 0 is added and
// listed a second time.
TEST(FileInfoListTest, AddsAMediaFileOncePerPathRegardlessOfCaseAndPerFlags)
{
    TFileInfoList files;
    EXPECT_TRUE(files.AddMediaFile("/t/abc.mp4", 1));
    EXPECT_FALSE(files.AddMediaFile("/t/ABC.MP4", 1));
    EXPECT_TRUE(files.AddMediaFile("/t/abc.mp4", 0));
    EXPECT_TRUE(files.AddMediaFile("/t/def.avi", 2));
    EXPECT_TRUE(files.AddMediaFile(QString::fromUtf8("/t/\xc3\x84rger.mp4"), 0));
    // Case is ignored beyond ASCII too: the two spellings differ in the umlaut as well as in the
    // plain letters.
    EXPECT_FALSE(files.AddMediaFile(QString::fromUtf8("/t/\xc3\xa4RGER.mp4"), 0));
    QStringList media;
    files.GetMediaFiles(media);
    EXPECT_EQ(media, QStringList({"/t/abc.mp4", "/t/abc.mp4", "/t/def.avi", QString::fromUtf8("/t/\xc3\x84rger.mp4")}));

    files.ClearMediaFiles();
    media.clear();
    files.GetMediaFiles(media);
    EXPECT_TRUE(media.isEmpty());
    // Clearing also forgets which paths were seen; otherwise this call would return false.
    EXPECT_TRUE(files.AddMediaFile("/t/ABC.mp4", 1));
}

TEST(FileInfoListTest, ScriptFilesKeepTheirOrderAndRepeats)
{
    TFileInfoList files;
    files.AddScriptFile("/t/script_A.xml");
    files.AddScriptFile("/t/script.dsc");
    files.AddScriptFile("/t/script_A.xml");
    // The list starts with an entry to show that GetScriptFiles appends to it and does not replace
    // its contents.
    QStringList scripts{"first"};
    files.GetScriptFiles(scripts);
    EXPECT_EQ(scripts, QStringList({"first", "/t/script_A.xml", "/t/script.dsc", "/t/script_A.xml"}));
}

// The md5 value is the file name without its extension, so media must already bear their digest
// names when they are added. Flags 0 leave devicetype out, and 3 names both devices between shared
// bars.
TEST(FileInfoListTest, WritesOneFileElementPerMediaRecord)
{
    TFileInfoList files;
    files.AddMediaFile("/t/0123.mp4", 1);
    files.AddMediaFile("/t/4567.avi", 2);
    files.AddMediaFile("/t/89ab.png", 0);
    files.AddMediaFile("/t/cdef", 0);
    files.AddMediaFile("/t/0a1b2c.zip", 3);

    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartElement("download");
    files.WriteDownloadFiles(xml);
    xml.writeEndElement();
    EXPECT_EQ(bytes, "<download>"
                     "<file devicetype=\"|DORUNPLAYER|\" filename=\"0123.mp4\" md5=\"0123\"/>"
                     "<file devicetype=\"|DORUNPLAYER_XIXUN|\" filename=\"4567.avi\" md5=\"4567\"/>"
                     "<file filename=\"89ab.png\" md5=\"89ab\"/>"
                     "<file filename=\"cdef\" md5=\"cdef\"/>"
                     "<file devicetype=\"|DORUNPLAYER|DORUNPLAYER_XIXUN|\" filename=\"0a1b2c.zip\" md5=\"0a1b2c\"/>"
                     "</download>");
}

}  // namespace
