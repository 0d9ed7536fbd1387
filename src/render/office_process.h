// Runs LibreOffice headless to convert one document into another format:
// `soffice --headless --convert-to FILTER --outdir FOLDER SOURCE` as a child
// process with an argument list (no shell), a profile folder of its own made
// for the one run (so a LibreOffice the user has open is neither used nor
// disturbed) in which macros are switched off, and a time limit after which
// the child is killed.
//
// Raises EOfficeNotInstalled when no "soffice" is on the PATH and
// EOfficeProcessError when the run fails. Blocks the calling thread for the
// run (seconds); any thread may call it.
#pragma once

#include <QString>

namespace render {

class TOfficeProcess {
public:
    static constexpr int DefaultTimeLimitMs = 120000;

    // Converts source into outputFolder; `filter` is what --convert-to takes
    // ("rtf", "pdf:calc_pdf_Export:{...}") and `extension` the extension of the
    // file it writes. Returns the path of the written file, which is
    // outputFolder/<source's base name>.<extension>, or an empty string when
    // LibreOffice ended well but wrote no such file (it could not read the
    // source); raises when LibreOffice could not run or failed.
    static QString Convert(const QString &source, const QString &filter, const QString &extension,
                           const QString &outputFolder, int timeLimitMs = DefaultTimeLimitMs);

    // The LibreOffice program on the PATH; raises EOfficeNotInstalled.
    static QString FindProgram();
};

}  // namespace render
