// Cut, copy and paste of schedules, programs, windows and play items through
// the system clipboard, between places of a project, between projects and
// between running editors.
//
// A copy puts one UTF-8 XML document on the clipboard under the MIME type of
// the items' kind (and nothing else): root element "object", one child per
// item in the copy order ("script", "program", "window" or "play"), each
// holding the item's XML form. A paste reads the document of its kind and
// adds one new item per child of "object" (whatever the child's name) to the
// target parent through the parent's AddNewX, so the views see each item
// added before it is filled, and the project is marked modified.
//
// A failing item ends the paste: the items pasted before it stay, and so does
// the failing item, filled as far as it was read. Malformed XML fails before
// anything is added.
//
// The controller holds no state; its operations are static. Uses the
// application's QClipboard (QGuiApplication); interface thread only.
#pragma once

#include "model/content_item.h"
#include "model/play_item.h"
#include "model/program_item.h"
#include "model/script_item.h"
#include "model/window_item.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace model {

// What the clipboard holds, in the numbers callers enable Paste by.
enum class TClipboardKind {
    None = 0,
    Script = 2,
    Program = 3,
    Window = 4,
    Play = 5,
    Text = 6,
};

class TClipboardController {
public:
    // The MIME types of the four item kinds: the format names
    // "DORUNEDITOR-scriptitem" and so on as the subtype.
    static const QString ScriptFormat;
    static const QString ProgramFormat;
    static const QString WindowFormat;
    static const QString PlayFormat;

    // The first of schedule, program, window, play item and plain text that
    // the clipboard holds, else None.
    static TClipboardKind GetClipboardKind();

    // Replaces the clipboard's whole content by `data` under `format`.
    static void WriteToClipboard(const QString &format, const QByteArray &data);
    // Appends the data under `format` to `data`; false when there is none.
    static bool ReadFromClipboard(const QString &format, QByteArray &data);

    static void CopyScript(const TScriptItem &script);
    static void CopyScripts(const std::vector<const TScriptItem *> &scripts);
    static void CopyProgram(const TProgramItem &program);
    static void CopyWindow(const TWindowItem &window);
    static void CopyWindows(const std::vector<const TWindowItem *> &windows);
    static void CopyPlays(const std::vector<const TPlayItem *> &plays);

    // Each raises EClipboardError "Error when load stream from clipboard."
    // when the clipboard has no data of the kind, EClipboardXmlError for text
    // that is not XML or nests deeper than platform::MaxXmlDepth, and EClipboardError "Clipboard format not correct."
    // when the document has no "object" element at its top.
    static void PasteScripts(TContentItem &content);
    static void PastePrograms(TScriptItem &script);
    // Pasted windows take the copied rectangle and lists, and the filter type
    // that lets every kind through.
    static void PasteWindows(TProgramItem &program);
    static void PastePlays(TWindowItem &window);
};

}  // namespace model
