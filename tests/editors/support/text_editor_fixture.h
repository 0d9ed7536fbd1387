// What the rich-text and pixel-text editors need in a test: a data folder,
// the settings with an empty default store, the shipped pixel fonts, the
// suite's clock under the test's hand, the beep counted, and a play window
// 200 pixels wide.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <memory>

#include "core/app_data_utility.h"
#include "core/clock.h"
#include "core/config_manager.h"
#include "core/default_parameter_settings.h"
#include "core/manual_clock.h"
#include "editors/message_beep.h"
#include "grab_pictures.h"
#include "model/window_item.h"
#include "render/pixel_text_font_engine.h"

namespace editorstest {

class TextEditorFixture : public testing::Test {
protected:
    void SetUp() override
    {
        data_ = std::make_unique<core::TAppDataUtilityScope>();
        QFile::remove(core::TDefaultParameterSettings::FileName());
        config_ = std::make_unique<core::TConfigManager>();
        core::ConfigManager = config_.get();
        QGuiApplication::clipboard()->clear();
        window_.SetRect({10, 0, 210, 100});
    }

    void TearDown() override
    {
        core::ConfigManager = nullptr;
        config_.reset();
        data_.reset();
    }

    model::TWindowItem &Window() { return window_; }
    int Beeps() const { return beeps_; }

    core::TManualClock clock_;
    core::TScopedClock clockScope_{clock_};

private:
    std::unique_ptr<core::TAppDataUtilityScope> data_;
    std::unique_ptr<core::TConfigManager> config_;
    render::TPixelTextFontEngineScope fonts_;
    int beeps_ = 0;
    editors::TScopedMessageBeep beep_{[this] { ++beeps_; }};
    model::TWindowItem window_{nullptr};
};

// A key press as the platform delivers it, with the text it types.
inline void Press(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

}  // namespace editorstest
