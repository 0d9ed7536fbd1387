// The start shared by the tool programs that run once per user and take
// "-quit" (monitor, nodewright).
//
// StartSingleProgram() takes the instance lock: when another instance holds
// it, that one is sent "-quit" (Quit) or else brought to the front (Front);
// false then, and also for "-quit" with none running, means the program ends
// at once with 0, showing nothing.
//
// TProgramScope holds the user's data folder for the program's whole run and,
// while it lives, shows every exception that escapes an event handler as an
// error message. Open() returns null, after writing why to standard error,
// when the data folder cannot be opened: nothing can be kept without it.
#pragma once

#include <QStringList>

#include <memory>

#include "core/app_data_utility.h"

namespace platform {
class TSingleInstance;
}

namespace core {

bool StartSingleProgram(platform::TSingleInstance &instance, const QStringList &arguments);

class TProgramScope {
public:
    static std::unique_ptr<TProgramScope> Open();
    ~TProgramScope();
    TProgramScope(const TProgramScope &) = delete;
    TProgramScope &operator=(const TProgramScope &) = delete;

private:
    TProgramScope() = default;

    TAppDataUtilityScope appData_;
};

}  // namespace core
