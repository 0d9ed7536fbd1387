// The settings world of a benchmark, in a fresh temporary folder: the data
// folder (XDG_DATA_HOME) in "data", the process's app-data utility, and a
// configuration installed as core::ConfigManager whose temporary folder is
// "temporary"; "out" is made for the outputs. All goes with the object.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include "core/app_data_utility.h"
#include "core/config_manager.h"

namespace bench {

class TBenchSettings {
public:
    TBenchSettings();
    ~TBenchSettings();
    TBenchSettings(const TBenchSettings &) = delete;
    TBenchSettings &operator=(const TBenchSettings &) = delete;

    QString FilePath(const QString &name) const { return home_.filePath(name); }
    core::TConfigManager &Config() { return config_; }

private:
    QTemporaryDir home_;
    // Set before the app-data utility reads it.
    bool dataHomeSet_;
    core::TAppDataUtilityScope data_;
    core::TConfigManager config_;
};

}  // namespace bench
