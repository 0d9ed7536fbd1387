/*
 * Redirects the data folder and installs the configuration globally; the destructor clears the
 * global pointer before the configuration is destroyed.
 */
#include "bench_settings.h"

#include <QDir>

namespace bench {

TBenchSettings::TBenchSettings() : dataHomeSet_(qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8()))
{
    core::ConfigManager = &config_;
    config_.TemporaryFilePath = home_.filePath("temporary");
    QDir().mkpath(home_.filePath("out"));
}

TBenchSettings::~TBenchSettings() { core::ConfigManager = nullptr; }

}  // namespace bench
