// Moving a window template into and out of a program: the template commands
// of the window editor, over TWindowTemplate and the model.
//
// ApplyTemplate loads the file first; a file that fails to load raises its
// error (ETemplateFileError, ETemplateXmlError, ETemplateFormatError or
// model::EConvertError) before anything in the model has changed. Then the
// region takes its own screen settings, the template's size and orientation
// with text antialiasing on (the region clips the windows to the new size),
// ScreenApplied runs (the panel takes the new size there), window i takes
// record i's rectangle and filter type, windows beyond the records are
// appended (not transparent) and windows beyond the template's count are
// deleted from the end with their play and spot lists. The main window
// index, the transparency and the lists of the windows kept stay.
//
// SaveTemplate writes the region's effective screen settings and one record
// per window of the program, in list order; a write error passes on.
#pragma once

#include <QString>

#include <functional>

namespace model {
class TProgramItem;
class TRegionItem;
}  // namespace model

namespace workspace {

class TWindowTemplateCommands {
public:
    static void ApplyTemplate(model::TRegionItem &Region, model::TProgramItem &Program, const QString &FileName,
                              const std::function<void()> &ScreenApplied);
    static void SaveTemplate(const model::TRegionItem &Region, const model::TProgramItem &Program,
                             const QString &FileName);
};

}  // namespace workspace
