// Shared pieces of the tests of the media and file kinds' dialogs: the
// settings with an empty default store, the editors registered, a window in
// a region whose orientation a test sets, file choosers that answer from
// queues, a dump of a play item's fields by name, the lines of a section of
// the default-parameter file, and the pictures of the dialogs.
#pragma once

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QTextStream>
#include <QVariant>
#include <functional>
#include <memory>

#include "core/default_parameter_settings.h"
#include "editors/dialogs/custom_play_item_edit_form.h"
#include "editors/controls/file_name_edit_form.h"
#include "editors/kinds/play_item_editors.h"
#include "model/play_item.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "editors/support/grab_pictures.h"
#include "editors/support/queue_choosers.h"
#include "workspace/dialog_driver.h"
#include "workspace/support/play_list_fixture.h"

namespace mediaedit {

using editors::TCustomPlayItemEditForm;
using model::TPlayItem;
using model::TPlayItemType;
using workspacetest::Child;
using workspacetest::WhenShown;

using editorstest::Grab;
using editorstest::QueueChoosers;

// Every field of a play item by its property name, with the counts of its
// periods and related plays.
inline QMap<QString, QVariant> Fields(const TPlayItem &p)
{
    return {
        {"PlayItemType", p.PlayItemType()},   {"Caption", p.Caption()},
        {"FileName", p.FileName()},           {"InternalText", p.InternalText()},
        {"EntryEffect", p.EntryEffect()},     {"EntrySpeed", p.EntrySpeed()},
        {"AspectRatio", p.AspectRatio()},     {"Orientation", p.Orientation()},
        {"Align", p.Align()},                 {"FontName", p.FontName()},
        {"FontSize", p.FontSize()},           {"FontBold", p.FontBold()},
        {"FontItalic", p.FontItalic()},       {"FontColor", p.FontColor()},
        {"ShowOutline", p.ShowOutline()},     {"OutlineColor", p.OutlineColor()},
        {"MoveDirection", p.MoveDirection()}, {"MoveSpeed", p.MoveSpeed()},
        {"StayTime", p.StayTime()},           {"PlayTimeType", p.PlayTimeType()},
        {"RepeatTimes", p.RepeatTimes()},     {"PlayTime", p.PlayTime()},
        {"BackgroundMode", p.BackgroundMode()}, {"BackgroundColor1", p.BackgroundColor1()},
        {"BackgroundColor2", p.BackgroundColor2()}, {"BackgroundColor3", p.BackgroundColor3()},
        {"BackgroundImage", p.BackgroundImage()}, {"Periods", p.GetPeriodCount()},
        {"RelatedPlays", p.GetRelatedPlayCount()}, {"RelatedPlayWindowIndex", p.RelatedPlayWindowIndex()},
        {"TouchType", p.RelatedTouchScreenType()}, {"TouchFile", p.RelatedTouchScreenFileName()},
        {"TouchStay", p.RelatedTouchScreenStayTime()},
    };
}

// The fields that differ, as "name: a | b" lines, for a readable failure.
inline std::string Differences(const TPlayItem &a, const TPlayItem &b)
{
    QStringList lines;
    const auto fa = Fields(a), fb = Fields(b);
    for (auto it = fa.begin(); it != fa.end(); ++it)
        if (it.value() != fb.value(it.key()))
            lines << it.key() + ": " + it.value().toString() + " | " + fb.value(it.key()).toString();
    return lines.join(u'\n').toStdString();
}

class MediaEditFixture : public workspacetest::PlayListFixture {
protected:
    static constexpr TPlayItemType Kinds[] = {
        TPlayItemType::VideoFile,   TPlayItemType::VideoStream,      TPlayItemType::VideoSignal,
        TPlayItemType::FlashFile,   TPlayItemType::Web,              TPlayItemType::ImageFile,
        TPlayItemType::GifImageFile, TPlayItemType::TextFile,        TPlayItemType::MSWordFile,
        TPlayItemType::MSExcelFile, TPlayItemType::SubtitleTextFile, TPlayItemType::ExternalProgram,
        TPlayItemType::Pis,
    };

    void SetUp() override
    {
        PlayListFixture::SetUp();
        editors::RegisterPlayItemEditors();
        root_ = std::make_unique<model::TRegionItem>(nullptr);
        model::TProgramItem *program = root_->Content()->AddNewScript()->AddNewProgram("p");
        window_ = program->AddNewWindow({0, 0, 640, 480}, model::TWindowItem::kAllKinds);
    }
    void TearDown() override
    {
        for (TPlayItemType kind : Kinds)
            model::TPlayEditOpeners::Register(kind, {});
        root_.reset();
        PlayListFixture::TearDown();
    }

    model::TWindowItem *RegionWindow() const { return window_; }
    void SetRegionOrientation(int orientation)
    {
        model::TRegionScreenProperty screen;
        screen.ScreenWidth = 1024;
        screen.ScreenHeight = 768;
        screen.ScreenOrientation = std::uint8_t(orientation);
        root_->SetScreenProperty(screen);
    }

    // Opens the item's dialog in the region's window; `action` must close it.
    static bool EditItem(TPlayItem &item, model::TWindowItem *window,
                         std::function<void(TCustomPlayItemEditForm *)> action)
    {
        WhenShown<TCustomPlayItemEditForm>(std::move(action));
        return item.Edit(nullptr, window);
    }

    static QAction *SaveAsDefault(TCustomPlayItemEditForm *form)
    {
        return form->OptionsMenu()->findChild<QAction *>("SaveasDefaultParameter1");
    }

    // The "key=value" lines of the kind's section of the default-parameter
    // file, one per line.
    static std::string DefaultSection(TPlayItemType kind)
    {
        QFile file(core::TDefaultParameterSettings::FileName());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QString header = QStringLiteral("[%1]").arg(model::PlayItemTypeCode(kind));
        QStringList lines;
        bool inside = false;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"))) {
            if (line.startsWith(u'['))
                inside = line == header;
            else if (inside && !line.isEmpty())
                lines << line;
        }
        return lines.join(u'\n').toStdString();
    }

    QueueChoosers choosers_;
    core::TScopedChoosers chooserScope_{choosers_};

private:
    std::unique_ptr<model::TRegionItem> root_;
    model::TWindowItem *window_ = nullptr;
};

}  // namespace mediaedit
