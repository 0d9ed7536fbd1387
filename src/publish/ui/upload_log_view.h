// The log list of the export and upload dialogs: columns "Time" and
// "Message", each line inserted at the top with the time of day of the
// suite's clock. The column captions are translated under
// "<object name>.Columns[<i>]" of the form's section.
#pragma once

#include <QTreeWidget>

namespace platform {
class TTranslator;
}

namespace publish {

class TUploadLogView : public QTreeWidget {
public:
    explicit TUploadLogView(QWidget *parent);

    void Add(const QString &text);
    // The message texts, newest first.
    QStringList Messages() const;
    void TranslateColumns(const platform::TTranslator &translator);
};

}  // namespace publish
