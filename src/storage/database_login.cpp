#include "storage/database_login.h"

#include <mutex>

namespace storage {
namespace {

std::mutex PromptLock;

TKeelLoginPrompt &Prompt()
{
    static TKeelLoginPrompt prompt;
    return prompt;
}

}  // namespace

void SetDatabaseLoginPrompt(TKeelLoginPrompt prompt)
{
    std::lock_guard<std::mutex> guard(PromptLock);
    Prompt() = std::move(prompt);
}

TKeelLoginPrompt DatabaseLoginPrompt()
{
    std::lock_guard<std::mutex> guard(PromptLock);
    return Prompt();
}

}  // namespace storage
