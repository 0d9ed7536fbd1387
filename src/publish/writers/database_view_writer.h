// Lines of a database view (kind 23). Its settings text holds the query and
// the look of the table (sections General, Caption, ColumnCaption, Item,
// GridLine, FieldItem and FieldItem_<i>); FileName is the base address of the
// database content server, to which "request.php" is added.
//
// Two optional files in Folder (the program's folder) change the first line:
// database_url, whose first line, when not empty, is the server address
// itself, and database_query, whose first line, when not empty, makes the
// query be written as stored instead of after "query=". Missing or
// unreadable files count as empty. They are read at every item.
#pragma once

#include "publish/writers/play_item_writer.h"

namespace publish {

class TDatabaseViewWriter : public TPlayItemWriter {
public:
    explicit TDatabaseViewWriter(const QString &Folder) : folder_(Folder) {}

    QString TypeName() const override { return QStringLiteral("database"); }
    void WriteAttributes(TPlayItemAttributes &Attributes) const override;

    // The first line of a file in Folder, without its line end; empty when
    // the file is missing or unreadable.
    QString FirstLine(const QString &Name) const;

private:
    QString folder_;
};

}  // namespace publish
