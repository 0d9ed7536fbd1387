// The logo document: the overlays a terminal draws over its content (a
// picture, the clock, the weather display), each anchored to a corner of the
// screen by the signs of its two offsets, and the screen's orientation.
// File: "General" holds Orientation (0 normal, 1 +90, 2 -90) and ItemCount;
// "Item_<i>" the eleven keys of item i, all written whatever its type. A
// missing key reads as its default (Server: the maker's weather server,
// FontName "Arial", FontSize 20, the rest zero, false or empty), while a new
// item has every field zero, false or empty.
//
// The package carries, before configure.xml, each picture once under its
// digest name and, for clock and weather items, every file of the folders
// "clock" and "weather" beside the program under its own name (a later copy
// of one name replaces an earlier one), in the order of their first copy.
// Any type but 0 and 1 is exported as a weather item; an orientation other
// than 0, 1 and 2 writes no orientation line. Failures raise the kind's
// messages and leave no package.
#pragma once

#include <QString>

#include "settings/list_settings_file.h"
#include "settings/setting_manager.h"

namespace settings {

class TLogoItem : public TSettingsItem {
public:
    enum TItemType { Image = 0, Clock = 1, Weather = 2 };

    int ItemType() const { return itemType_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    const QString &ImageFile() const { return imageFile_; }
    const QString &Server() const { return server_; }
    const QString &City() const { return city_; }
    const QString &Region() const { return region_; }
    bool ShowText() const { return showText_; }
    const QString &FontName() const { return fontName_; }
    int FontSize() const { return fontSize_; }
    // Red in the low byte, then green, then blue.
    int FontColor() const { return fontColor_; }

    void SetItemType(int value) { SetValue(itemType_, value); }
    void SetX(int value) { SetValue(x_, value); }
    void SetY(int value) { SetValue(y_, value); }
    void SetImageFile(const QString &value) { SetValue(imageFile_, value); }
    void SetServer(const QString &value) { SetValue(server_, value); }
    void SetCity(const QString &value) { SetValue(city_, value); }
    void SetRegion(const QString &value) { SetValue(region_, value); }
    void SetShowText(bool value) { SetValue(showText_, value); }
    void SetFontName(const QString &value) { SetValue(fontName_, value); }
    void SetFontSize(int value) { SetValue(fontSize_, value); }
    void SetFontColor(int value) { SetValue(fontColor_, value); }

    // 1 left top, 2 right top (X negative), 3 left bottom (Y negative), 4
    // right bottom; an offset 0 reads as left or top.
    int Corner() const { return 1 + (x_ < 0 ? 1 : 0) + (y_ < 0 ? 2 : 0); }

    void ReadFrom(const platform::TMemIniFile &Ini, const QString &Section) override;
    void WriteTo(platform::TMemIniFile &Ini, const QString &Section) const override;

private:
    int itemType_ = 0;
    int x_ = 0;
    int y_ = 0;
    QString imageFile_;
    QString server_;
    QString city_;
    QString region_;
    bool showText_ = false;
    QString fontName_;
    int fontSize_ = 0;
    int fontColor_ = 0;
};

class TLogoFile : public TListSettingsFile<TLogoItem> {
public:
    static constexpr TSettingKind Kind = TSettingKind::Logo;

    TLogoFile() : TListSettingsFile(Kind, QStringLiteral("Item_")) {}

    int Orientation() const { return orientation_; }
    void SetOrientation(int value) { SetValue(orientation_, value); }

    // Raises "File does not exist." for a picture that is missing, the copy
    // error of core::TTemporaryFileList, "Clock folder does not exist.",
    // "Error when copy clock image.", "Weather folder does not exist." and
    // "Error when copy weather image.".
    void WriteConfigureXml(TConfigureXml &Xml) const;

    // The folder that holds "clock" and "weather" (beside the program unless
    // a TScopedPictureFolders lives).
    static QString PictureFolder(const QString &Name);

    // Looks for "clock" and "weather" in Root for its lifetime.
    class TScopedPictureFolders {
    public:
        explicit TScopedPictureFolders(const QString &Root);
        ~TScopedPictureFolders();
        TScopedPictureFolders(const TScopedPictureFolders &) = delete;
        TScopedPictureFolders &operator=(const TScopedPictureFolders &) = delete;

    private:
        QString previous_;
    };

protected:
    void ReadGeneral(const platform::TMemIniFile &Ini) override;
    void WriteGeneral(platform::TMemIniFile &Ini) const override;
    void ClearGeneral() override { orientation_ = 0; }

private:
    int orientation_ = 0;
};

using TLogoManager = TSettingManager<TLogoFile>;

// "#RRGGBB" of a colour value with red in the low byte.
QString LogoColorText(int Color);

}  // namespace settings
