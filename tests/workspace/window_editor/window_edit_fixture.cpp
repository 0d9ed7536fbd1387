/*
 * Builds the small project that a test edits and puts recording players, settings and an error
 * catcher around the editor. Items made by AddPlay are of the one kind TestPreviewServices has a
 * player for, so previewing them writes to PlayJournal. The fixture's constructor installs the
 * settings and empties that journal, and its destructor withdraws the settings before they are
 * freed.
 */
#include "window_edit_fixture.h"

#include "core/clock_timer.h"
#include "core/ui/dorun_application.h"
#include "model/content_item.h"
#include "model/play_item.h"
#include "model/play_item_type.h"
#include "model/script_item.h"
#include "preview/player/custom_play_form.h"
#include "preview/player/play_form_table.h"
#include "workspace/support/workspace_fixture.h"

#include <QDir>

namespace workspacetest {

using namespace model;

TLayoutProject::TLayoutProject(int width, int height) : Root(std::make_unique<TRegionItem>(nullptr))
{
    TRegionScreenProperty screen;
    screen.ScreenWidth = width;
    screen.ScreenHeight = height;
    Root->SetScreenProperty(screen);
    Program = Root->Content()->AddNewScript()->AddNewProgram(QStringLiteral("P"));
}

TWindowItem *TLayoutProject::AddWindow(int left, int top, int right, int bottom)
{
    // The last two numbers are edges, not sizes: 500, 0, 1000, 300 makes a window 500 wide and 300
    // high.
    return Program->AddNewWindow(TWindowRect{left, top, right, bottom}, TWindowItem::kAllKinds);
}

TPlayItem *AddPlay(TWindowItem *window, const QString &caption)
{
    TPlayItem *play = window->AddNewPlay();
    play->SetPlayItemType(static_cast<std::uint8_t>(TPlayItemType::ImageFile));
    play->SetCaption(caption);
    play->SetStayTime(1);
    return play;
}

QStringList &PlayJournal()
{
    static QStringList journal;
    return journal;
}

namespace {

class TJournalPlayForm : public preview::TCustomPlayForm {
public:
    TJournalPlayForm(const preview::TPlayContext &context, bool mute, int zoom) : TCustomPlayForm(context, mute, zoom)
    {
        // Without single shot the timer would report the same item's end again after each
        // interval.
        timer_.SetSingleShot(true);
        QObject::connect(&timer_, &core::TClockTimer::Timeout, this, [this] { NotifyFinished(); });
    }

protected:
    void PlayItem(TWindowItem &, const TPlayItem &item) override
    {
        PlayJournal() << QStringLiteral("play ") + item.Caption();
        // StayTime counts seconds and the timer milliseconds: 1 becomes 1000.
        timer_.Start(item.StayTime() * 1000);
    }
    void StopItem() override
    {
        PlayJournal() << QStringLiteral("stop");
        timer_.Stop();
    }

private:
    core::TClockTimer timer_;
};

}  // namespace

preview::TPreviewServices TestPreviewServices()
{
    // Static because the services hold only a pointer to it, which must stay valid for as long as
    // a form uses it.
    static const preview::TPlayFormTable table = [] {
        preview::TPlayFormTable players;
        players.Add(TPlayItemType::ImageFile, std::make_unique<preview::TPlayFormMakerOf<TJournalPlayForm>>());
        return players;
    }();
    preview::TPreviewServices services;
    services.Players = &table;
    // Asked for at each call, unlike the table, since each test brings its own clock.
    services.Context.Clock = &core::Clock();
    return services;
}

CaughtErrors::CaughtErrors()
{
    core::TDorunApplication::SetExceptionHandler(
        [this](const std::exception &e) { messages << QString::fromUtf8(e.what()); });
}

// The handler captures this, so it has to go before the object does.
CaughtErrors::~CaughtErrors() { core::TDorunApplication::SetExceptionHandler(nullptr); }

WindowEditTest::WindowEditTest()
{
    settings_ = std::make_unique<core::TConfigManager>();
    core::ConfigManager = settings_.get();
    settings_->AutoPreviewSelectedItem = true;
    PlayJournal().clear();
}

WindowEditTest::~WindowEditTest() { core::ConfigManager = nullptr; }

QColor Pixel(const QImage &image, int x, int y) { return QColor(image.pixel(x, y)); }

void SaveGrab(const QImage &image, const QString &name)
{
    image.save(QDir(GrabFolder()).filePath(name + QStringLiteral(".png")));
}

}  // namespace workspacetest
