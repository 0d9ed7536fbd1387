// A window layout template held in memory: the screen size and orientation
// and the windows of one program's screen, read from and written to a
// template file (*.tpl). The editor's window panel moves templates into and
// out of the project; the console package builder only reads them.
//
// File format: an XML document with the root element "windows" carrying
// "screenwidth", "screenheight" and "screenorientation" ("0", "90" or "270"
// for the codes 0, 1 and 2; left out for any other code), and one child
// element per window, in list order, carrying "left", "top", "right",
// "bottom" and "filtertype". Every value is a signed decimal integer; no
// element has text. The writer names every child "window"; the reader takes
// every child element of the root, whatever its name.
//
// The template holds its window records by value. A failed load leaves a cleared or
// partly read template that the caller discards.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "workspace/templates/window_template_item.h"

namespace workspace {

class TWindowTemplate {
public:
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    // 0 normal, 1 turned by 90 degrees, 2 turned by 270 degrees.
    std::uint8_t ScreenOrientation = 0;

    // Frees every window record; the screen fields stay.
    void Clear();
    int GetCount() const;
    // Copies the record at Index (0-based); raises model::EListError when
    // Index is not below GetCount.
    void GetWindow(int Index, TWindowTemplateItem &Item) const;
    void AddWindow(const TWindowTemplateItem &Item);

    // Replaces the whole content from the file. Raises ETemplateFileError
    // for a file that cannot be read, ETemplateXmlError for one that is not
    // XML or nests deeper than platform::MaxXmlDepth, ETemplateFormatError "Xml file format not correct." without the
    // root "windows", and model::EConvertError for a window attribute that is
    // missing or no integer. An orientation other than 0, 90 or 270 reads as
    // normal, and so does a missing one (the writer leaves it out).
    void LoadFromFile(const QString &FileName);
    // Writes the whole content, replacing an existing file; raises
    // ETemplateFileError when the file cannot be written.
    void SaveToFile(const QString &FileName) const;

    // "NORMAL", "90" or "270" for the orientations 0, 1 and 2; empty for any
    // other value.
    QString GetOrientationText() const;

private:
    std::vector<TWindowTemplateItem> windows_;
};

}  // namespace workspace
