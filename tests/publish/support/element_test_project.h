// A fixture for the play-item writers: a project with one window (320 x 40
// in a 320 x 64 screen) whose play items the tests add, a script writer over
// the standard writers (the database view reading its optional files from a
// folder of the test's own) and helpers to read the item lines of a script.
#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "core/temporary_file_list.h"
#include "model/file_db.h"
#include "model/play_item.h"
#include "publish/export/package_script_writer.h"
#include "publish/package/file_info_list.h"
#include "publish/package/package_export_parameter.h"
#include "publish/writers/play_item_writer_table.h"
#include "render/pixel_text_font_engine.h"
#include "support/test_files.h"

namespace elementtest {

class ElementTest : public ::testing::Test {
protected:
    void SetUp() override;

    // A play item of the kind in the window.
    model::TPlayItem &AddItem(std::uint8_t kind, const QString &caption);
    // Writes the scripts and returns the lines of the root region's script
    // between each "<item" and its ">" (version line left out), one list per
    // item, attribute lines without their indentation.
    std::vector<QStringList> WriteItems();
    QStringList ItemLines();  // the lines of the only item
    QString Media(const QString &name) const { return media_ + "/" + name; }
    QString Folder() const { return temporaryFiles_->Folder(); }
    QStringList MediaNames() const;

    QTemporaryDir work_;
    QString media_;
    QString programFolder_;
    QStringList excluded_;
    publish::TPackageExportParameter parameter_;
    publish::TFileInfoList files_;
    std::unique_ptr<core::TTemporaryFileList> temporaryFiles_;
    std::unique_ptr<publish::TPlayItemWriterTable> writers_;
    std::unique_ptr<publish::TPackageScriptWriter> writer_;
    model::TFileDB project_;
    model::TWindowItem *window_ = nullptr;
    QStringList messages_;
    std::unique_ptr<render::TPixelTextFontEngineScope> fonts_;
};

using testsupport::ReadFile;
using testsupport::WriteFile;
QString DigestOf(const QByteArray &bytes);

}  // namespace elementtest
