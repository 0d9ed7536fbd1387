// What the database dialog asks the database content server: the names of
// its queries and the fields of one query, by HTTP GET (RequestServerXml).
//
//   query list  base + "/" (only when base is not empty and lacks it) +
//               "query_list.php"; the reply's element "tables" below the
//               document element gives one query per attribute value, in
//               order. A reply without a document element or without
//               "tables" is a failure (EDatabaseServerError).
//   field list  base + "/" (as above) + "request.php?query=" + the query
//               name percent-encoded in UTF-8; the element "field" gives one
//               field per attribute value. A reply without a document
//               element or without "field" gives no fields.
// An empty base address names no server: both fail without a request.
//
// The files database_url and database_query in the override folder (the
// program's own, platform::ProgramDir) replace the server: when the first
// line of database_url is not empty, it is the base address the dialog shows,
// the queries are the lines of database_query (a missing file raises
// EDatabaseServerError naming it) and the fields come from that line + "?" +
// the query name percent-encoded in UTF-8, as the database player sends it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/exception.h"

namespace editors {

class EDatabaseServerError : public platform::Exception {
public:
    using Exception::Exception;
};

class TDatabaseContentServer {
public:
    // folder: where database_url and database_query lie; the program's
    // folder unless a TScopedFolder lives.
    TDatabaseContentServer();

    // The first line of database_url, empty when the file is missing or
    // unreadable.
    QString OverrideUrl() const;

    static QByteArray QueryListUrl(const QString &base);
    static QByteArray FieldListUrl(const QString &base, const QString &query);

    // With an override line, base is ignored.
    QStringList LoadQueries(const QString &base) const;
    QStringList LoadFields(const QString &base, const QString &query) const;

    // Puts the override files' folder elsewhere for its lifetime.
    class TScopedFolder {
    public:
        explicit TScopedFolder(const QString &folder);
        ~TScopedFolder();
        TScopedFolder(const TScopedFolder &) = delete;
        TScopedFolder &operator=(const TScopedFolder &) = delete;

    private:
        QString previous_;
    };

private:
    QString folder_;
};

}  // namespace editors
