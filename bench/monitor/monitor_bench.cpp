// One poll of the monitor for an account of many terminals, as the window
// sees it: started on the interface thread, the requests and the reading of
// the replies on the poll's worker, then the records taken into the states,
// the alarms and the terminal view, painted. Against the fair reference in
// the same run, from the same server: the two requests plus one plain
// QXmlStreamReader pass over each reply (what any client that reads these
// replies must do); the two bare requests are shown beside it. While each
// poll runs, a 1 ms timer on the interface thread records the longest gap
// between its ticks: the longest the window's event loop waited; the same
// timer over an idle event loop of the same length shows what the machine
// itself adds. The server answers from replies made once, so both sides
// measure the client; its status replies alternate between two contents of
// every terminal, so each poll changes every row of the view. Rounds
// alternate poll and reference. Usage: monitor_bench [terminals] [rounds].
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QXmlStreamReader>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

#include "bench_measure.h"
#include "core/app_data_utility.h"
#include "core/config_manager.h"
#include "fake_account_server.h"
#include "main_form.h"
#include "monitor_settings.h"
#include "platform/http_client.h"
#include "platform/ini_file.h"
#include "terminal_monitor.h"
#include "terminal_poll.h"
#include "terminal_poller.h"

using bench::Median;

namespace {

// The longest gap between the ticks of a 1 ms timer on this thread, from
// Restart on.
class TLoopWatch {
public:
    TLoopWatch()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, clock_.nsecsElapsed() / 1e6);
            clock_.restart();
        });
    }
    void Restart()
    {
        longest_ = 0;
        clock_.restart();
        timer_.start();
    }
    double Stop()
    {
        timer_.stop();
        return std::max(longest_, clock_.nsecsElapsed() / 1e6);
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    double longest_ = 0;
};

// Starts a poll and runs the event loop until it has ended and the view has
// painted; the milliseconds it took.
double PollAndPaint(monitor::TMainForm &form)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    const auto ended = QObject::connect(&form, &monitor::TMainForm::Polled, &loop, &QEventLoop::quit);
    form.Poll();
    loop.exec();
    QObject::disconnect(ended);
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

qsizetype ReadThrough(const QByteArray &reply)
{
    QXmlStreamReader reader(reply);
    qsizetype elements = 0;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            ++elements;
    return reader.hasError() ? -1 : elements;
}

}  // namespace

