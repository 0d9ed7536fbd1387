// The services a play-list editor needs, for its tests: a data folder, the
// log, the thumbnail cache (its converter a program that does not exist, so
// no thumbnail is ever made), the settings with an empty default store, a
// media-length reader without its library, the notifier the editors follow
// the window through, and a window to edit. Message boxes shown on the way
// are closed by a MessageBoxCatcher.
#pragma once

#include "core/app_data_utility.h"
#include "core/config_manager.h"
#include "core/default_parameter_settings.h"
#include "core/log_manager.h"
#include "core/manual_clock.h"
#include "core/ui/message_form.h"
#include "core/ui/message_label.h"
#include "model/play_edit_openers.h"
#include "model/play_item.h"
#include "model/project_notifier.h"
#include "model/window_item.h"
#include "render/media_length_reader.h"
#include "render/thumbnail_cache_manager.h"
#include "workspace/new_items/play_edit_services.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace workspacetest {

class PlayListFixture : public testing::Test {
protected:
    void SetUp() override
    {
        data_ = std::make_unique<core::TAppDataUtilityScope>();
        log_ = std::make_unique<core::TLogManager>();
        log_->Load();
        core::LogManager = log_.get();
        thumbnails_ = std::make_unique<render::TThumbnailCacheManager>();
        thumbnails_->Load();
        render::ThumbnailCacheManager = thumbnails_.get();
        // Every test starts from an empty default store.
        QFile::remove(core::TDefaultParameterSettings::FileName());
        config_ = std::make_unique<core::TConfigManager>();
        core::ConfigManager = config_.get();
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override
    {
        for (model::TPlayItemType kind : registered_)
            model::TPlayEditOpeners::Register(kind, {});
        window_.reset();
        core::ConfigManager = nullptr;
        config_.reset();
        render::ThumbnailCacheManager = nullptr;
        thumbnails_.reset();
        core::LogManager = nullptr;
        log_.reset();
        data_.reset();
    }

    workspace::TPlayEditServices Services() { return {*config_, media_, notifier_}; }

    model::TWindowItem &Window() { return *window_; }

    model::TPlayItem *AddPlay(model::TPlayItemType kind, const QString &caption)
    {
        auto play = std::make_unique<model::TPlayItem>();
        play->SetPlayItemType(std::uint8_t(kind));
        play->SetCaption(caption);
        return window_->InsertPlay(std::move(play), -1);
    }

    // Registers a dialog for the kind for this test; it answers `confirm`.
    void RegisterOpener(model::TPlayItemType kind, std::function<bool(model::TPlayItem *)> dialog)
    {
        registered_.push_back(kind);
        model::TPlayEditOpeners::Register(kind, [dialog](QObject *, model::TWindowItem *, model::TPlayItem *play) {
            return dialog(play);
        });
    }

    QString TempPath(const QString &name) const { return QDir::tempPath() + QLatin1Char('/') + name; }

    core::TManualClock clock_;
    core::TScopedClock clockScope_{clock_};

private:
    std::unique_ptr<core::TAppDataUtilityScope> data_;
    std::unique_ptr<core::TLogManager> log_;
    std::unique_ptr<render::TThumbnailCacheManager> thumbnails_;
    std::unique_ptr<core::TConfigManager> config_;
    render::TMediaLengthReader media_{QStringLiteral("libnothing-here.so.0")};
    // Made before the window and freed after it.
    model::TProjectNotifier notifier_;
    std::unique_ptr<model::TWindowItem> window_ = std::make_unique<model::TWindowItem>(nullptr);
    std::vector<model::TPlayItemType> registered_;
};

// Closes every message box shown while it lives, keeping their texts.
class MessageBoxCatcher {
public:
    MessageBoxCatcher()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<core::TMessageForm *>(QApplication::activeModalWidget())) {
                Texts.append(box->Label()->Caption());
                box->reject();
            }
        });
        timer_.start(1);
    }
    QStringList Texts;

private:
    QTimer timer_;
};

}  // namespace workspacetest
