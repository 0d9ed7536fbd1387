// The private folder of one package export: a fresh folder under the
// temporary folder (TemporaryFilePath), so exports running side by side
// never touch each other's members. The folder goes, with what is left in
// it, when the returned object is freed.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace publish {

// Creates TemporaryPath itself (one level) when missing. Raises
// core::TTemporaryFileError "Error when create temporary path." when either
// folder cannot be made.
std::unique_ptr<QTemporaryDir> MakePackageExportFolder(const QString &TemporaryPath);

}  // namespace publish
