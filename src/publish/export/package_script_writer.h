// Writes the package script of each region, script_<full region code>.xml,
// into the export's temporary folder and lists it among the package's script
// members; the play items' media copies join the media members on the way.
//
// A script is UTF-8 without a byte-order mark, CR LF after every line, two
// spaces of indentation a level (attribute lines two deeper than their
// element's name line):
//   <?xml version="1.0" encoding="UTF-8"?>
//   <!-- header comment -->
//   <!-- CREATEDATE: yyyy/mm/dd hh:nn:ss -->
//   <scripts>
//     <script caption=".." priority=".." filtertext=".." screenwidth=".." screenheight="..">
//       <schedule> period elements </schedule>
//       <content>
//         <program  play time, main window  >
//           <window  fullscreen, rectangle, transparent  >
//             <item  version, the kind's lines  >
//               <schedule> display periods </schedule>           (when any)
//               <relatedplay windowindex="..">                   (when any)
//                  <item  the related item's kind lines  />
//               </relatedplay>
//               <relatedtouchscreen type=".." filename=".." staytime=".."/>  (when linked)
//             </item>
//           </window>
//         </program>
//       </content>
//     </script>
//   </scripts>
// A schedule without programs, or with one program that has no windows, is
// left out. Every attribute value is escaped.
//
// Before anything is written, the region codes of the whole tree are checked:
// a full code holding a path separator, ".." or a control character, or two
// regions with the same full code, stop the export (ERegionCodeError), since
// either would put a script where it does not belong or lose one.
//
// The writer serves one export on one thread; the folder, the member list
// and the play-item writers belong to its caller.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

#include "publish/package/package_export_parameter.h"
#include "publish/script_text.h"
#include "publish/writers/package_write_context.h"

namespace core {
class TTemporaryFileList;
}

namespace model {
class TCustomPeriodItem;
class TPlayItem;
class TProgramItem;
class TRegionItem;
class TScriptItem;
class TWindowItem;
}  // namespace model

namespace publish {

class TFileInfoList;
class TPlayItemWriterTable;

class TPackageScriptWriter : public TPackageWriteContext {
public:
    TPackageScriptWriter(core::TTemporaryFileList &TemporaryFiles, TFileInfoList &Files,
                         const QStringList &ExcludedFiles, const TPackageExportParameter &Parameter,
                         const TPlayItemWriterTable &Writers);

    // Progress lines ("Copying file ...") for the caller's log.
    std::function<void(const QString &Text)> OnMessage;
    // (i + 1) * 100 div n after schedule i of n of a region.
    std::function<void(int Percent)> OnProgress;
    // The clock of the creation-date comment (a date-time day count).
    std::function<double()> Now;

    // Checks the codes of Region's tree, then writes the script of Region and
    // of every region below it, in pre-order. Name is every script's caption.
    void WriteRegionScripts(const QString &Name, const model::TRegionItem &Region);
    // The script of one region (its code is not checked here).
    void WriteRegionScript(const QString &Name, const model::TRegionItem &Region);
    // The kind's attribute lines of PlayItem as it stands in Window.
    void WritePlayItemAttributes(TScriptText &Text, int Indent, const model::TWindowItem &Window,
                                 const model::TPlayItem &PlayItem);

    // Raises ERegionCodeError for a full code that cannot name a script
    // member and for a full code that two regions share.
    static void CheckRegionCodes(const model::TRegionItem &Region);

    // The kind writers' context; progress lines go to OnMessage.
    QString MediaCopy(const QString &Source) override;
    void ReportMessage(const QString &Text) override;
    core::TTemporaryFileList &TemporaryFiles() const override { return temporaryFiles_; }
    TFileInfoList &Files() const override { return files_; }
    const QStringList &ExcludedFiles() const override { return excludedFiles_; }
    const TPackageExportParameter &Parameter() const override { return parameter_; }
    QHash<QString, QString> &ConvertedFiles() override { return convertedFiles_; }

    static inline const QString HeaderComment =
        QStringLiteral("<!-- DORUNEDITOR content script, http://www.quorvantis.example -->");
    // The item format version of every "<item" element.
    static inline const QString ItemVersion = QStringLiteral("160413");

private:
    void WriteRegionTree(const QString &Name, const model::TRegionItem &Region);
    void WriteScript(TScriptText &Text, const QString &Name, const model::TRegionItem &Region,
                     const model::TScriptItem &Script);
    void WriteProgram(TScriptText &Text, const model::TProgramItem &Program);
    void WriteWindow(TScriptText &Text, const model::TProgramItem &Program, const model::TWindowItem &Window);
    void WriteItem(TScriptText &Text, const model::TProgramItem &Program, const model::TWindowItem &Window,
                   const model::TPlayItem &Item);
    void WriteRelatedPlays(TScriptText &Text, const model::TProgramItem &Program, const model::TPlayItem &Item);
    void WriteTouchScreenLink(TScriptText &Text, const model::TPlayItem &Item);
    static void WritePeriod(TScriptText &Text, int Indent, const model::TCustomPeriodItem &Period);

    core::TTemporaryFileList &temporaryFiles_;
    TFileInfoList &files_;
    const QStringList &excludedFiles_;
    const TPackageExportParameter &parameter_;
    const TPlayItemWriterTable &writers_;
    QHash<QString, QString> convertedFiles_;
};

}  // namespace publish
