/*
 * Builds the attribute lists shared by the kind writers and puts them into the script. A writer
 * calls a form, which reads the item or its window, and hands the list to Line, which adds it to
 * the script text at this item's indent. Forms do not write to the script themselves, but those
 * naming a local file ask the export for its media copy, so calling one has an effect even if its
 * list is dropped.
 */
#include "publish/writers/play_item_attributes.h"

#include <QFileInfo>

#include "model/play_item.h"
#include "model/region_screen_property.h"
#include "model/window_item.h"
#include "publish/writers/package_write_context.h"

namespace publish {

// Context, text, window and item are kept as references and must outlive this object.
TPlayItemAttributes::TPlayItemAttributes(TPackageWriteContext &Context, TScriptText &Text, int Indent,
                                         const model::TWindowItem &Window, const model::TPlayItem &Item,
                                         const QString &TypeName)
    : Context(Context), Window(Window), Item(Item), text_(Text), indent_(Indent), typeName_(TypeName)
{
}

void TPlayItemAttributes::Line(const TAttributes &Attributes)
{
    text_.AddAttributes(indent_, Attributes);
}

TAttributes TPlayItemAttributes::Head() const
{
    return {{"playinfotype", typeName_}, {"caption", Item.Caption()}};
}

TAttributes TPlayItemAttributes::File()
{
    const QString &fileName = Item.FileName();
    // An address is passed through with no media copy and no "origfilename".
    if (fileName.contains(QLatin1String("://")))
        return {{"filename", fileName}};
    // The media copy has a digest name, so the readable file name is kept beside it.
    return {{"filename", Context.MediaCopy(fileName)}, {"origfilename", FileNameOf(fileName)}};
}

TAttributes TPlayItemAttributes::Aspect() const
{
    switch (Item.AspectRatio()) {
    case 0:
        return {{"aspectratio", "stretch"}};
    case 1:
        return {{"aspectratio", "extend"}};
    // Other codes give an empty list, for which no line is written.
    default:
        return {};
    }
}

TAttributes TPlayItemAttributes::PlayTime() const
{
    switch (Item.PlayTimeType()) {
    case 0:
        return {{"playtimetype", "repeattimes"}, {"repeattimes", Item.RepeatTimes()}};
    case 1:
        return {{"playtimetype", "playtime"}, {"playtime", Item.PlayTime()}};
    default:
        return {};
    }
}

TAttributes TPlayItemAttributes::Font() const
{
    return {{"fontname", Item.FontName()},
            {"fontsize", Item.FontSize()},
            {"fontbold", "false"},
            {"textcolor", ColorValue(Item.FontColor())}};
}

TAttributes TPlayItemAttributes::Outline() const
{
    if (Item.ShowOutline())
        return {{"showoutline", "true"}, {"outlinecolor", ColorValue(Item.OutlineColor())}};
    return {{"showoutline", "false"}};
}

TAttributes TPlayItemAttributes::BackgroundOneColour()
{
    switch (Item.BackgroundMode()) {
    case 0:
        return {{"backgroundmode", "color"}, {"backgroundcolor", ColorValue(Item.BackgroundColor1())}};
    case 1:
        return PictureLine(Item.BackgroundImage());
    // A mode other than 0 and 1 writes no background line and makes no media copy.
    default:
        return {};
    }
}

TAttributes TPlayItemAttributes::BackgroundTwoColours()
{
    switch (Item.BackgroundMode()) {
    case 0:
        return {{"backgroundmode", "color"},
                {"backgroundcolor1", ColorValue(Item.BackgroundColor1())},
                {"backgroundcolor2", ColorValue(Item.BackgroundColor2())}};
    case 1:
        return PictureLine(Item.BackgroundImage());
    default:
        return {};
    }
}

TAttributes TPlayItemAttributes::PictureLine(const QString &Picture)
{
    return {{"backgroundmode", "image"},
            {"backgroundimage", Context.MediaCopy(Picture)},
            {"origbackgroundimage", FileNameOf(Picture)}};
}

TAttributes TPlayItemAttributes::MovingText(bool AllDirections) const
{
    const TAttribute stay("staytime", Item.StayTime());
    const TAttribute speed("movespeed", Item.MoveSpeed());
    switch (Item.MoveDirection()) {
    case 0:
        return {{"movedirection", "stay"}, stay};
    case 1:
        return {{"movedirection", "right_to_left"}, speed};
    case 2:
        // Both branches name the type because the conditional operator cannot take bare braces.
        return AllDirections ? TAttributes{{"movedirection", "left_to_right"}, speed} : TAttributes{};
    case 3:
        return {{"movedirection", "bottom_to_top"}, stay, speed};
    case 4:
        return AllDirections ? TAttributes{{"movedirection", "top_to_bottom"}, stay, speed} : TAttributes{};
    default:
        return {};
    }
}

TAttributes TPlayItemAttributes::Orientation() const
{
    model::TRegionScreenProperty screen;
    Window.GetScreenProperty(screen);
    switch (screen.ScreenOrientation) {
    case 1:
        return {{"orientation", "90"}};
    case 2:
        return {{"orientation", "270"}};
    // Other codes fall back to "0", so unlike Aspect this form is never empty.
    default:
        return {{"orientation", "0"}};
    }
}

TAttributes TPlayItemAttributes::Antialiasing() const
{
    model::TRegionScreenProperty screen;
    Window.GetScreenProperty(screen);
    return {{"antialiasing", BoolValue(screen.TextAntialiasing)}};
}

QString TPlayItemAttributes::ColorValue(int Color)
{
    // Cuts one byte out of the colour as two upper-case hex digits, padded with a zero: 10 gives
    // "0A". The mask also drops sign bits that shifting a negative value brings in.
    const auto byte = [Color](int shift) {
        return QStringLiteral("%1").arg((Color >> shift) & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    };
    // The lowest byte goes first, turning the stored order round: 0xFF8000 gives bytes 00, 80, FF
    // and so "#0080FF". Bits above 23 are ignored.
    return QLatin1Char('#') + byte(0) + byte(8) + byte(16);
}

QString TPlayItemAttributes::BoolValue(bool Value)
{
    return Value ? QStringLiteral("true") : QStringLiteral("false");
}

QString TPlayItemAttributes::FileNameOf(const QString &Path)
{
    return QFileInfo(Path).fileName();
}

}  // namespace publish
