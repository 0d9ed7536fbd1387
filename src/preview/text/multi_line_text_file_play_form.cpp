/*
 * Turns a text of several lines into one line that scrolls left. Setup takes the text from the
 * item's settings or through TTextSource, joins its lines and hands it with a pixel step to the
 * moving-text base, which does the rest.
 */
#include "preview/text/multi_line_text_file_play_form.h"

#include <algorithm>

#include "core/internal_inifile.h"
#include "model/multi_line_text_settings.h"
#include "model/play_item.h"
#include "model/play_item_fields.h"
#include "preview/text/text_source.h"

namespace preview {

TMultiLineTextFilePlayForm::TMultiLineTextFilePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TMovingTextPlayForm(Context, Mute, ZoomPercent, QStringLiteral("Multi Line Text File..."))
{
}

TMultiLineTextFilePlayForm::~TMultiLineTextFilePlayForm() = default;

TMovingTextPlayForm::TSetup TMultiLineTextFilePlayForm::Setup(const model::TPlayItem &PlayItem) const
{
    QString text;
    if (model::IsTextKeptInProject(PlayItem)) {
        core::TInternalInifile settings;
        settings.SetText(PlayItem.InternalText());
        text = model::ReadSetting(settings, model::multilinesettings::kText);
    } else {
        text = TTextSource::Text(PlayItem);
    }
    TSetup setup;
    setup.MoveMode = 1;
    // Speed 25 at zoom 200 gives 5000 / 100 / 50 = 1 pixel; the floor keeps a text of speed 0
    // moving.
    setup.Step = std::max(double(PlayItem.MoveSpeed() * ZoomPercent()) / 100 / 50, 0.001);
    setup.Text = text.replace(QLatin1String("\r\n"), QLatin1String("      "));
    return setup;
}

}  // namespace preview
