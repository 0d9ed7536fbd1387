/*
 * Moves values between typed members and one section of an ini file, using their text form to
 * detect changes. Bind and BindSecret record a pointer to each member, which must outlive the
 * bindings, and come before Load and Save, which walk the same list. Load fills the members and
 * remembers their text; Save turns the members back into text and compares. Secrets pass through
 * the protector in both directions, and their failures are logged so that the remaining keys are
 * still handled.
 */
#include "core/setting_bindings.h"

#include "core/log_manager.h"
#include "core/secret_protector.h"
#include "platform/ini_file.h"

namespace core {

namespace {

void Log(const QString &text)
{
    if (LogManager)
        LogManager->WriteLog(text);
}

}  // namespace

void TSettingBindings::Bind(const QString &key, QString *value, const QString &defaultValue)
{
    *value = defaultValue;
    bindings_.push_back({key, TKind::Text, value, defaultValue, defaultValue});
}

void TSettingBindings::Bind(const QString &key, bool *value, bool defaultValue)
{
    *value = defaultValue;
    // Booleans are compared as "1" or "0", the same form Text produces.
    const QString text = defaultValue ? QStringLiteral("1") : QStringLiteral("0");
    bindings_.push_back({key, TKind::Bool, value, text, text});
}

void TSettingBindings::Bind(const QString &key, int *value, int defaultValue)
{
    *value = defaultValue;
    bindings_.push_back({key, TKind::Integer, value, QString::number(defaultValue), QString::number(defaultValue)});
}

void TSettingBindings::BindSecret(const QString &key, QString *value)
{
    value->clear();
    bindings_.push_back({key, TKind::Secret, value, QString(), QString()});
}

QString TSettingBindings::Text(const TBinding &binding) const
{
    // The kind decides the cast of the untyped pointer, so it must match the member type given to
    // Bind.
    switch (binding.kind) {
    case TKind::Bool:
        return *static_cast<bool *>(binding.value) ? QStringLiteral("1") : QStringLiteral("0");
    case TKind::Integer:
        return QString::number(*static_cast<int *>(binding.value));
    case TKind::Text:
    case TKind::Secret:
        break;
    }
    return *static_cast<QString *>(binding.value);
}

void TSettingBindings::SetFromText(TBinding &binding, const QString &text)
{
    switch (binding.kind) {
    case TKind::Bool:
        *static_cast<bool *>(binding.value) = text == QLatin1String("1");
        break;
    case TKind::Integer:
        *static_cast<int *>(binding.value) = text.toInt();
        break;
    case TKind::Text:
    case TKind::Secret:
        *static_cast<QString *>(binding.value) = text;
        break;
    }
    // Taken back from the member, not from the argument, so that Save compares two texts made the
    // same way.
    binding.stored = Text(binding);
}

void TSettingBindings::Load(const platform::TIniFile &ini, TSecretProtector &protector)
{
    for (TBinding &binding : bindings_) {
        binding.rewrite = false;
        switch (binding.kind) {
        case TKind::Bool: {
            const bool defaultValue = binding.defaultText == QLatin1String("1");
            SetFromText(binding, ini.ReadBool(section_, binding.key, defaultValue) ? QStringLiteral("1")
                                                                                   : QStringLiteral("0"));
            break;
        }
        case TKind::Integer:
            SetFromText(binding,
                        QString::number(ini.ReadInteger(section_, binding.key, binding.defaultText.toInt())));
            break;
        case TKind::Text:
            SetFromText(binding, ini.ReadString(section_, binding.key, binding.defaultText));
            break;
        case TKind::Secret: {
            const QString stored = ini.ReadString(section_, binding.key, QString());
            if (!TSecretProtector::IsProtected(stored)) {
                SetFromText(binding, stored);
                // The remembered text equals the member here, so without this flag Save would see
                // no change and leave the plain text in the file.
                binding.rewrite = !stored.isEmpty();
                break;
            }
            try {
                SetFromText(binding, protector.Unprotect(stored));
            } catch (const std::exception &e) {
                // Member and remembered text are both empty now, so Save finds no difference and
                // does not overwrite the unreadable value.
                SetFromText(binding, QString());
                Log(QStringLiteral("The setting %1 of section %2 reads as empty: %3")
                        .arg(binding.key, section_, QString::fromUtf8(e.what())));
            }
            break;
        }
        }
    }
}

void TSettingBindings::Save(platform::TIniFile &ini, TSecretProtector &protector)
{
    for (TBinding &binding : bindings_) {
        const QString text = Text(binding);
        // An unchanged value is skipped only if its key exists, so defaults are written out at the
        // first save.
        if (text == binding.stored && !binding.rewrite && ini.ValueExists(section_, binding.key))
            continue;
        if (binding.kind != TKind::Secret) {
            ini.WriteString(section_, binding.key, text);
        } else {
            try {
                // An emptied secret is written as an empty string, without a marker.
                ini.WriteString(section_, binding.key, protector.Protect(text));
            } catch (const TSecretError &e) {
                Log(QStringLiteral("The setting %1 of section %2 is not saved: %3")
                        .arg(binding.key, section_, e.Message()));
                // Skipping the two updates below keeps the value marked as unsaved, so the next
                // Save tries it again.
                continue;
            }
        }
        // Reached only after the write, so a value whose write raised still counts as changed.
        binding.stored = text;
        binding.rewrite = false;
    }
}

}  // namespace core
