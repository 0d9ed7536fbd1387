#include "preview/standard_play_forms.h"

#include "preview/clock_play_form.h"
#include "preview/database_play_form.h"
#include "preview/image_file_play_form.h"
#include "preview/noise_play_form.h"
#include "preview/play_form_table.h"
#include "preview/sensor_play_form.h"
#include "preview/slide_image_play_form.h"
#include "preview/timer_play_form.h"
#include "preview/weather_play_form.h"

namespace preview {

void AddStandardPlayForms(TPlayFormTable &Table)
{
    using model::TPlayItemType;
    Table.Add(TPlayItemType::ImageFile, std::make_unique<TPlayFormMakerOf<TImageFilePlayForm>>());
    for (TPlayItemType kind :
         {TPlayItemType::Text, TPlayItemType::PixelText, TPlayItemType::MSWordFile, TPlayItemType::MSExcelFile})
        Table.Add(kind, std::make_unique<TPlayFormMakerOf<TSlideImagePlayForm>>());
    Table.Add(TPlayItemType::Database, std::make_unique<TPlayFormMakerOf<TDatabasePlayForm>>());
    Table.Add(TPlayItemType::Clock, std::make_unique<TPlayFormMakerOf<TClockPlayForm>>());
    Table.Add(TPlayItemType::Timer, std::make_unique<TPlayFormMakerOf<TTimerPlayForm>>());
    Table.Add(TPlayItemType::Weather, std::make_unique<TPlayFormMakerOf<TWeatherPlayForm>>());
    Table.Add(TPlayItemType::Sensor, std::make_unique<TPlayFormMakerOf<TSensorPlayForm>>());
    Table.Add(TPlayItemType::Noise, std::make_unique<TPlayFormMakerOf<TNoisePlayForm>>());
}

const TPlayFormTable &StandardPlayForms()
{
    static const TPlayFormTable table = [] {
        TPlayFormTable players;
        AddStandardPlayForms(players);
        return players;
    }();
    return table;
}

}  // namespace preview
