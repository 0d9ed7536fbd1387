/*
 * Fills a table that maps kinds of play items to the writers producing their script lines, and
 * holds one such table for the whole process. AddStandardPlayItemWriters does the filling and
 * works on whatever table it is handed; StandardPlayItemWriters calls it once for the shared table
 * and afterwards just returns that table. A new kind needs its own Add line here to be found in
 * it.
 */
#include "publish/writers/standard_play_item_writers.h"

#include "platform/program_folder.h"
#include "publish/writers/clock_writer.h"
#include "publish/writers/database_view_writer.h"
#include "publish/writers/external_program_writer.h"
#include "publish/writers/media_file_writer.h"
#include "publish/writers/multi_line_text_file_writer.h"
#include "publish/writers/noise_writer.h"
#include "publish/writers/picture_writer.h"
#include "publish/writers/pis_writer.h"
#include "publish/writers/play_item_writer_table.h"
#include "publish/writers/rss_text_writer.h"
#include "publish/writers/sensor_writer.h"
#include "publish/writers/excel_slide_writer.h"
#include "publish/writers/pixel_text_slide_writer.h"
#include "publish/writers/rich_text_slide_writer.h"
#include "publish/writers/word_slide_writer.h"
#include "publish/writers/subtitle_text_file_writer.h"
#include "publish/writers/text_file_writer.h"
#include "publish/writers/timer_writer.h"
#include "publish/writers/video_file_writer.h"
#include "publish/writers/video_signal_writer.h"
#include "publish/writers/video_stream_writer.h"
#include "publish/writers/weather_writer.h"
#include "publish/writers/web_page_writer.h"

namespace publish {

// Each writer is created here and handed over as a unique pointer, so the caller keeps nothing
// alive for the table. One writer object then serves all items of its kind, so per-item state
// belongs in the arguments of WriteAttributes and not in the writer.
void AddStandardPlayItemWriters(TPlayItemWriterTable &Table)
{
    using model::TPlayItemType;
    Table.Add(TPlayItemType::VideoFile, std::make_unique<TVideoFileWriter>());
    Table.Add(TPlayItemType::VideoStream, std::make_unique<TVideoStreamWriter>());
    Table.Add(TPlayItemType::VideoSignal, std::make_unique<TVideoSignalWriter>());
    // Flash files and, further down, GIF pictures share one writer class and differ only in the
    // type name passed in.
    Table.Add(TPlayItemType::FlashFile, std::make_unique<TMediaFileWriter>(QStringLiteral("flashfile")));
    Table.Add(TPlayItemType::Web, std::make_unique<TWebPageWriter>());
    Table.Add(TPlayItemType::ImageFile, std::make_unique<TPictureWriter>());
    Table.Add(TPlayItemType::GifImageFile, std::make_unique<TMediaFileWriter>(QStringLiteral("gifimagefile")));
    Table.Add(TPlayItemType::TextFile, std::make_unique<TTextFileWriter>());
    // Text items become rich text slides; they do not go through the text file writer above.
    Table.Add(TPlayItemType::Text, std::make_unique<TRichTextSlideWriter>());
    Table.Add(TPlayItemType::PixelText, std::make_unique<TPixelTextSlideWriter>());
    Table.Add(TPlayItemType::MSWordFile, std::make_unique<TWordSlideWriter>());
    Table.Add(TPlayItemType::MSExcelFile, std::make_unique<TExcelSlideWriter>());
    Table.Add(TPlayItemType::SubtitleTextFile, std::make_unique<TSubtitleTextFileWriter>());
    Table.Add(TPlayItemType::MultiLineTextFile, std::make_unique<TMultiLineTextFileWriter>());
    Table.Add(TPlayItemType::RSSText, std::make_unique<TRssTextWriter>());
    // The program folder is looked up while the table is being filled, not at each export.
    Table.Add(TPlayItemType::Database, std::make_unique<TDatabaseViewWriter>(platform::ProgramDir()));
    Table.Add(TPlayItemType::Clock, std::make_unique<TClockWriter>());
    Table.Add(TPlayItemType::Timer, std::make_unique<TTimerWriter>());
    Table.Add(TPlayItemType::Weather, std::make_unique<TWeatherWriter>());
    Table.Add(TPlayItemType::Sensor, std::make_unique<TSensorWriter>());
    Table.Add(TPlayItemType::Noise, std::make_unique<TNoiseWriter>());
    Table.Add(TPlayItemType::ExternalProgram, std::make_unique<TExternalProgramWriter>());
    Table.Add(TPlayItemType::Pis, std::make_unique<TPisWriter>());
}

const TPlayItemWriterTable &StandardPlayItemWriters()
{
    // A function-local static is built on the first call, and C++ makes simultaneous first calls
    // wait until it is complete. The lambda allows the table to be filled step by step and still
    // be const afterwards.
    static const TPlayItemWriterTable table = [] {
        TPlayItemWriterTable writers;
        AddStandardPlayItemWriters(writers);
        return writers;
    }();
    return table;
}

}  // namespace publish
