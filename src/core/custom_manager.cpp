/*
 * Gives each manager a translator for its class name and forwards progress messages to the
 * callback, if set.
 */
#include "core/custom_manager.h"

namespace core {

TCustomManager::TCustomManager(const QString &className)
    : translator_(std::make_unique<platform::TTranslator>(className))
{
}

TCustomManager::~TCustomManager() = default;

void TCustomManager::ReportProgress(const QString &message)
{
    if (OnProgress)
        OnProgress(this, message, 100);
}

}  // namespace core
