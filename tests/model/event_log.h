// Records the events that items fire, as "name" or "name(index,...)" lines in
// firing order, so a test can compare them with the expected sequence.
#pragma once

#include "model/item_event.h"

#include <string>
#include <type_traits>
#include <vector>

namespace modeltest {

class EventLog {
public:
    template <class... Args>
    void Hook(model::TEvent<Args...> &slot, const std::string &name)
    {
        slot.Assign([this, name](Args... args) { entries.push_back(Format(name, args...)); });
    }

    void Clear() { entries.clear(); }

    std::vector<std::string> entries;

private:
    template <class... Args>
    static std::string Format(const std::string &name, Args... args)
    {
        std::string numbers;
        (Append(numbers, args), ...);
        return numbers.empty() ? name : name + "(" + numbers + ")";
    }

    template <class Arg>
    static void Append(std::string &numbers, Arg arg)
    {
        if constexpr (std::is_same_v<Arg, int>) {
            if (!numbers.empty())
                numbers += ",";
            numbers += std::to_string(arg);
        }
    }
};

using Events = std::vector<std::string>;

}  // namespace modeltest