int main(int argc, char **argv)
{
    const int terminals = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 15;
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    core::TAppDataUtilityScope appData;

    // The replies, made once.
    testpeers::FakeAccountServer account;
    std::vector<testpeers::FakeTerminal> list;
    std::string ids;
    const auto content = [](int i, int poll) { return "Programme " + std::to_string((i + poll) % 7); };
    for (int i = 0; i < terminals; ++i) {
        testpeers::FakeTerminal t;
        t.id = std::to_string(100000 + i);
        t.name = "Terminal " + std::to_string(i);
        t.mac = "00:11:22:33:" + std::to_string(10 + i / 100) + ":" + std::to_string(10 + i % 100);
        t.city = "City " + std::to_string(i / 1000);
        t.region = "Region " + std::to_string(i / 100);
        t.content = content(i, 0);
        t.statusText = "SENSOR_DEVICE_TYPE:SANSI;SANSI_TEMPERATURE1:30;SANSI_TEMPERATURE2:31;SANSI_BRIGHTNESS:5;"
                       "SANSI_DOOR_STATUS1:CLOSED;SANSI_DOOR_STATUS2:CLOSED;SANSI_DOOR_STATUS3:CLOSED;"
                       "SANSI_POWER_STATUS1:ON;SANSI_POWER_STATUS2:ON";
        list.push_back(t);
        ids += (i ? "," : "") + t.id;
    }
    account.SetTerminals(list);
    const std::string listReply = account.ListReply();
    std::string statusReplies[2];
    for (int poll = 0; poll < 2; ++poll) {
        for (int i = 0; i < terminals; ++i)
            list[size_t(i)].content = content(i, poll);
        account.SetTerminals(list);
        statusReplies[poll] = account.StatusReply(ids);
    }
    std::atomic<int> statusRequests{0};
    testpeers::FakeWebServer server([&](const testpeers::WebRequest &request) {
        if (request.content.find("GET_TERMINAL_STATUS") == std::string::npos)
            return testpeers::WebReply{200, listReply};
        return testpeers::WebReply{200, statusReplies[statusRequests++ % 2]};
    });

    platform::TIniFile ini(core::TConfigManager::SettingsFileName());
    ini.WriteString("WebServerSettings", "Url", QString::fromStdString(server.BaseUrl()));
    ini.WriteString("WebServerSettings", "Username", "op");

    monitor::TMainForm form(false);
    form.Beep = [] {};
    TLoopWatch watch;
    // The first show's poll fills the view; the wait is watched once the
    // window has been shown and drawn and the poll has started.
    QElapsedTimer timer;
    timer.start();
    {
        QEventLoop loop;
        QObject::connect(&form, &monitor::TMainForm::Polled, &loop, &QEventLoop::quit);
        form.show();
        QCoreApplication::processEvents();
        watch.Restart();
        loop.exec();
        QCoreApplication::processEvents();
    }
    const double firstPoll = timer.nsecsElapsed() / 1e6;
    const double firstWait = watch.Stop();
    if (form.lsv1->model()->rowCount() != terminals) {
        std::fprintf(stderr, "the view shows %d rows\n", form.lsv1->model()->rowCount());
        return 1;
    }
    const auto requests = server.Requests();
    const QByteArray base = QByteArray::fromStdString(server.BaseUrl());
    const QByteArray listUrl = base + QByteArray::fromStdString(requests[0].path + "?" + requests[0].rawQuery);
    const QByteArray statusUrl = base + QByteArray::fromStdString(requests[1].path + "?" + requests[1].rawQuery);

    std::vector<double> polls, waits, idles, fair, bare, ratios;
    for (int round = 0; round < rounds; ++round) {
        watch.Restart();
        polls.push_back(PollAndPaint(form));
        waits.push_back(watch.Stop());

        QEventLoop idle;
        QTimer::singleShot(int(polls.back()), &idle, &QEventLoop::quit);
        watch.Restart();
        idle.exec();
        idles.push_back(watch.Stop());

        timer.restart();
        platform::THttpClient first;
        const QByteArray gotList = first.Post(listUrl, nullptr, {});
        platform::THttpClient second;
        const QByteArray gotStatus = second.Post(statusUrl, nullptr, {});
        bare.push_back(timer.nsecsElapsed() / 1e6);
        const qsizetype elements = ReadThrough(gotList) + ReadThrough(gotStatus);
        fair.push_back(timer.nsecsElapsed() / 1e6);
        ratios.push_back(polls.back() / fair.back());
        if (gotList.size() != qsizetype(listReply.size()) || gotStatus.size() != qsizetype(statusReplies[0].size()) ||
            elements < 2 * terminals)
            return 1;
    }
    // Where a poll's time goes: the worker's part (requests, replies read,
    // status texts parsed) and the interface thread's (records taken, view
    // updated and painted).
    std::vector<double> works, applies;
    {
        const monitor::TTerminalPoll poll(form.Settings().Account(), {});
        // Like the window's poller: the worker frees what the last one replaced.
        for (int round = 0; round < 5; ++round) {
            timer.restart();
            monitor::TPollResult result = poll.Run();
            works.push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            form.Monitor().Apply(result);
            form.RefreshTerminalView();
            form.ShowAlarms(true);
            form.Poller().FreeLater(std::move(result));
            QCoreApplication::processEvents();
            applies.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    const auto spread = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return std::make_pair(values.front(), values.back());
    };
    const double poll = Median(polls);
    const double reference = Median(fair);
    const auto [pollLow, pollHigh] = spread(polls);
    const auto [fairLow, fairHigh] = spread(fair);
    const auto [waitLow, waitHigh] = spread(waits);
    std::printf("terminals %d, replies %zu + %zu bytes, %d rounds (medians, [lowest, highest])\n", terminals,
                listReply.size(), statusReplies[0].size(), rounds);
    std::printf("first poll (view filled)      %8.1f ms, longest event-loop wait %.1f ms\n", firstPoll, firstWait);
    std::printf("poll (view updated in place)  %8.1f ms  [%.1f, %.1f]\n", poll, pollLow, pollHigh);
    std::printf("  worker %.1f ms; interface thread, all its turns together %.1f ms\n", Median(works), Median(applies));
    std::printf("fair reference                %8.1f ms  [%.1f, %.1f]\n", reference, fairLow, fairHigh);
    std::printf("  of which the two bare requests %.1f ms\n", Median(bare));
    const bench::TSpread ratio = bench::Spread(ratios);
    std::printf("ratio poll / fair reference   %8.2f (goal <= 2); each round's %.2f [%.2f, %.2f]\n", poll / reference,
                ratio.Median, ratio.Lowest, ratio.Highest);
    std::printf("longest event-loop wait       %8.1f ms  [%.1f, %.1f] (goal <= 20)\n", Median(waits), waitLow,
                waitHigh);
    std::printf("  the same timer, idle loop   %8.1f ms  [%.1f, %.1f]\n", Median(idles), spread(idles).first,
                spread(idles).second);
    return 0;
}
