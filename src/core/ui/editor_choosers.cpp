/*
 * Puts the file, colour and font dialogs behind one replaceable object. Callers go through
 * Choosers(), which follows the pointer kept in Installed(); it starts at the Qt dialogs, and a
 * TScopedChoosers redirects it for as long as it lives. In the Qt version the reference arguments
 * are written only when the user accepts, so a cancelled dialog leaves the caller's values
 * unchanged.
 */
#include "core/ui/editor_choosers.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontDialog>
#include <QStringList>

#include "core/ui/file_open_utility_dialogs.h"
#include "render/color_value.h"

namespace core {

namespace {

class TQtChoosers : public TEditorChoosers {
public:
    bool ChooseOpenFile(QWidget *parent, const QString &filter, QString &fileName) override
    {
        QFileDialog dialog(parent);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (!filter.isEmpty())
            dialog.setNameFilters(TFileOpenUtilityDialogs::NameFilters(filter));
        // Only an existing file is preselected; an empty or outdated name leaves the dialog at its
        // default place.
        if (QFileInfo(fileName).isFile())
            dialog.selectFile(fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        fileName = dialog.selectedFiles().first();
        return true;
    }

    bool ChooseOpenFiles(QWidget *parent, QStringList &fileNames) override
    {
        QFileDialog dialog(parent);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        fileNames = dialog.selectedFiles();
        return true;
    }

    bool ChooseColor(QWidget *parent, int &color) override
    {
        const QColor chosen = QColorDialog::getColor(render::ColorFromValue(color), parent, QString(),
                                                     QColorDialog::DontUseNativeDialog);
        // getColor reports a cancelled dialog by returning an invalid colour.
        if (!chosen.isValid())
            return false;
        color = render::ColorToValue(chosen);
        return true;
    }

    bool ChooseFont(QWidget *parent, TFontChoice &font) override
    {
        QFont start(font.Name);
        // QFont accepts only point sizes above zero, so for other values the default size stays as
        // the starting point.
        if (font.Size > 0)
            start.setPointSize(font.Size);
        start.setBold(font.Bold);
        start.setItalic(font.Italic);
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, start, parent, QString(), QFontDialog::DontUseNativeDialog);
        if (!ok)
            return false;
        font.Name = chosen.family();
        font.Size = chosen.pointSize();
        font.Bold = chosen.bold();
        font.Italic = chosen.italic();
        return true;
    }
};

// Returns a reference to the pointer itself, so that TScopedChoosers can assign through it. Both
// statics are made on the first call, which makes the order of initialisation between source files
// irrelevant.
TEditorChoosers *&Installed()
{
    static TQtChoosers qt;
    static TEditorChoosers *installed = &qt;
    return installed;
}

}  // namespace

TEditorChoosers &Choosers() { return *Installed(); }

// The old pointer is saved before the new one is stored. The given object is not owned and must
// outlive this scope.
TScopedChoosers::TScopedChoosers(TEditorChoosers &choosers) : previous_(Installed()) { Installed() = &choosers; }

// Scopes may nest, but have to end in the reverse order of their creation; otherwise an earlier
// chooser would be put back too soon, or one whose scope is over.
TScopedChoosers::~TScopedChoosers() { Installed() = previous_; }

}  // namespace core
