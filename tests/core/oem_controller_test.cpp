/*
 * Checks how an OEM folder with an oem.inf becomes switches and values. Each test owns a temporary
 * program folder, writes the file it needs and then builds the controller, so the file has to be
 * in place before construction. Switches and values are checked separately, because one can be
 * present without the other.
 */
#include "core/oem_controller.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace core {
namespace {

class OemControllerTest : public testing::Test {
protected:
    // Creates the folder as well as the file, so a test that skips this call has neither. The file
    // is flushed and closed when the local QFile goes out of scope, before a controller reads it.
    void WriteOemInf(const QByteArray &text)
    {
        ASSERT_TRUE(QDir().mkpath(OemFolder()));
        QFile file(OemFolder() + "oem.inf");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QString OemFolder() const { return program.path() + "/oem/"; }

    QTemporaryDir program;
};

TEST_F(OemControllerTest, MissingFolderLeavesEverySwitchOff)
{
    const TOemController oem(OemFolder());
    EXPECT_EQ(oem.OemPath(), OemFolder());
    EXPECT_FALSE(oem.CustomApplicationName());
    EXPECT_FALSE(oem.CustomSplashImage());
    EXPECT_FALSE(oem.CustomWelcomeContent());
    EXPECT_FALSE(oem.CustomManufacturerName());
    EXPECT_FALSE(oem.CustomWebAddress());
    EXPECT_FALSE(oem.CustomWebServerUrl());
    EXPECT_EQ(oem.ApplicationName(), "");
    EXPECT_EQ(oem.WebServerUrl(), "");
}

TEST_F(OemControllerTest, ReadsEverySwitchAndValue)
{
    // The section name is in lower case here and in upper case in the tests below, so its case
    // must not matter. The value 2 for the welcome switch shows that 1 is not the sole number that
    // turns a switch on.
    WriteOemInf("[oem]\r\nCustomApplicationName=1\r\nApplicationName=Sign Studio\r\n"
                "CustomSplashImage=1\r\nSplashImage=splash.jpg\r\nCustomWelcomeContent=2\r\n"
                "WelcomeContent=welcome.txt\r\nCustomManufacturerName=1\r\nManufacturerName=Acme Signs\r\n"
                "CustomWebAddress=1\r\nWebAddress=http://acme.example/\r\n"
                "CustomWebServerUrl=1\r\nWebServerUrl=http://10.0.0.5/manage\r\n");
    // The folder is passed without its final slash, yet the file paths below must contain one.
    const TOemController oem(program.path() + "/oem");
    EXPECT_TRUE(oem.CustomApplicationName());
    EXPECT_EQ(oem.ApplicationName(), "Sign Studio");
    EXPECT_TRUE(oem.CustomSplashImage());
    // File values come back with the OEM folder in front, while names and addresses come back as
    // written.
    EXPECT_EQ(oem.SplashImageFile(), OemFolder() + "splash.jpg");
    EXPECT_TRUE(oem.CustomWelcomeContent());
    EXPECT_EQ(oem.WelcomeContentFile(), OemFolder() + "welcome.txt");
    EXPECT_TRUE(oem.CustomManufacturerName());
    EXPECT_EQ(oem.ManufacturerName(), "Acme Signs");
    EXPECT_TRUE(oem.CustomWebAddress());
    EXPECT_EQ(oem.WebAddress(), "http://acme.example/");
    EXPECT_TRUE(oem.CustomWebServerUrl());
    EXPECT_EQ(oem.WebServerUrl(), "http://10.0.0.5/manage");
}

TEST_F(OemControllerTest, ValueWithoutItsSwitchStaysOff)
{
    WriteOemInf("[OEM]\r\nApplicationName=Sign Studio\r\nCustomWebAddress=0\r\nWebAddress=x\r\n");
    const TOemController oem(OemFolder());
    // The value stays readable while its switch is off, so a caller must ask the switch before
    // using it. An absent switch and a switch of 0 count the same.
    EXPECT_FALSE(oem.CustomApplicationName());
    EXPECT_EQ(oem.ApplicationName(), "Sign Studio");
    EXPECT_FALSE(oem.CustomWebAddress());
}

TEST_F(OemControllerTest, SwitchWithEmptyNameGivesEmptyName)
{
    WriteOemInf("[OEM]\r\nCustomApplicationName=1\r\n");
    const TOemController oem(OemFolder());
    // A switch that is on with no value means an empty name was chosen, which differs from having
    // no custom name.
    EXPECT_TRUE(oem.CustomApplicationName());
    EXPECT_EQ(oem.ApplicationName(), "");
}

}  // namespace
}  // namespace core
