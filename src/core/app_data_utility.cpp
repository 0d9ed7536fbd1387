/*
 * Works out and creates the per-user data folder, and ties the global object holding its path to
 * the life of a scope object.
 */
#include "core/app_data_utility.h"

#include <QDir>
#include <QStandardPaths>

namespace core {

TAppDataUtility *AppDataUtility = nullptr;

TAppDataUtility::TAppDataUtility()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!base.endsWith('/'))
        base += '/';
    appDataPath_ = base + "Quorvantis/DORUNEDITOR/";
    // An empty location has become "/" by now, so a length of 1 means that no base folder was
    // found.
    if (base.size() <= 1 || !QDir().mkpath(appDataPath_))
        throw AppDataUtilityException("Error when create app data path.");
}

TAppDataUtilityScope::TAppDataUtilityScope()
{
    AppDataUtility = new TAppDataUtility();
}

TAppDataUtilityScope::~TAppDataUtilityScope()
{
    delete AppDataUtility;
    AppDataUtility = nullptr;
}

}  // namespace core
