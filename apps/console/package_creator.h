// One console run: builds a one-region project from a window template and a
// media list and exports it as a content package.
//
// The project: the root region "All" with the template's screen (text
// antialiasing off) and an empty code, so its script is script_.xml; its
// content "Content" holds one schedule with one period (the options' dates
// and times, or forever and all day) and one program "Program" with one
// window per template window, whose play list holds one play item per media
// path of that window (media_play_item_table.h).
//
// The media files are digested on a few threads before the export, which
// then names its copies from those digests. Steps and the package writer's
// messages are written as lines to standard output. Needs core::AppDataUtility: the writer works under the folder
// "temporary" of the data folder.
#pragma once

#include <QString>

namespace model {
class TFileDB;
}

namespace console {

class TPackageCreator {
public:
    QString WindowTemplateFile;
    QString MediaListFile;
    QString OutputFile;
    bool UseDate = false;
    // Day counts; 0 unless the dates were given.
    double StartDate = 0;
    double StopDate = 0;
    bool UseTime = false;
    double StartTime = 0;
    double StopTime = 0;
    // Tried in front of a media path that does not exist as written; joined
    // without a separator.
    QString MediaSearchPath;

    // Raises the first failure: of the template, the media list, a media
    // file, or the package writer (which has written the failure as a line
    // first).
    void Run();
    void BuildProject(model::TFileDB &Project);

private:
    QString ResolveMediaFile(const QString &FileName) const;
};

}  // namespace console
