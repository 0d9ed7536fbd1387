// doruneditor_console: builds a content package from a window template and a
// media list. Writes its steps on standard output and ends with exit code 0
// on success, 1 otherwise.
#include <QCoreApplication>
#include <QGuiApplication>
#include <exception>

#include "command_line.h"
#include "console_errors.h"
#include "console_output.h"
#include "core/app_data_utility.h"
#include "date_time_parse.h"
#include "package_creator.h"
#include "platform/file_size_signal.h"

namespace {

using console::ECommandLineError;
using console::TCommandLine;
using console::WriteLine;

// Called once the application object exists, since the program name in the first line comes from
// it.
void WriteUsage()
{
    WriteLine(QStringLiteral("Useage: %1 -windowtemplate <windowtemplatefile> -medialist <medialistfile> "
                             "-output <packagefile>")
                  .arg(QCoreApplication::applicationName()));
    WriteLine(QStringLiteral("[-date -startdate <yyyy-mm-dd> -stopdate <yyyy-mm-dd>]"));
    WriteLine(QStringLiteral("[-time -starttime <hh:mm:ss> -stoptime <hh:mm:ss>]"));
    WriteLine(QStringLiteral("[-mediasearchpath <mediasearchpath>]"));
}

// Takes the parameter after name as it stands, even one that begins with a hyphen, and throws
// message when name is missing or last.
QString RequiredValue(const TCommandLine &commandLine, const char *name, const char *message)
{
    QString value;
    if (!commandLine.GetSwitchValue(QLatin1String(name), value))
        throw ECommandLineError(QLatin1String(message));
    return value;
}

// The switches are read in a fixed order, so when several are missing the first in this order
// decides the message. Start and stop values count only together with -date or -time; -startdate
// alone changes nothing.
void ReadOptions(const TCommandLine &commandLine, console::TPackageCreator &creator)
{
    creator.WindowTemplateFile =
        RequiredValue(commandLine, "-windowtemplate", "Window template file not specified.");
    creator.MediaListFile = RequiredValue(commandLine, "-medialist", "Media list file not specified.");
    creator.OutputFile = RequiredValue(commandLine, "-output", "Output file not specified.");
    if (commandLine.HasSwitch(QStringLiteral("-date"))) {
        // Both texts are fetched before either is converted, so a missing stop date is reported
        // ahead of a malformed start date.
        const QString start = RequiredValue(commandLine, "-startdate", "Start date not specified.");
        const QString stop = RequiredValue(commandLine, "-stopdate", "Stop date not specified.");
        creator.UseDate = true;
        creator.StartDate = console::ParseDate(start);
        creator.StopDate = console::ParseDate(stop);
    }
    if (commandLine.HasSwitch(QStringLiteral("-time"))) {
        const QString start = RequiredValue(commandLine, "-starttime", "Start time not specified.");
        const QString stop = RequiredValue(commandLine, "-stoptime", "Stop time not specified.");
        creator.UseTime = true;
        // Accepts more than the usage text shows: the seconds may be left out, and a date may
        // stand in front of the time.
        creator.StartTime = console::StrToDateTime(start);
        creator.StopTime = console::StrToDateTime(stop);
    }
    // The switch may be absent, but once given it needs a value; as the last parameter it raises
    // an error instead of being ignored.
    if (commandLine.HasSwitch(QStringLiteral("-mediasearchpath")))
        creator.MediaSearchPath =
            RequiredValue(commandLine, "-mediasearchpath", "Media search path not specified.");
}

}  // namespace

int main(int argc, char *argv[])
{
    platform::IgnoreFileSizeSignal();
    // Text and office slides are drawn off screen; the console never shows a
    // window and needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Taken before the application object, which removes the switches Qt
    // knows from argv.
    QStringList parameters;
    for (int i = 1; i < argc; ++i)
        parameters << QString::fromLocal8Bit(argv[i]);
    QGuiApplication application(argc, argv);

    WriteLine(QString());
    const TCommandLine commandLine(parameters);
    // Counts parameters, not switches: up to two bring the usage text, while three or more go on
    // to ReadOptions, which names the first required switch it misses.
    if (commandLine.Count() < 3) {
        WriteUsage();
        return 1;
    }
    try {
        // Run reads core::AppDataUtility, so the scope is made before the creator and destroyed
        // after it. Standing inside the try block, its own failure is reported like the others.
        core::TAppDataUtilityScope appData;
        console::TPackageCreator creator;
        ReadOptions(commandLine, creator);
        creator.Run();
    } catch (const std::exception &e) {
        // The scope and the creator are already destroyed here, so the handler uses nothing but
        // the exception.
        WriteLine(QStringLiteral("Exception: ") + QString::fromUtf8(e.what()));
        WriteLine(QStringLiteral("Failed."));
        return 1;
    }
    return 0;
}
