// TModuleRegistry: a process-wide list that pairs algorithm module names with
// module classes, in registration order. A module class is a type identity and
// a factory that makes a module for an owner. Names are matched without regard
// to case; a class is in the list at most once (registering it again renames
// it). Filled before any database is opened and only read afterwards, so it
// takes no lock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace storage {

// True when the two names are equal without regard to ASCII case.
bool SameModuleName(std::string_view A, std::string_view B);

template <class Base>
class TModuleRegistry {
public:
    using TFactory = std::unique_ptr<Base> (*)(void *Owner);

    struct TModuleClass {
        std::type_index Type;
        TFactory Create;
    };

    struct TEntry {
        std::string Name;
        TModuleClass Class;
    };

    template <class T>
    static TModuleClass ClassOf() {
        return {typeid(T), [](void *Owner) -> std::unique_ptr<Base> {
                    return std::make_unique<T>(Owner);
                }};
    }

    void Add(const TModuleClass &ModuleClass, const std::string &Name) {
        for (TEntry &entry : entries_) {
            if (entry.Class.Type == ModuleClass.Type) {
                entry.Name = Name;
                return;
            }
        }
        entries_.push_back({Name, ModuleClass});
    }

    // The index of Name, or -1.
    std::int32_t IndexOf(std::string_view Name) const {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (SameModuleName(entries_[i].Name, Name)) return static_cast<std::int32_t>(i);
        }
        return -1;
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size()); }
    const TEntry &operator[](std::int32_t Index) const { return entries_.at(static_cast<std::size_t>(Index)); }

private:
    std::vector<TEntry> entries_;
};

}  // namespace storage
