// The application loader: creates the managers in a fixed order through
// CreateManager, passes their progress lines to ShowProgress, keeps the list
// the About box reads, handles the exceptions that reach the application, and
// frees the managers in the reverse order of their creation. It owns the
// managers and the language filter (over the folder "lang" beside the program,
// activated by the constructor). One loader exists from program start to end,
// in the global AppLoader, which the program sets and clears.
//
// CreateManager(reference) stores the new manager in the given global pointer
// before the manager's constructor runs, and lists the global. When the
// constructor or Load raises, the global reads nullptr again and the exception
// goes on to the caller; the list entry, when made, stays and reads nullptr. A
// manager whose Load raised is not freed: its destructor would write back a
// document it never fully read, and the start-up ends anyway.
// The destructor walks the list from the last entry to the first, frees each
// manager a global still holds and sets the global to nullptr, so each manager
// goes while all managers created before it still exist.
// Interface thread only.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "core/custom_manager.h"

namespace platform {
class TLanguageFilter;
}

namespace core {

class TCustomAppLoader {
public:
    TCustomAppLoader();
    virtual ~TCustomAppLoader();
    TCustomAppLoader(const TCustomAppLoader &) = delete;
    TCustomAppLoader &operator=(const TCustomAppLoader &) = delete;

    // Every progress line of a manager; the base pumps pending events.
    virtual void ShowProgress(TCustomManager *sender, const QString &message, int delay);
    // Exceptions no other code caught; the base shows the message in an
    // error box.
    virtual void HandleException(const std::exception &e);
    // The start-up sequence; the program runs its event loop only when it
    // returns true.
    virtual bool Load() = 0;

    template <class T>
    void CreateManager(T *&reference) { CreateManager<T, T>(reference); }
    // The same into a reference of a base type of T (a slot of a table of
    // managers by kind): CreateManager<TKindManager>(table.Slot(kind)).
    template <class T, class TBase>
    void CreateManager(TBase *&reference);

    int GetManagerCount() const { return static_cast<int>(managers_.size()); }
    // What the listed global holds now: nullptr for a manager whose creation failed.
    TCustomManager *GetManager(int index) const;

    platform::TLanguageFilter &LanguageFilter() const { return *languageFilter_; }

private:
    struct TManagerEntry {
        std::function<TCustomManager *()> get;
        std::function<void()> free;
    };

    std::vector<TManagerEntry> managers_;
    std::unique_ptr<platform::TLanguageFilter> languageFilter_;
};

template <class T, class TBase>
void TCustomAppLoader::CreateManager(TBase *&reference)
{
    static_assert(std::is_base_of_v<TCustomManager, TBase>, "managers derive from TCustomManager");
    static_assert(std::is_base_of_v<TBase, T>, "the reference holds the manager's own type or a base of it");
    void *memory = ::operator new(sizeof(T));
    reference = static_cast<T *>(memory);
    T *manager = nullptr;
    try {
        manager = new (memory) T();
    } catch (...) {
        reference = nullptr;
        ::operator delete(memory);
        throw;
    }
    managers_.push_back({[&reference]() -> TCustomManager * { return reference; },
                         [&reference] {
                             delete reference;
                             reference = nullptr;
                         }});
    try {
        manager->OnProgress = [this](TCustomManager *sender, const QString &message, int delay) {
            ShowProgress(sender, message, delay);
        };
        manager->Load();
        manager->OnProgress = nullptr;
    } catch (...) {
        manager->OnProgress = nullptr;
        reference = nullptr;
        throw;
    }
}

// The running program's loader; nullptr before it exists and after it is gone.
extern TCustomAppLoader *AppLoader;

}  // namespace core
