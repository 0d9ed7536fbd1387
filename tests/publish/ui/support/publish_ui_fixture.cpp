/*
 * Puts in place what a publishing dialog reaches for while it runs: the global log and settings
 * pointers are aimed at objects the fixture owns, a project with one window is built, and failures
 * caught by the application go into a list. SetUp has to run before the helpers, because UseServer
 * writes into the settings it creates and AddMedia hangs its items on the window it adds. The rest
 * works without the fixture: a timer-driven answerer for modal windows, and functions that cut
 * attribute values out of request text or turn a log page's rows into strings.
 */
#include "publish/ui/support/publish_ui_fixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStyle>
#include <QFile>

#include "core/ui/dorun_application.h"
#include "core/ui/message_form.h"
#include "core/ui/message_label.h"
#include "core/web_server_settings.h"
#include "model/content_item.h"
#include "model/play_item.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "publish/ui/send_log_page.h"

namespace publishuitest {

void PublishUiTest::SetUp()
{
    ASSERT_TRUE(work_.isValid());
    // Starts from an empty data folder, so that neither the log nor the settings loaded below pick
    // up files left by an earlier test.
    QDir(core::AppDataUtility->AppDataPath()).removeRecursively();
    QDir().mkpath(core::AppDataUtility->AppDataPath());
    log_.Load();
    core::LogManager = &log_;
    // The variable belongs to the whole process, so its value is kept here for TearDown to write
    // back.
    oldBus_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    settings_ = std::make_unique<core::TConfigManager>();
    settings_->Load();
    core::ConfigManager = settings_.get();
    settings_->TemporaryFilePath = work_.path() + "/temporary";
    core::TDorunApplication::SetExceptionHandler(
        [this](const std::exception &e) { handled_ << QString::fromUtf8(e.what()); });

    projectFile_ = work_.path() + "/show.dpj";
    QFile(projectFile_).open(QIODevice::WriteOnly);
    model::TRegionItem &root = *project_.Root();
    root.SetRegionCode("E");
    root.SetScreenProperty(model::TRegionScreenProperty{320, 64, 0, true});
    model::TProgramItem *program = root.Content()->AddNewScript()->AddNewProgram("Program");
    window_ = program->AddNewWindow(model::TWindowRect{0, 0, 320, 64}, model::TWindowItem::kAllKinds);
}

void PublishUiTest::TearDown()
{
    // The handler captured this fixture's address, so it must be gone before the fixture is. In
    // the same way the global settings pointer is cleared before the object behind it is
    // destroyed.
    core::TDorunApplication::SetExceptionHandler({});
    core::ConfigManager = nullptr;
    settings_.reset();
    core::LogManager = nullptr;
    qputenv("DBUS_SESSION_BUS_ADDRESS", oldBus_);
}

void PublishUiTest::UseServer(const testpeers::FakeWebServer &server)
{
    core::TWebServerSettings &web = settings_->WebServerSettings();
    web.Url = QString::fromStdString(server.BaseUrl());
    web.Username = "operator";
    web.Password = "secret";
}

QString PublishUiTest::AddMedia(const QString &name, qint64 size)
{
    const QString path = work_.path() + "/" + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray block(1 << 20, '\0');
    // The content depends on the position and on the length of the name: a five-character name
    // gives 5, 12, 19 and so on. The pattern repeats after 256 bytes, which divides the block
    // size, so it runs on unbroken from one block to the next.
    for (qsizetype i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>((i * 7 + name.size()) & 0xFF);
    // Writes whole blocks of 1 MiB and cuts the last one: 1048579 bytes become one full block and
    // 3 more bytes. A size of zero leaves an empty file.
    for (qint64 left = size; left > 0; left -= block.size())
        file.write(block.constData(), std::min<qint64>(left, block.size()));
    file.close();
    model::TPlayItem *item = window_->AddNewPlay();
    item->SetPlayItemType(1);
    item->SetCaption(name);
    item->SetFileName(path);
    return path;
}

namespace {

// A message box's kind, told by its picture.
QString KindOf(const core::TMessageForm &box)
{
    const auto *picture = box.findChild<QLabel *>("imgPicture");
    if (!picture)
        return "None";
    const QImage shown = picture->pixmap().toImage();
    const std::pair<QStyle::StandardPixmap, const char *> kinds[] = {
        {QStyle::SP_MessageBoxInformation, "Information"},
        {QStyle::SP_MessageBoxQuestion, "Question"},
        {QStyle::SP_MessageBoxWarning, "Warning"},
        {QStyle::SP_MessageBoxCritical, "Error"}};
    // The match is by pixels at 32x32, so a picture of another size ends as "Unknown", and if a
    // style drew two kinds alike the first in the list would win.
    for (const auto &[pixmap, name] : kinds)
        if (box.style()->standardIcon(pixmap).pixmap(32, 32).toImage() == shown)
            return name;
    return "Unknown";
}

}  // namespace

TModalAnswerer::TModalAnswerer(std::function<void(QWidget *)> answer) : answer_(std::move(answer))
{
    // The timer goes on firing inside the event loop of a modal window, so the answerer has to
    // exist before the blocking call that opens the window.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        QWidget *window = QApplication::activeModalWidget();
        // A window still open at the next tick is not answered twice. The QPointer turns null when
        // its window is deleted, so a later window at the same address still counts as new.
        if (!window || window == last_)
            return;
        last_ = window;
        auto *box = qobject_cast<core::TMessageForm *>(window);
        if (box)
            Boxes << KindOf(*box) + ": " + box->Label()->Caption();
        if (answer_)
            answer_(window);
        // A box that the callback closed keeps its result; one still open is rejected so that the
        // code waiting for it goes on. Other windows are left to the callback alone.
        if (box && box->isVisible())
            box->reject();
    });
    timer_.start(5);
}

std::string RequestType(const testpeers::WebRequest &request)
{
    // The leading blank keeps longer names with the same ending, such as devicetype, from
    // matching.
    const std::string marker = " type=\"";
    const size_t at = request.content.find(marker);
    if (at == std::string::npos)
        return {};
    const size_t start = at + marker.size();
    return request.content.substr(start, request.content.find('"', start) - start);
}

std::string Attribute(const std::string &content, const std::string &name)
{
    const std::string marker = " " + name + "=\"";
    const size_t at = content.find(marker);
    // A missing attribute can be told from an empty one here, whereas RequestType gives an empty
    // string for both.
    if (at == std::string::npos)
        return "<none>";
    const size_t start = at + marker.size();
    return content.substr(start, content.find('"', start) - start);
}

QStringList LogLines(const QWidget *logPage)
{
    const auto *page = static_cast<const publish::TSendLogPage *>(logPage);
    QStringList lines;
    // The page numbers its rows from the newest, so counting down puts the oldest line first.
    for (int row = page->LineCount() - 1; row >= 0; --row)
        lines << (page->IsFailure(row) ? "- " : "") + page->Message(row);
    return lines;
}

std::string TerminalListReply()
{
    return "<terminals><city name=\"North\" id=\"1\"><region name=\"Docks\" id=\"2\">"
           "<t terminalname=\"Gate\" mac=\"00:11\" terminalid=\"11\" devicetype=\"DORUNPLAYER\" platformtype=\"LINUX\"/>"
           "<t terminalname=\"\" mac=\"00:12\" terminalid=\"12\" devicetype=\"DORUNPLAYER_XIXUN\"/>"
           "<t terminalname=\"Lab\" mac=\"00:13\" terminalid=\"13\" valid=\"0\" devicetype=\"TEST\"/>"
           "</region></city></terminals>";
}

}  // namespace publishuitest
