// The per-user data folder under which every file the programs keep lives:
// <GenericDataLocation>/Quorvantis/DORUNEDITOR/ (with a trailing "/"), the
// same folder for all five programs. It is created with any missing parents.
//
// One instance exists per process in the global AppDataUtility (nullptr before
// it exists and after it is gone). A program creates it first thing in main,
// before any manager, by holding a TAppDataUtilityScope for its whole run;
// tests do the same around the code they test.
#pragma once

#include <QString>

#include "platform/exception.h"

namespace core {

// "Error when create app data path."
class AppDataUtilityException : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class TAppDataUtility {
public:
    // Computes the folder and creates it; raises AppDataUtilityException.
    TAppDataUtility();

    const QString &AppDataPath() const { return appDataPath_; }

private:
    QString appDataPath_;
};

extern TAppDataUtility *AppDataUtility;

// Creates the process's TAppDataUtility into AppDataUtility and frees it (the
// global back to nullptr) when it goes. Only one may exist at a time.
class TAppDataUtilityScope {
public:
    TAppDataUtilityScope();
    ~TAppDataUtilityScope();
    TAppDataUtilityScope(const TAppDataUtilityScope &) = delete;
    TAppDataUtilityScope &operator=(const TAppDataUtilityScope &) = delete;
};

}  // namespace core
