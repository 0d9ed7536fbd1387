// libsecret pulls in GLib, whose headers use the word Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "core/secret_protector.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gcrypt.h>
#include <mutex>
#include <unistd.h>

namespace core {

namespace {

// The markers are part of the stored format: a saved value whose marker is no longer known here
// would count as unprotected.
const QString keyringMarker = QStringLiteral("{protected-keyring}");
const QString keyFileMarker = QStringLiteral("{protected-keyfile}");
// Sizes in bytes. A 5-byte secret becomes 12 + 5 + 16 = 33 bytes, which is 44 Base64 characters
// after the marker.
constexpr int keySize = 32;
constexpr int nonceSize = 12;
constexpr int tagSize = 16;

const SecretSchema &KeySchema()
{
    // A null name ends the attribute list. Lookup and store must both pass the same "purpose"
    // value, or the stored key is not found again.
    static const SecretSchema schema = {
        "com.quorvantis.doruneditor.SettingsKey",
        SECRET_SCHEMA_NONE,
        {{"purpose", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return schema;
}

void InitCrypto()
{
    static std::once_flag once;
    // libgcrypt is set up once per process, and only if nothing else in the program has finished
    // doing so. The version check must come first, and secure memory must be disabled before
    // initialization is declared finished.
    std::call_once(once, [] {
        if (!gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) {
            gcry_check_version(nullptr);
            gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
            gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        }
    });
}

QByteArray RandomBytes(int size)
{
    InitCrypto();
    QByteArray bytes(size, Qt::Uninitialized);
    gcry_randomize(bytes.data(), size_t(size), GCRY_STRONG_RANDOM);
    return bytes;
}

// One AES-256-GCM operation; false when the cipher refuses (or, when
// decrypting, when the tag does not match).
class TGcm {
public:
    explicit TGcm(const QByteArray &key, const QByteArray &nonce)
    {
        InitCrypto();
        // The chain stops at the first failure, so key and nonce are set only on an open handle. A
        // failure is kept in ok_ and surfaces when Encrypt or Decrypt returns false.
        ok_ = gcry_cipher_open(&handle_, GCRY_CIPHER_AES256, GCRY_CIPHER_MODE_GCM, 0) == 0 &&
              gcry_cipher_setkey(handle_, key.constData(), size_t(key.size())) == 0 &&
              gcry_cipher_setiv(handle_, nonce.constData(), size_t(nonce.size())) == 0;
    }
    ~TGcm()
    {
        if (handle_)
            gcry_cipher_close(handle_);
    }
    // The destructor closes the handle, so a copy would close it a second time.
    TGcm(const TGcm &) = delete;
    TGcm &operator=(const TGcm &) = delete;

    // Encrypts in place, leaving data at the same length. The tag can be fetched only after the
    // data has gone through the cipher.
    bool Encrypt(QByteArray &data, QByteArray &tag)
    {
        tag.resize(tagSize);
        return ok_ && gcry_cipher_encrypt(handle_, data.data(), size_t(data.size()), nullptr, 0) == 0 &&
               gcry_cipher_gettag(handle_, tag.data(), size_t(tag.size())) == 0;
    }
    // Decrypts in place before the tag is checked, so on false data may hold unverified bytes and
    // the caller must discard it.
    bool Decrypt(QByteArray &data, const QByteArray &tag)
    {
        return ok_ && gcry_cipher_decrypt(handle_, data.data(), size_t(data.size()), nullptr, 0) == 0 &&
               gcry_cipher_checktag(handle_, tag.constData(), size_t(tag.size())) == 0;
    }

private:
    gcry_cipher_hd_t handle_ = nullptr;
    bool ok_ = false;
};

}  // namespace

TSecretProtector::TSecretProtector(const QString &keyFileName, bool useKeyring)
    : keyFileName_(keyFileName), useKeyring_(useKeyring)
{
}

bool TSecretProtector::IsProtected(const QString &stored)
{
    return stored.startsWith(keyringMarker) || stored.startsWith(keyFileMarker);
}

bool TSecretProtector::KeyringReachable() const
{
    // Without a session bus GLib would try to launch one; only ask a bus
    // that is already there.
    if (!useKeyring_)
        return false;
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    // With no address in the environment, a user bus is recognised by its socket in the runtime
    // directory.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

std::optional<QByteArray> TSecretProtector::KeyringKey(QString &error)
{
    if (keyringKey_)
        return keyringKey_;
    // The keyring is tried once per object. After a failed attempt later calls return here at
    // once, so a program without the service does not ask for every secret.
    if (keyringTried_) {
        error = QStringLiteral("no Secret Service is available");
        return std::nullopt;
    }
    keyringTried_ = true;
    if (!KeyringReachable()) {
        error = QStringLiteral("no Secret Service is available");
        return std::nullopt;
    }
    GError *failure = nullptr;
    // A null text without a failure means that no key is stored yet, which is the only case that
    // goes on to create one.
    gchar *text = secret_password_lookup_sync(&KeySchema(), nullptr, &failure, "purpose", "settings", nullptr);
    if (failure) {
        error = QStringLiteral("the Secret Service failed: %1").arg(QString::fromUtf8(failure->message));
        g_error_free(failure);
        return std::nullopt;
    }
    if (text) {
        // The service stores a password as text, so the 32 key bytes travel as Base64. Any other
        // decoded length is refused rather than replaced, since a new key could not open the
        // values already protected.
        const QByteArray key = QByteArray::fromBase64(QByteArray(text));
        secret_password_free(text);
        if (key.size() != keySize) {
            error = QStringLiteral("the key in the Secret Service is damaged");
            return std::nullopt;
        }
        keyringKey_ = key;
        return keyringKey_;
    }
    const QByteArray key = RandomBytes(keySize);
    const QByteArray encoded = key.toBase64();
    secret_password_store_sync(&KeySchema(), SECRET_COLLECTION_DEFAULT, "DORUNEDITOR settings key",
                               encoded.constData(), nullptr, &failure, "purpose", "settings", nullptr);
    if (failure) {
        error = QStringLiteral("the Secret Service failed: %1").arg(QString::fromUtf8(failure->message));
        g_error_free(failure);
        return std::nullopt;
    }
    // The key is kept only once the service has stored it; otherwise values would be encrypted
    // with a key that is lost when the program ends.
    keyringKey_ = key;
    return keyringKey_;
}

std::optional<QByteArray> TSecretProtector::FileKey(QString &error)
{
    if (fileKey_)
        return fileKey_;
    const QByteArray path = QFile::encodeName(keyFileName_);
    // O_EXCL joins the existence test and the creation in one step: an existing key file is never
    // truncated, and only the creator of the file goes on to generate a key.
    int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        const QByteArray key = RandomBytes(keySize);
        // The key must be on disk before anything is encrypted with it, hence the fsync. A short
        // write counts as a failure.
        const bool written = ::write(fd, key.constData(), keySize) == keySize && ::fsync(fd) == 0;
        ::close(fd);
        // Removing the incomplete file lets a later call create it afresh instead of finding a
        // file of the wrong length.
        if (!written) {
            ::unlink(path.constData());
            error = QStringLiteral("the key file %1 cannot be written").arg(keyFileName_);
            return std::nullopt;
        }
        fileKey_ = key;
        return fileKey_;
    }
    // EEXIST is the normal case after the first run and leads on to reading the key; any other
    // error ends the attempt.
    if (errno != EEXIST) {
        error = QStringLiteral("the key file %1 cannot be created: %2")
                    .arg(keyFileName_, QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    QFile file(keyFileName_);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("the key file %1 cannot be read").arg(keyFileName_);
        return std::nullopt;
    }
    // Asking for one byte more than a key exposes a file that is too long: it yields 33 bytes, not
    // 32.
    const QByteArray key = file.read(keySize + 1);
    if (key.size() != keySize) {
        error = QStringLiteral("the key file %1 is damaged").arg(keyFileName_);
        return std::nullopt;
    }
    fileKey_ = key;
    return fileKey_;
}

std::optional<QByteArray> TSecretProtector::Key(TKeySource source, QString &error)
{
    return source == TKeySource::Keyring ? KeyringKey(error) : FileKey(error);
}

QString TSecretProtector::Protect(const QString &plain)
{
    if (plain.isEmpty())
        return QString();
    QString error;
    TKeySource source = TKeySource::Keyring;
    std::optional<QByteArray> key = Key(source, error);
    // The key file is the fallback for any keyring failure. Its own error then replaces the
    // keyring's, so the exception names the last reason.
    if (!key) {
        source = TKeySource::KeyFile;
        key = Key(source, error);
    }
    if (!key)
        throw TSecretError(QStringLiteral("The value cannot be protected: %1.").arg(error));
    // GCM must not see the same nonce twice under one key, so each call draws a new one.
    // Protecting the same text twice therefore gives different stored values.
    const QByteArray nonce = RandomBytes(nonceSize);
    QByteArray data = plain.toUtf8(), tag;
    TGcm gcm(*key, nonce);
    if (!gcm.Encrypt(data, tag))
        throw TSecretError(QStringLiteral("The value cannot be protected: the cipher failed."));
    // The marker must name the source that really supplied the key, because Unprotect asks that
    // source alone.
    const QString marker = source == TKeySource::Keyring ? keyringMarker : keyFileMarker;
    return marker + QString::fromLatin1((nonce + data + tag).toBase64());
}

QString TSecretProtector::Unprotect(const QString &stored)
{
    TKeySource source;
    QString body;
    if (stored.startsWith(keyringMarker)) {
        source = TKeySource::Keyring;
        body = stored.mid(keyringMarker.size());
    } else if (stored.startsWith(keyFileMarker)) {
        source = TKeySource::KeyFile;
        body = stored.mid(keyFileMarker.size());
    } else {
        throw TSecretError(QStringLiteral("The value is not protected."));
    }
    // Strict decoding rejects stray characters instead of skipping them. The shortest acceptable
    // value is 12 + 16 = 28 bytes, a nonce and a tag around no cipher text.
    const auto decoded = QByteArray::fromBase64Encoding(body.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < nonceSize + tagSize)
        throw TSecretError(QStringLiteral("The protected value is damaged."));
    QString error;
    const std::optional<QByteArray> key = Key(source, error);
    if (!key)
        throw TSecretError(QStringLiteral("The protected value cannot be read: %1.").arg(error));
    const QByteArray &bytes = decoded.decoded;
    // For 33 decoded bytes the nonce is bytes 0 to 11, the cipher text 12 to 16 and the tag 17 to
    // 32.
    QByteArray data = bytes.mid(nonceSize, bytes.size() - nonceSize - tagSize);
    TGcm gcm(*key, bytes.left(nonceSize));
    // A wrong key and altered bytes both show up as a tag mismatch and cannot be told apart here.
    if (!gcm.Decrypt(data, bytes.right(tagSize)))
        throw TSecretError(QStringLiteral("The protected value does not match its key."));
    return QString::fromUtf8(data);
}

}  // namespace core
