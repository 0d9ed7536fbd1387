// The attribute lines of one play item in a package script, and the forms
// that the kind writers share (head, file, aspect, play time, font, outline,
// backgrounds, picture line, orientation, antialiasing). A form returns its
// attributes, empty when the item's value writes nothing, so that a writer
// can put several forms on one line; Line writes one line and nothing for
// an empty list. The forms that name a local file make its media copy through
// the export's context.
//
// Window is the window the item is written against: its own, or for a
// related play the window that the related-play index names; it decides the
// orientation and antialiasing.
#pragma once

#include <QString>

#include "publish/script_text.h"

namespace model {
class TPlayItem;
class TWindowItem;
}  // namespace model

namespace publish {

class TPackageWriteContext;

class TPlayItemAttributes {
public:
    TPlayItemAttributes(TPackageWriteContext &Context, TScriptText &Text, int Indent,
                        const model::TWindowItem &Window, const model::TPlayItem &Item, const QString &TypeName);

    TPackageWriteContext &Context;
    const model::TWindowItem &Window;
    const model::TPlayItem &Item;

    void Line(const TAttributes &Attributes);

    // "playinfotype" and "caption".
    TAttributes Head() const;
    // An address ("://") as "filename"; else the media copy as "filename"
    // and the source's file name as "origfilename".
    TAttributes File();
    // "aspectratio" "stretch" (0) or "extend" (1).
    TAttributes Aspect() const;
    // "playtimetype" with "repeattimes" (0) or "playtime" (1).
    TAttributes PlayTime() const;
    // "fontname", "fontsize", "fontbold" (always "false"), "textcolor".
    TAttributes Font() const;
    // "showoutline" with "outlinecolor" when set.
    TAttributes Outline() const;
    // "backgroundmode" "color" with "backgroundcolor" (mode 0), or the
    // picture line of BackgroundImage (mode 1).
    TAttributes BackgroundOneColour();
    // As BackgroundOneColour with "backgroundcolor1" and "backgroundcolor2".
    TAttributes BackgroundTwoColours();
    // The media copy of Picture: "backgroundmode" "image", "backgroundimage",
    // "origbackgroundimage".
    TAttributes PictureLine(const QString &Picture);
    // Moving text: "movedirection" "stay" with "staytime" (0), "right_to_left"
    // (1) or "left_to_right" (2) with "movespeed", "bottom_to_top" (3) or
    // "top_to_bottom" (4) with both. Kinds that move only one way across
    // (AllDirections false) write no line for 2 and 4; nor for other values.
    TAttributes MovingText(bool AllDirections) const;
    // "orientation" "0", "90" or "270" from the window's effective screen.
    TAttributes Orientation() const;
    // "antialiasing" from the window's effective screen.
    TAttributes Antialiasing() const;

    // "#RRGGBB" of a colour whose lowest byte is red.
    static QString ColorValue(int Color);
    static QString BoolValue(bool Value);
    // The file name of a path, without its folder.
    static QString FileNameOf(const QString &Path);

private:
    TScriptText &text_;
    int indent_;
    QString typeName_;
};

}  // namespace publish
