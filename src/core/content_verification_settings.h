// Section "ContentVerificationSettings": the verification code written into
// every content package.
#pragma once

#include "core/settings_object.h"

namespace core {

class TContentVerificationSettings : public TSettingsObject {
public:
    TContentVerificationSettings() : TSettingsObject(QStringLiteral("ContentVerificationSettings"))
    {
        bindings_.Bind(QStringLiteral("VerificationCode"), &VerificationCode, QString());
    }

    QString VerificationCode;
};

}  // namespace core
