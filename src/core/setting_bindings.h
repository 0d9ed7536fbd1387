// The keys of one settings-file section bound to the members that hold their
// values: each binding knows its key, its kind, its default and the text it
// last read from or wrote to the file. Every settings object of the
// configuration manager is such a set of bindings.
//
// Saving writes only what changed since the last load or save, and a key the
// file does not hold yet, each value as its own read-modify-write of the file.
// So a program that shares the file (the monitor writes the web-server
// account) keeps what it wrote meanwhile unless this side changed the same
// value.
//
// Kinds: text; Boolean (1 and 0, any non-zero integer reads true); integer
// (decimal); secret (a text kept protected by TSecretProtector: an unmarked
// value is old plain text and is written protected at the next save; a
// value that cannot be unprotected reads as empty, is logged and is left in
// the file until the value is changed).
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace platform {
class TIniFile;
}

namespace core {

class TSecretProtector;

class TSettingBindings {
public:
    explicit TSettingBindings(const QString &section) : section_(section) {}

    const QString &Section() const { return section_; }

    // Binds a key; the member takes the default at once.
    void Bind(const QString &key, QString *value, const QString &defaultValue);
    void Bind(const QString &key, bool *value, bool defaultValue);
    void Bind(const QString &key, int *value, int defaultValue);
    void BindSecret(const QString &key, QString *value);

    // Reads every bound key in binding order.
    void Load(const platform::TIniFile &ini, TSecretProtector &protector);
    // Writes the values that changed and the keys the file lacks, in
    // binding order. Raises when the file cannot be written; a secret that
    // cannot be protected is logged and not written.
    void Save(platform::TIniFile &ini, TSecretProtector &protector);

private:
    enum class TKind { Text, Bool, Integer, Secret };
    struct TBinding {
        QString key;
        TKind kind;
        void *value;
        QString defaultText;
        // The value's text as last read or written (plain text for secrets).
        QString stored;
        // A secret found as old plain text, to be written protected.
        bool rewrite = false;
    };

    QString Text(const TBinding &binding) const;
    void SetFromText(TBinding &binding, const QString &text);

    QString section_;
    std::vector<TBinding> bindings_;
};

}  // namespace core
