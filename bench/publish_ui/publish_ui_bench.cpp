// Two ratios of the publishing dialogs, each against a reference in the same
// run (offscreen):
//  - a file sent to the fake player through the send-to-sign dialog (its sign
//    loop, progress bar and event pumping) against TPlayerFileUploader's
//    UploadMedia of the same file to the same player, rounds alternating
//    which goes first (goal >= 0.9 as a throughput ratio), and the
//    processor time of the sending thread for each, which a machine busy
//    with other work disturbs less;
//  - ticking a city of 10,000 terminals in the check tree (cascades down and
//    up) against setting those states with no cascade (goal <= 3 as a time
//    ratio).
// Usage: publish_ui_bench [MiB, default 512] [rounds, default 7]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <sys/resource.h>
#include <cstdio>
#include <vector>

#include "bench_files.h"
#include "bench_measure.h"
#include "core/app_data_utility.h"
#include "core/config_manager.h"
#include "publish/player/player_file_uploader.h"
#include "publish/player/player_list.h"
#include "publish/ui/configuration/configuration_send_to_sign_form.h"
#include "publish/ui/terminals/check_tree_view.h"
#include "support/fake_player.h"

namespace {

// Processor seconds of this thread so far (it runs both uploads).
double ThreadCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double DirectUpload(quint16 port, const QString &file)
{
    publish::TPlayerFileUploader uploader;
    uploader.Connection().SetPort(port);
    QElapsedTimer timer;
    timer.start();
    uploader.Connect("127.0.0.1");
    uploader.ReadPlayerInfo();
    uploader.UploadMedia("bench.bin", file);
    return timer.nsecsElapsed() / 1e9;
}

double DialogUpload(quint16 port, const QString &file)
{
    publish::TConfigurationSendToSignForm form(nullptr, file, publish::TConfigurationSendToSignForm::ModeConfigure);
    form.SetPlayerPort(port);
    form.show();
    QElapsedTimer timer;
    timer.start();
    form.StartButton()->click();
    return timer.nsecsElapsed() / 1e9;
}

void SignBench(qint64 mebibytes, int rounds)
{
    QTemporaryDir dir;
    const QString file = bench::WritePatternFile(dir, "bench.configure", mebibytes);
    testpeers::FakePlayer player("DorunPlayer0.18 bench", 8);
    player.DropBodies = true;
    publish::TPlayerList signs;
    signs.Add({"bench", "127.0.0.1"});
    signs.SavePlayers();
    std::vector<double> directs, dialogs, ratios, cpuRatios;
    for (int round = 0; round < rounds; ++round) {
        // Each goes first in every other round.
        double direct = 0, dialog = 0, directCpu = 0, dialogCpu = 0;
        const auto runDirect = [&] {
            const double cpu = ThreadCpuSeconds();
            direct = DirectUpload(player.Port(), file);
            directCpu = ThreadCpuSeconds() - cpu;
        };
        const auto runDialog = [&] {
            const double cpu = ThreadCpuSeconds();
            dialog = DialogUpload(player.Port(), file);
            dialogCpu = ThreadCpuSeconds() - cpu;
        };
        if (round % 2 == 0) {
            runDirect();
            runDialog();
        } else {
            runDialog();
            runDirect();
        }
        directs.push_back(direct);
        dialogs.push_back(dialog);
        ratios.push_back(direct / dialog);
        cpuRatios.push_back(dialogCpu / directCpu);
    }
    const auto files = player.Files();
    const bool complete = files.size() == size_t(2 * rounds) && std::all_of(files.begin(), files.end(), [&](const auto &f) {
        return f.size == static_cast<uint64_t>(mebibytes) << 20;
    });
    const bench::TSpread direct = bench::Spread(directs), dialog = bench::Spread(dialogs);
    const bench::TSpread ratio = bench::Spread(ratios), cpu = bench::Spread(cpuRatios);
    std::printf("send to sign, %lld MiB, %d alternating rounds, medians [lowest, highest]:\n"
                "  UploadMedia %.3f s [%.3f, %.3f] (%.0f MiB/s), dialog %.3f s [%.3f, %.3f] (%.0f MiB/s)\n"
                "  throughput ratio %.3f [%.3f, %.3f] (goal >= 0.9)%s\n"
                "  processor time of the sending thread, dialog / UploadMedia %.3f [%.3f, %.3f]\n",
                static_cast<long long>(mebibytes), rounds, direct.Median, direct.Lowest, direct.Highest,
                mebibytes / direct.Median, dialog.Median, dialog.Lowest, dialog.Highest, mebibytes / dialog.Median,
                ratio.Median, ratio.Lowest, ratio.Highest, complete ? "" : " [files incomplete]", cpu.Median, cpu.Lowest,
                cpu.Highest);
}

void TreeBench()
{
    constexpr int Regions = 100, Terminals = 100;
    publish::TCheckTreeView view;
    publish::TCheckTreeNode *city = view.CreateNode(nullptr, "city");
    view.InitCheckType(city, publish::ctCheckBox);
    std::vector<publish::TCheckTreeNode *> nodes{city};
    for (int r = 0; r < Regions; ++r) {
        publish::TCheckTreeNode *region = view.CreateNode(city, "region");
        view.InitCheckType(region, publish::ctCheckBox);
        nodes.push_back(region);
        for (int t = 0; t < Terminals; ++t) {
            publish::TCheckTreeNode *terminal = view.CreateNode(region, "terminal");
            view.InitCheckType(terminal, publish::ctCheckBox);
            nodes.push_back(terminal);
        }
    }
    double cascade = 1e9, plain = 1e9;
    QElapsedTimer timer;
    for (int round = 0; round < 5; ++round) {
        timer.start();
        view.ToggleNode(city);
        cascade = std::min(cascade, timer.nsecsElapsed() / 1e9);
        view.ToggleNode(city);
        timer.start();
        for (publish::TCheckTreeNode *node : nodes)
            view.SetCheckState(node, publish::csChecked, false, false);
        plain = std::min(plain, timer.nsecsElapsed() / 1e9);
        for (publish::TCheckTreeNode *node : nodes)
            view.SetCheckState(node, publish::csUnchecked, false, false);
    }
    std::printf("ticking a city of %d terminals: cascade %.2f ms, no cascade %.2f ms, ratio %.2f (goal <= 3)\n",
                Regions * Terminals, cascade * 1e3, plain * 1e3, cascade / plain);
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("HOME", home.path().toUtf8());
    core::TAppDataUtilityScope data;
    core::TConfigManager settings;
    core::ConfigManager = &settings;
    const qint64 mebibytes = argc > 1 ? std::atoll(argv[1]) : 512;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    TreeBench();
    SignBench(mebibytes, rounds);
    core::ConfigManager = nullptr;
    return 0;
}
