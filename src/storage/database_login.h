// The password prompt of an encrypted database opened without a password.
// The login dialog lives with the user interface, which installs it here;
// the engine itself shows nothing. A prompt answers true with the entered
// password (OK) or false (Cancel). Without a prompt installed, a database
// that needs a password and has none refuses access ("Access denied").
//
// Cancel aborts the operation silently: EAbort, which callers let pass
// without a message.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace storage {

using TKeelLoginPrompt = std::function<bool(const std::string &fileName, std::string &password)>;

void SetDatabaseLoginPrompt(TKeelLoginPrompt prompt);
TKeelLoginPrompt DatabaseLoginPrompt();

class EAbort : public std::runtime_error {
public:
    EAbort() : std::runtime_error("Operation aborted") {}
};

}  // namespace storage
