/*
 * Checks which picture the splash form shows and how it places its message line. Each test has its
 * own temporary program folder; the branding tests write an oem.inf and perhaps a picture there
 * before a TOemController reads the folder and is handed to TSplashForm. The form takes the size
 * of the picture it ends up with, so the tests judge the choice by size.
 */
#include "core/ui/splash_form.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/oem_controller.h"

namespace core {
namespace {

class SplashFormTest : public testing::Test {
protected:
    // Returns void because ASSERT_TRUE can't be used in a function that returns a value.
    void WriteOem(const QByteArray &inf)
    {
        QDir().mkpath(Oem());
        QFile file(Oem() + "oem.inf");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(inf);
    }
    QString Oem() const { return program.path() + "/oem/"; }
    QSize BuiltInSize() const
    {
        // Braces are needed: with parentheses C++ would read this line as the declaration of a
        // function.
        TSplashForm plain{TOemController(Oem())};
        return plain.size();
    }

    QTemporaryDir program;
};

TEST_F(SplashFormTest, ShowsTheBuiltInPictureWithoutBranding)
{
    const TSplashForm splash{TOemController(Oem())};
    EXPECT_FALSE(splash.Picture()->pixmap().isNull());
    EXPECT_EQ(splash.size(), splash.Picture()->pixmap().size());
    EXPECT_EQ(splash.Text(), "Loading...");
    EXPECT_EQ(splash.windowTitle(), "Splash...");
    const QLabel *label = splash.MessageLabel();
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->x(), 8);
    // The line's lower edge is 5 pixels above the bottom of the form, whatever the picture's
    // height.
    EXPECT_EQ(label->y() + label->height(), splash.height() - 5);
}

TEST_F(SplashFormTest, ShowsTheOemPictureAndTakesItsSize)
{
    QImage custom(200, 120, QImage::Format_RGB32);
    custom.fill(Qt::red);
    QDir().mkpath(Oem());
    ASSERT_TRUE(custom.save(Oem() + "brand.jpg", "JPEG"));
    // Both keys are given: the switch that turns the custom picture on and the file name, which is
    // relative to the oem folder.
    WriteOem("[OEM]\r\nCustomSplashImage=1\r\nSplashImage=brand.jpg\r\n");
    const TSplashForm splash{TOemController(Oem())};
    EXPECT_EQ(splash.size(), QSize(200, 120));
}

class BrokenOemSplash : public SplashFormTest, public testing::WithParamInterface<const char *> {};

TEST_P(BrokenOemSplash, FallsBackToTheBuiltInPicture)
{
    WriteOem("[OEM]\r\nCustomSplashImage=1\r\nSplashImage=brand.jpg\r\n");
    // "missing" is a marker that leaves the file out. The other values become the file's content,
    // so "" gives an empty file.
    if (QByteArray(GetParam()) != "missing") {
        QFile file(Oem() + "brand.jpg");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam());
    }
    const TSplashForm splash{TOemController(Oem())};
    // A picture that can't be loaded must not leave the form blank.
    EXPECT_FALSE(splash.Picture()->pixmap().isNull());
    EXPECT_EQ(splash.size(), BuiltInSize());
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenOemSplash, testing::Values("missing", "not a picture", ""));

TEST_F(SplashFormTest, SetTextReplacesTheMessageLine)
{
    TSplashForm splash{TOemController(Oem())};
    splash.SetText("Loading log system...");
    EXPECT_EQ(splash.Text(), "Loading log system...");
}

}  // namespace
}  // namespace core
