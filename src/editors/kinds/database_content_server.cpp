/*
 * Gets query and field names for the database dialog either from the content server or from two
 * files in a folder that stand in for it. Every load first looks at OverrideUrl: a non-empty line
 * switches that load to the override, otherwise the address passed in is checked, turned into a
 * request URL and sent through RequestServerXml. The folder is one shared string, which each
 * server object copies when it is constructed.
 */
#include "editors/kinds/database_content_server.h"

#include <QDir>
#include <QFile>

#include "editors/server_xml_request.h"
#include "platform/program_folder.h"
#include "publish/url_encode.h"

namespace editors {

namespace {

// Empty: the program's folder.
QString &OverrideFolder()
{
    // Shared by all server objects; TScopedFolder writes it through the returned reference.
    static QString folder;
    return folder;
}

// An empty address names no server: without it the request would go to a
// host called "query_list.php".
void CheckBase(const QString &base)
{
    if (base.isEmpty())
        throw EDatabaseServerError(QStringLiteral("No database server address is given."));
}

// An empty base stays empty instead of becoming "/"; "host/db" becomes "host/db/" and "host/db/"
// is kept.
QByteArray BaseWithSlash(const QString &base)
{
    QByteArray url = base.toUtf8();
    if (!url.isEmpty() && !url.endsWith('/'))
        url += '/';
    return url;
}

}  // namespace

// The folder is fixed here, so a TScopedFolder must be alive before the server object is
// constructed.
TDatabaseContentServer::TDatabaseContentServer()
    : folder_(OverrideFolder().isEmpty() ? platform::ProgramDir() : OverrideFolder())
{
}

QString TDatabaseContentServer::OverrideUrl() const
{
    QFile file(QDir(folder_).filePath(QStringLiteral("database_url")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray line = file.readLine(64 * 1024);
    // Takes off "\r\n" as well as "\n"; a blank first line thus ends up empty and leaves the
    // override off.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

QByteArray TDatabaseContentServer::QueryListUrl(const QString &base)
{
    return BaseWithSlash(base) + "query_list.php";
}

QByteArray TDatabaseContentServer::FieldListUrl(const QString &base, const QString &query)
{
    return BaseWithSlash(base) + "request.php?query=" + publish::UrlEncode(query.toUtf8(), false);
}

QStringList TDatabaseContentServer::LoadQueries(const QString &base) const
{
    QStringList queries;
    if (!OverrideUrl().isEmpty()) {
        const QString path = QDir(folder_).filePath(QStringLiteral("database_query"));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw EDatabaseServerError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // A copy, because the line is shortened: "a\r\nb\r\n" splits into "a\r", "b\r" and "", and
        // ends as "a", "b".
        for (QString line : lines) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            queries.append(line);
        }
        // A last line end starts no line of its own.
        if (!queries.isEmpty() && queries.last().isEmpty())
            queries.removeLast();
        return queries;
    }
    CheckBase(base);
    const QByteArray url = QueryListUrl(base);
    if (!ChildAttributeValues(RequestServerXml(url), QStringLiteral("tables"), queries))
        throw EDatabaseServerError(QStringLiteral("The reply of %1 lists no queries.").arg(QString::fromUtf8(url)));
    return queries;
}

QStringList TDatabaseContentServer::LoadFields(const QString &base, const QString &query) const
{
    const QString line = OverrideUrl();
    if (line.isEmpty())
        CheckBase(base);
    const QByteArray url =
        line.isEmpty() ? FieldListUrl(base, query) : line.toUtf8() + '?' + publish::UrlEncode(query.toUtf8(), false);
    QStringList fields;
    // The result is ignored, so a reply without fields returns an empty list.
    ChildAttributeValues(RequestServerXml(url), QStringLiteral("field"), fields);
    return fields;
}

// previous_ is taken before the body overwrites the folder, so nested scopes restore correctly
// when they end in reverse order.
TDatabaseContentServer::TScopedFolder::TScopedFolder(const QString &folder) : previous_(OverrideFolder())
{
    OverrideFolder() = folder;
}

TDatabaseContentServer::TScopedFolder::~TScopedFolder() { OverrideFolder() = previous_; }

}  // namespace editors
