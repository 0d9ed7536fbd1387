// The text members of the text kinds (text file, subtitle and multi-line
// text): a UTF-8 copy, with byte-order mark, of a text file or of a text kept
// in the project, named by the digest of its bytes in the temporary folder.
//
// ConvertTextFileToUtf8 reads the file as every text player does
// (core::TTextFileReader); its member has no extension.
// SaveTextAsUtf8's member ends in ".txt". Both write the member every time;
// only the registration in the file list happens once.
#pragma once

#include <QString>
#include <QStringList>

namespace core {
class TTemporaryFileList;
}

namespace model {
class TPlayItem;
}

namespace publish {

class TPlayItemAttributes;

class TTextMediaConverter {
public:
    // Raises ETextFileError naming the file and the file system's message
    // when Path cannot be read.
    static QString ConvertTextFileToUtf8(core::TTemporaryFileList &TemporaryFiles, const QString &Path);
    static QString SaveTextAsUtf8(core::TTemporaryFileList &TemporaryFiles, const QString &Text);

    // The text member of the item: StoredText when the item keeps its text
    // in the project (model::IsTextKeptInProject), registered whatever the exclusion
    // list says; else the converted copy of FileName, registered unless
    // FileName is excluded; else (an address) FileName itself. Returns the
    // value of "filename" and reports the copy.
    static QString TextMember(TPlayItemAttributes &Attributes, const QString &StoredText);
    // The file a text file or subtitle item reads its text from: FileName,
    // none when the item keeps its text in the project.
    static QStringList SourceFiles(const model::TPlayItem &Item);
};

}  // namespace publish
