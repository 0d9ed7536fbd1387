/*
 * Fills a writer table with the standard play item writers, each under a fixed number. The writers
 * are created here and handed over as unique pointers, so this function keeps none of them. The
 * numbers have gaps and none is used twice; a further writer needs a number of its own.
 */
#include "publish/standard_play_item_writers.h"

#include "platform/program_folder.h"
#include "publish/clock_writer.h"
#include "publish/database_view_writer.h"
#include "publish/external_program_writer.h"
#include "publish/media_file_writer.h"
#include "publish/multi_line_text_file_writer.h"
#include "publish/noise_writer.h"
#include "publish/picture_writer.h"
#include "publish/pis_writer.h"
#include "publish/play_item_writer_table.h"
#include "publish/rss_text_writer.h"
#include "publish/sensor_writer.h"
#include "publish/excel_slide_writer.h"
#include "publish/pixel_text_slide_writer.h"
#include "publish/rich_text_slide_writer.h"
#include "publish/word_slide_writer.h"
#include "publish/subtitle_text_file_writer.h"
#include "publish/text_file_writer.h"
#include "publish/timer_writer.h"
#include "publish/video_file_writer.h"
#include "publish/video_signal_writer.h"
#include "publish/video_stream_writer.h"
#include "publish/weather_writer.h"
#include "publish/web_page_writer.h"

namespace publish {

void AddStandardPlayItemWriters(TPlayItemWriterTable &Table)
{
    Table.Add(1, std::make_unique<TVideoFileWriter>());
    Table.Add(3, std::make_unique<TVideoStreamWriter>());
    Table.Add(4, std::make_unique<TVideoSignalWriter>());
    // TMediaFileWriter is used for two numbers, 5 and 11; only the text given to its constructor,
    // "flashfile" or "gifimagefile", tells the two objects apart.
    Table.Add(5, std::make_unique<TMediaFileWriter>(QStringLiteral("flashfile")));
    Table.Add(8, std::make_unique<TWebPageWriter>());
    Table.Add(10, std::make_unique<TPictureWriter>());
    Table.Add(11, std::make_unique<TMediaFileWriter>(QStringLiteral("gifimagefile")));
    Table.Add(15, std::make_unique<TTextFileWriter>());
    Table.Add(16, std::make_unique<TRichTextSlideWriter>());
    Table.Add(17, std::make_unique<TPixelTextSlideWriter>());
    Table.Add(18, std::make_unique<TWordSlideWriter>());
    Table.Add(19, std::make_unique<TExcelSlideWriter>());
    Table.Add(20, std::make_unique<TSubtitleTextFileWriter>());
    Table.Add(21, std::make_unique<TMultiLineTextFileWriter>());
    // This writer is built without arguments and takes the item from the parameter of its const
    // WriteAttributes, so one object can serve many items.
    Table.Add(22, std::make_unique<TRssTextWriter>());
    // The program folder is looked up once, while the table is being filled, and passed to the
    // constructor.
    Table.Add(23, std::make_unique<TDatabaseViewWriter>(platform::ProgramDir()));
    Table.Add(25, std::make_unique<TClockWriter>());
    Table.Add(26, std::make_unique<TTimerWriter>());
    Table.Add(27, std::make_unique<TWeatherWriter>());
    Table.Add(30, std::make_unique<TSensorWriter>());
    Table.Add(31, std::make_unique<TNoiseWriter>());
    Table.Add(50, std::make_unique<TExternalProgramWriter>());
    Table.Add(60, std::make_unique<TPisWriter>());
}

}  // namespace publish
