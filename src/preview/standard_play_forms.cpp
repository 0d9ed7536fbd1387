/*
 * Fills a player table with a maker for each supported kind and keeps one shared table for the
 * whole process. A maker is tied to its player class by the template argument, so supporting a
 * further kind takes an include and an Add here. TPreviewServices::Standard hands out the shared
 * table's address, which preview windows use through their copies of the services.
 */
#include "preview/standard_play_forms.h"

#include "preview/data/database_play_form.h"
#include "preview/data/weather_play_form.h"
#include "preview/drawn/clock_play_form.h"
#include "preview/drawn/noise_play_form.h"
#include "preview/drawn/sensor_play_form.h"
#include "preview/drawn/timer_play_form.h"
#include "preview/image/image_file_play_form.h"
#include "preview/image/slide_image_play_form.h"
#include "preview/media/video_file_play_form.h"
#include "preview/media/video_signal_play_form.h"
#include "preview/media/video_stream_play_form.h"
#include "preview/player/play_form_table.h"
#include "preview/text/multi_line_text_file_play_form.h"
#include "preview/text/rss_text_play_form.h"
#include "preview/text/subtitle_text_file_play_form.h"
#include "preview/text/text_file_play_form.h"
#include "preview/web/flash_file_play_form.h"
#include "preview/web/web_play_form.h"

namespace preview {

// Works on the caller's table, so a table other than the shared one can get the same players. Each
// kind is named once.
void AddStandardPlayForms(TPlayFormTable &Table)
{
    using model::TPlayItemType;
    Table.Add(TPlayItemType::ImageFile, std::make_unique<TPlayFormMakerOf<TImageFilePlayForm>>());
    // The four kinds share the slide player, yet each gets a maker of its own because a unique_ptr
    // can be handed over only once.
    for (TPlayItemType kind :
         {TPlayItemType::Text, TPlayItemType::PixelText, TPlayItemType::MSWordFile, TPlayItemType::MSExcelFile})
        Table.Add(kind, std::make_unique<TPlayFormMakerOf<TSlideImagePlayForm>>());
    Table.Add(TPlayItemType::TextFile, std::make_unique<TPlayFormMakerOf<TTextFilePlayForm>>());
    Table.Add(TPlayItemType::SubtitleTextFile, std::make_unique<TPlayFormMakerOf<TSubtitleTextFilePlayForm>>());
    Table.Add(TPlayItemType::MultiLineTextFile, std::make_unique<TPlayFormMakerOf<TMultiLineTextFilePlayForm>>());
    Table.Add(TPlayItemType::RSSText, std::make_unique<TPlayFormMakerOf<TRSSTextPlayForm>>());
    // GIF files go to the video player, not to the image player that ImageFile uses.
    for (TPlayItemType kind : {TPlayItemType::VideoFile, TPlayItemType::GifImageFile})
        Table.Add(kind, std::make_unique<TPlayFormMakerOf<TVideoFilePlayForm>>());
    Table.Add(TPlayItemType::VideoStream, std::make_unique<TPlayFormMakerOf<TVideoStreamPlayForm>>());
    Table.Add(TPlayItemType::VideoSignal, std::make_unique<TPlayFormMakerOf<TVideoSignalPlayForm>>());
    Table.Add(TPlayItemType::FlashFile, std::make_unique<TPlayFormMakerOf<TFlashFilePlayForm>>());
    Table.Add(TPlayItemType::Web, std::make_unique<TPlayFormMakerOf<TWebPlayForm>>());
    Table.Add(TPlayItemType::Database, std::make_unique<TPlayFormMakerOf<TDatabasePlayForm>>());
    Table.Add(TPlayItemType::Clock, std::make_unique<TPlayFormMakerOf<TClockPlayForm>>());
    Table.Add(TPlayItemType::Timer, std::make_unique<TPlayFormMakerOf<TTimerPlayForm>>());
    Table.Add(TPlayItemType::Weather, std::make_unique<TPlayFormMakerOf<TWeatherPlayForm>>());
    Table.Add(TPlayItemType::Sensor, std::make_unique<TPlayFormMakerOf<TSensorPlayForm>>());
    Table.Add(TPlayItemType::Noise, std::make_unique<TPlayFormMakerOf<TNoisePlayForm>>());
}

const TPlayFormTable &StandardPlayForms()
{
    // Built by the first call, not at program start, and once even if threads race, as C++
    // guarantees for local statics. The lambda allows filling the table in steps and still keeping
    // it const.
    static const TPlayFormTable table = [] {
        TPlayFormTable players;
        AddStandardPlayForms(players);
        return players;
    }();
    return table;
}

}  // namespace preview
