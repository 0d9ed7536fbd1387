/*
 * Turns stream pointers into names and back through one process-wide map. A name is the stream's
 * address in upper-case hexadecimal without leading zeros, and lookups bring their text into that
 * form first. One mutex guards each access to the map, but not the streams themselves.
 */
#include "storage/memory_database_names.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <mutex>

namespace storage {

namespace {

std::mutex &RegistryLock()
{
    // Built on first use, so it also works during the start-up of other static objects.
    static std::mutex lock;
    return lock;
}

std::map<std::string, TStream *> &Registry()
{
    static std::map<std::string, TStream *> registry;
    return registry;
}

std::string UpperDigits(const std::string &name)
{
    std::string result = name;
    // The cast matters: std::toupper is undefined for negative char values.
    for (char &c : result)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

bool IsMemoryDatabaseName(const std::string &name)
{
    if (name.size() < 2 || name[0] != ':')
        return false;
    for (std::size_t i = 1; i < name.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

std::string MemoryDatabaseName(TStream *stream)
{
    static const char digits[] = "0123456789ABCDEF";
    auto value = reinterpret_cast<std::uintptr_t>(stream);
    std::string hex;
    // Takes the lowest digit first and inserts at the front; the loop runs at least once, so zero
    // gives "0".
    do {
        hex.insert(hex.begin(), digits[value & 15u]);
        value >>= 4;
    } while (value != 0);
    const std::string name = ":" + hex;
    std::lock_guard<std::mutex> guard(RegistryLock());
    Registry()[name] = stream;
    return name;
}

TStream *MemoryStreamFromName(const std::string &name)
{
    if (!IsMemoryDatabaseName(name))
        return nullptr;
    std::string key = ":" + UpperDigits(name.substr(1));
    // ":001a" becomes ":1A"; the size test keeps the last digit of ":000".
    while (key.size() > 2 && key[1] == '0')
        key.erase(1, 1);
    std::lock_guard<std::mutex> guard(RegistryLock());
    const auto found = Registry().find(key);
    return found == Registry().end() ? nullptr : found->second;
}

void ReleaseMemoryDatabaseName(TStream *stream)
{
    std::lock_guard<std::mutex> guard(RegistryLock());
    for (auto it = Registry().begin(); it != Registry().end(); ++it)
        if (it->second == stream) {
            // Erasing invalidates the iterator, so the loop ends here.
            Registry().erase(it);
            return;
        }
}

}  // namespace storage
