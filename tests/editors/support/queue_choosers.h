// Choosers for the editor tests that answer from queues: each call takes the
// next answer and, with none left, refuses. They note what each dialog
// would have been started with.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>

#include "core/ui/editor_choosers.h"

namespace editorstest {

class QueueChoosers : public core::TEditorChoosers {
public:
    bool ChooseOpenFile(QWidget *, const QString &filter, QString &fileName) override
    {
        filters << filter;
        starts << fileName;
        if (files.empty())
            return false;
        fileName = files.front();
        files.pop_front();
        return true;
    }
    bool ChooseOpenFiles(QWidget *, QStringList &fileNames) override
    {
        if (fileLists.empty())
            return false;
        fileNames = fileLists.front();
        fileLists.pop_front();
        return true;
    }
    bool ChooseColor(QWidget *, int &color) override
    {
        colorStarts << color;
        if (colors.empty())
            return false;
        color = colors.front();
        colors.pop_front();
        return true;
    }
    bool ChooseFont(QWidget *, core::TFontChoice &) override { return false; }

    std::deque<QString> files;
    std::deque<QStringList> fileLists;
    std::deque<int> colors;
    QStringList filters;
    QStringList starts;
    QList<int> colorStarts;
};

}  // namespace editorstest
