/*
 * Registers two hooks with the storage engine: a factory for flush timers and the login dialog as
 * password prompt. The factory looks at the thread each time it is called, not once at
 * installation, so different threads can get different timers.
 */
#include "storage/ui/storage_user_interface.h"

#include "storage/database_flush_timer.h"
#include "storage/database_login.h"
#include "storage/ui/keel_db_login_form.h"
#include "storage/ui/keel_qt_flush_timer.h"

#include <QAbstractEventDispatcher>
#include <QThread>

namespace storage {

void InstallStorageUserInterface()
{
    SetFlushTimerFactory([](std::function<void()> onTick) -> std::unique_ptr<TKeelFlushTimer> {
        // A QTimer on a thread without an event loop would never tick.
        if (!QAbstractEventDispatcher::instance(QThread::currentThread()))
            return std::make_unique<TKeelManualFlushTimer>(std::move(onTick));
        return std::make_unique<TKeelQtFlushTimer>(std::move(onTick));
    });
    SetDatabaseLoginPrompt(&TKeelDBLoginForm::Execute);
}

}  // namespace storage
