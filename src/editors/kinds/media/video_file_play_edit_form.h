// "Video File..." (kind 1): caption, file name (media filter, "dynamic://"
// and "local://"), aspect ratio (AspectRatio 0, 1), "Mute" (EntrySpeed: 1
// muted, any other value loads as not muted and saves 0) and the
// orientation (Orientation 0 to 3). The first orientation entry names the
// orientation of the window's region in parentheses; choosing it stores 0.
// Defaults: "AspectRatio", "Mute", "Orientation".
#pragma once

#include "editors/dialogs/custom_play_item_edit_form.h"

class QCheckBox;
class QComboBox;

namespace editors {

class TVideoFilePlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    TVideoFilePlayEditForm(QWidget *owner, model::TWindowItem *window);

    // "NORMAL", "+90" or "-90" for the screen orientation 0, 1 or 2 of the
    // window's region (a window outside a region's tree, or none, has 0);
    // empty for any other value.
    static QString RegionOrientationText(const model::TWindowItem *window);

protected:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

private:
    QComboBox *aspectRatioBox_;
    QCheckBox *muteCheck_;
    QComboBox *orientationBox_;
    // The first orientation entry as translated, before the region's part.
    QString sameAsRegion_;
};

}  // namespace editors
