// One poll of the monitor (list request, status request, parsing, alarms and
// the terminal view) for an account of many terminals, against the two bare
// HTTP requests that fetch the same replies from the same server in the same
// run. The server answers from replies made once, so both sides measure the
// client. Usage: monitor_bench [terminals] [rounds].
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_measure.h"
#include "core/app_data_utility.h"
#include "core/config_manager.h"
#include "fake_account_server.h"
#include "main_form.h"
#include "terminal_monitor.h"
#include "platform/http_client.h"
#include "platform/ini_file.h"

using bench::Median;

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
    for (int i = 0; i < terminals; ++i) {
        testpeers::FakeTerminal t;
        t.id = std::to_string(100000 + i);
        t.name = "Terminal " + std::to_string(i);
        t.mac = "00:11:22:33:" + std::to_string(10 + i / 100) + ":" + std::to_string(10 + i % 100);
        t.city = "City " + std::to_string(i / 1000);
        t.region = "Region " + std::to_string(i / 100);
        t.content = "Programme " + std::to_string(i % 7);
        t.statusText = "SENSOR_DEVICE_TYPE:SANSI;SANSI_TEMPERATURE1:30;SANSI_TEMPERATURE2:31;SANSI_BRIGHTNESS:5;"
                       "SANSI_DOOR_STATUS1:CLOSED;SANSI_DOOR_STATUS2:CLOSED;SANSI_DOOR_STATUS3:CLOSED;"
                       "SANSI_POWER_STATUS1:ON;SANSI_POWER_STATUS2:ON";
        list.push_back(t);
        ids += (i ? "," : "") + t.id;
    }
    account.SetTerminals(list);
    const std::string listReply = account.ListReply();
    const std::string statusReply = account.StatusReply(ids);
    testpeers::FakeWebServer server([&](const testpeers::WebRequest &request) {
        const bool status = request.content.find("GET_TERMINAL_STATUS") != std::string::npos;
        return testpeers::WebReply{200, status ? statusReply : listReply};
    });

    platform::TIniFile ini(core::TConfigManager::SettingsFileName());
    ini.WriteString("WebServerSettings", "Url", QString::fromStdString(server.BaseUrl()));
    ini.WriteString("WebServerSettings", "Username", "op");

    monitor::TMainForm form(false);
    form.Beep = [] {};
    form.show();
    QElapsedTimer timer;
    timer.start();
    // The first show's poll fills the view.
    QCoreApplication::sendPostedEvents();
    const double firstPoll = timer.nsecsElapsed() / 1e6;
    QCoreApplication::processEvents();
    if (form.lsv1->model()->rowCount() != terminals) {
        std::fprintf(stderr, "the view shows %d rows\n", form.lsv1->model()->rowCount());
        return 1;
    }
    const auto requests = server.Requests();
    const QByteArray base = QByteArray::fromStdString(server.BaseUrl());
    const QByteArray listUrl = base + QByteArray::fromStdString(requests[0].path + "?" + requests[0].rawQuery);
    const QByteArray statusUrl = base + QByteArray::fromStdString(requests[1].path + "?" + requests[1].rawQuery);

    std::vector<double> polls, bare;
    for (int round = 0; round < rounds; ++round) {
        timer.restart();
        form.Poll();
        QCoreApplication::processEvents();
        polls.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        platform::THttpClient first;
        const qsizetype got = first.Post(listUrl, nullptr, {}).size();
        platform::THttpClient second;
        const qsizetype gotStatus = second.Post(statusUrl, nullptr, {}).size();
        bare.push_back(timer.nsecsElapsed() / 1e6);
        if (got != qsizetype(listReply.size()) || gotStatus != qsizetype(statusReply.size()))
            return 1;
    }
    // Where a poll's time goes.
    {
        std::vector<double> lists, statuses, views;
        for (int round = 0; round < 5; ++round) {
            timer.restart();
            form.Monitor().RequestTerminalList();
            lists.push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            form.Monitor().RequestTerminalStatus();
            statuses.push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            form.RefreshTerminalView();
            QCoreApplication::processEvents();
            views.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("steps: list request %.1f ms, status request %.1f ms, view %.1f ms\n", Median(lists),
                    Median(statuses), Median(views));
    }
    const double poll = Median(polls);
    const double reference = Median(bare);
    std::printf("terminals %d, replies %zu + %zu bytes, %d rounds (medians)\n", terminals, listReply.size(),
                statusReply.size(), rounds);
    std::printf("first poll (view filled)    %8.1f ms\n", firstPoll);
    std::printf("poll (view updated in place) %8.1f ms\n", poll);
    std::printf("two bare HTTP requests       %8.1f ms\n", reference);
    std::printf("ratio poll / bare            %8.2f (goal <= 2)\n", poll / reference);
    return 0;
}
