// Keeps the secrets of the settings file (the FTP passwords and the
// web-server account's password) protected for the current user. A protected
// value is a marker naming where its key lives, then the Base64 of a 12-byte
// nonce, the AES-256-GCM cipher text and the 16-byte tag:
//   "{protected-keyring}..."  key held by the Secret Service (libsecret);
//   "{protected-keyfile}..."  key in a file readable only by the user.
// New values go to the keyring when a Secret Service runs, else to the key
// file. A value without a marker is old plain text. The editor and the
// monitor share the settings file and both read it through this class.
// Not thread-safe; the key is fetched once per source and kept.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/exception.h"

namespace core {

// A value that cannot be protected or unprotected; the message never holds
// the secret.
class TSecretError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class TSecretProtector {
public:
    // keyFileName: the key file used when no Secret Service runs (created
    // with mode 0600 on first use). useKeyring false never asks the Secret
    // Service (for tests and for machines without a session bus).
    explicit TSecretProtector(const QString &keyFileName, bool useKeyring = true);

    static bool IsProtected(const QString &stored);

    // The stored form of plain; an empty value stays empty. Raises TSecretError.
    QString Protect(const QString &plain);
    // The plain text of a protected value; raises TSecretError when the key is
    // not to be had or the value was altered. An unmarked value raises too:
    // callers decide what old plain text means.
    QString Unprotect(const QString &stored);

private:
    enum class TKeySource { Keyring, KeyFile };

    // The key of a source; nullopt when the source cannot give one (error set).
    std::optional<QByteArray> Key(TKeySource source, QString &error);
    std::optional<QByteArray> KeyringKey(QString &error);
    std::optional<QByteArray> FileKey(QString &error);
    bool KeyringReachable() const;

    QString keyFileName_;
    bool useKeyring_;
    std::optional<QByteArray> keyringKey_;
    std::optional<QByteArray> fileKey_;
    bool keyringTried_ = false;
};

}  // namespace core
