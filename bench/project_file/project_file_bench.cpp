// Project file benchmark: the editor's save of a whole project (a new file
// beside the old one, written, made durable and renamed over it) and its
// load, against SQLite writing the same rows into the same eleven tables in
// one transaction with synchronous=FULL and reading them back. The two run
// in turn, round by round; each ratio (engine / SQLite, below 1.0: the
// engine is faster) is taken within a round and printed as the median with
// the lowest and highest round.
//
//   project_file_bench [--plays N] [--rounds R] [folder]
//   project_file_bench --keep DIR [--plays N]
//
// --keep writes the files the save paths make (a replaced file, a new file
// saved once, a file saved twice in place, and that file compacted) into DIR and times nothing: two
// builds of the engine must write the same bytes there, but for the random
// filler of the security block.
#include "bench_measure.h"
#include "bench_project.h"
#include "sqlite_project.h"

#include "model/file_db.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using bench::Median;
using bench::Milliseconds;

struct TSeries {
    std::vector<double> Engine;
    std::vector<double> Sqlite;
    std::vector<double> Ratio;

    void Add(double engine, double sqlite)
    {
        Engine.push_back(engine);
        Sqlite.push_back(sqlite);
        Ratio.push_back(sqlite > 0 ? engine / sqlite : 0);
    }

    void Print(const char *what) const
    {
        std::printf("%-10s %10.1f ms %10.1f ms %8.2f  (%.2f to %.2f)\n", what, Median(Engine), Median(Sqlite),
                    Median(Ratio), *std::min_element(Ratio.begin(), Ratio.end()),
                    *std::max_element(Ratio.begin(), Ratio.end()));
    }
};

void Keep(const QString &folder, model::TFileDB &db)
{
    QDir().mkpath(folder);
    db.ReplaceFile(folder + "/replaced.dsc");
    model::TFileDB::CreateEmptyFile(folder + "/saved_once.dsc");
    db.SaveToFile(folder + "/saved_once.dsc");
    const QString inPlace = folder + "/saved_in_place.dsc";
    model::TFileDB::CreateEmptyFile(inPlace);
    db.SaveToFile(inPlace);
    db.SaveToFile(inPlace);
    QFile::copy(inPlace, folder + "/compacted.dsc");
    model::TFileDB::CompactFile(folder + "/compacted.dsc");
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int plays = 5000;
    int rounds = 7;
    std::string folder = std::filesystem::temp_directory_path().string();
    QString keep;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--plays") && i + 1 < argc)
            plays = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--keep") && i + 1 < argc)
            keep = QString::fromLocal8Bit(argv[++i]);
        else
            folder = argv[i];
    }

    model::TFileDB project;
    benchproject::FillProject(*project.Root(), plays);
    if (!keep.isEmpty()) {
        Keep(keep, project);
        return 0;
    }

    const QString engineFile = QString::fromStdString(folder + "/project_bench.dsc");
    const std::string sqliteFile = folder + "/project_bench.sqlite";
    project.ReplaceFile(engineFile);
    const benchproject::TProjectRows rows = benchproject::ReadProjectRows(engineFile.toStdString());
    std::size_t rowCount = 0;
    for (const benchproject::TTableRows &table : rows)
        rowCount += table.Rows.size();

    TSeries save;
    TSeries load;
    std::int64_t sqliteValues = 0;
    for (int round = 0; round < rounds; ++round) {
        const double sqliteSave = Milliseconds([&] { benchproject::SqliteSave(sqliteFile, rows); });
        const double engineSave = Milliseconds([&] { project.ReplaceFile(engineFile); });
        save.Add(engineSave, sqliteSave);
        const double sqliteLoad = Milliseconds([&] { sqliteValues = benchproject::SqliteLoad(sqliteFile); });
        model::TFileDB loaded;
        const double engineLoad = Milliseconds([&] { loaded.LoadFromFile(engineFile); });
        load.Add(engineLoad, sqliteLoad);
    }
    std::printf("%d play items, %zu rows, %lld bytes, %d rounds\n", plays, rowCount,
                static_cast<long long>(std::filesystem::file_size(engineFile.toStdString())), rounds);
    std::printf("                engine       SQLite    ratio  (lowest to highest round)\n");
    save.Print("save");
    load.Print("load");
    if (sqliteValues == 0)
        std::printf("SQLite read no values\n");
    std::remove(sqliteFile.c_str());
    QFile::remove(engineFile);
    return 0;
}
