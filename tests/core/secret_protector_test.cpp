/*
 * Checks that a protected text can be read back with its own key and that altered, unmarked or
 * foreign values raise an error. The marker in front of a stored value tells where its key lives,
 * in a key file or in the session's keyring. The fixture hides the session bus, so its tests work
 * with a key file in a temporary folder, and the environment is put back afterwards. The keyring
 * itself is exercised by a separate test that runs on request.
 */
#include "core/secret_protector.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using core::TSecretError;
using core::TSecretProtector;

namespace {

class SecretProtectorTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        keyFile_ = dir_.path() + "/settings.key";
        // Kept for TearDown, because the environment belongs to the whole process and later tests
        // read it too.
        oldBus_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        oldRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        // No session bus: the key file holds the key.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        // A session bus can also be reached through a socket in this folder, so removing the
        // address alone might not hide it.
        qunsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", oldBus_);
        qputenv("XDG_RUNTIME_DIR", oldRuntime_);
    }

    QTemporaryDir dir_;
    QString keyFile_;
    QByteArray oldBus_, oldRuntime_;
};

}  // namespace

TEST_F(SecretProtectorTest, RoundTripsThroughAKeyFileReadableOnlyByTheOwner)
{
    TSecretProtector protector(keyFile_);
    // Mixes a non-ASCII character with quotes, an equals sign and a semicolon, which have a
    // meaning of their own in settings files.
    const QString plain = QString::fromUtf8("p\xC3\xA4ss \"word\" ' = / ;");
    const QString stored = protector.Protect(plain);
    EXPECT_TRUE(stored.startsWith("{protected-keyfile}"));
    EXPECT_FALSE(stored.contains("word"));
    EXPECT_NE(protector.Protect(plain), stored) << "a fresh nonce each time";
    // A new object has nothing but the path, so success shows that the key really comes from the
    // file.
    EXPECT_EQ(TSecretProtector(keyFile_).Unprotect(stored), plain);
    EXPECT_EQ(QFileInfo(keyFile_).size(), 32);
    // Qt reports the current user's rights next to the owner's. Masking the user bits leaves a
    // comparison that fails on any group or other right.
    EXPECT_EQ(QFileInfo(keyFile_).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(SecretProtectorTest, EmptyStaysEmptyAndUnmarkedIsNotProtected)
{
    TSecretProtector protector(keyFile_);
    EXPECT_EQ(protector.Protect(""), "");
    EXPECT_FALSE(TSecretProtector::IsProtected("plain"));
    EXPECT_FALSE(TSecretProtector::IsProtected(""));
    EXPECT_THROW(protector.Unprotect("plain"), TSecretError);
    EXPECT_FALSE(QFile::exists(keyFile_)) << "no key is made for nothing";
}

TEST_F(SecretProtectorTest, AlteredValueOrOtherKeyFails)
{
    TSecretProtector protector(keyFile_);
    QString stored = protector.Protect("secret");
    const QString marker = "{protected-keyfile}";
    const QByteArray bytes = QByteArray::fromBase64(stored.mid(marker.size()).toLatin1());
    // One flipped bit must be noticed at the front, inside and at the very end of the decoded
    // bytes.
    for (qsizetype at : {qsizetype(0), qsizetype(14), bytes.size() - 1}) {
        QByteArray altered = bytes;
        altered[at] = char(altered[at] ^ 1);
        EXPECT_THROW(protector.Unprotect(marker + QString::fromLatin1(altered.toBase64())), TSecretError) << at;
    }
    EXPECT_THROW(protector.Unprotect("{protected-keyfile}"), TSecretError);
    // The value is intact here, so it is the different key file that makes reading fail.
    EXPECT_THROW(TSecretProtector(dir_.path() + "/other.key").Unprotect(stored), TSecretError);
}

TEST_F(SecretProtectorTest, KeyringValueWithoutSessionBusFailsAndNeverTouchesTheKeyFile)
{
    TSecretProtector protector(keyFile_);
    // The marker decides the key source, and a keyring value does not fall back to the key file
    // when no bus is there.
    EXPECT_THROW(protector.Unprotect("{protected-keyring}AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"), TSecretError);
    EXPECT_FALSE(QFile::exists(keyFile_));
}

TEST_F(SecretProtectorTest, DamagedKeyFileIsReportedAndNeverReplaced)
{
    QFile file(keyFile_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Five bytes, where a complete key file has 32.
    file.write("short");
    file.close();
    TSecretProtector protector(keyFile_);
    try {
        protector.Protect("secret");
        FAIL() << "no exception";
    } catch (const TSecretError &e) {
        EXPECT_TRUE(e.Message().contains("is damaged")) << e.what();
        EXPECT_FALSE(e.Message().contains("secret"));
    }
    // The size is still 5. Writing a new key over a damaged one would make values protected with
    // the old key unreadable for good.
    EXPECT_EQ(QFileInfo(keyFile_).size(), 5);
}

// Uses the session's Secret Service, so it runs only where a disposable one
// is set up for it (DORUN_TEST_KEYRING=1, for example under dbus-run-session
// with an unlocked gnome-keyring-daemon).
TEST(SecretProtectorKeyring, RoundTripsThroughTheSecretService)
{
    if (qEnvironmentVariable("DORUN_TEST_KEYRING") != "1" || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no disposable Secret Service";
    QTemporaryDir dir;
    const QString keyFile = dir.path() + "/settings.key";
    const QString stored = TSecretProtector(keyFile).Protect("keyring secret");
    EXPECT_TRUE(stored.startsWith("{protected-keyring}")) << stored.toStdString();
    EXPECT_EQ(TSecretProtector(keyFile).Unprotect(stored), "keyring secret");
    // With the service in use, no key file is left behind as a second place for the key.
    EXPECT_FALSE(QFile::exists(keyFile));
    // The same value is refused when the second argument is false, although the service could
    // still supply its key.
    EXPECT_THROW(TSecretProtector(keyFile, false).Unprotect(stored), TSecretError);
}
