// Base of every long-lived service of the programs (log, settings, open
// project, caches, the terminal-settings documents). A manager is created once
// at start through TCustomAppLoader::CreateManager, loads its document or cache
// in Load, lives in a global pointer for the whole process and is freed at exit
// in the reverse order of creation.
//
// What a manager must do to take part:
//  - its constructor (without arguments) creates its owned objects but reads no file;
//  - Load first calls ReportProgress with its progress line, then creates
//    folders, opens or creates its file and reads it, raising an exception with
//    an English message when that fails;
//  - GetVersion and GetDescription return fixed texts, computed without side effects;
//  - its destructor writes back what it keeps and frees what it owns.
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "platform/translator.h"

namespace core {

class TCustomManager {
public:
    // (Sender, Message, Delay in milliseconds).
    using TProgressEvent = std::function<void(TCustomManager *sender, const QString &message, int delay)>;

    virtual ~TCustomManager();
    TCustomManager(const TCustomManager &) = delete;
    TCustomManager &operator=(const TCustomManager &) = delete;

    virtual void Load() = 0;
    virtual QString GetVersion() const = 0;
    // The About box's information line; may be empty.
    virtual QString GetDescription() const = 0;

    // Set only while the loader runs Load, cleared right after.
    TProgressEvent OnProgress;

    // The manager's class name ("TFileManager"), as the About box lists it.
    const QString &ClassName() const { return translator_->Section(); }

    // Calls OnProgress with (this, message, 100) when it is set.
    void ReportProgress(const QString &message);

protected:
    // className names the manager's section in the language files ("TFileManager").
    explicit TCustomManager(const QString &className);

    // Visible texts of the manager by key, with the English default.
    const platform::TTranslator &Translator() const { return *translator_; }

private:
    std::unique_ptr<platform::TTranslator> translator_;
};

}  // namespace core
