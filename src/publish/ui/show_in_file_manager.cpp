/*
 * Asks the desktop's file manager over D-Bus to show a file and, if that fails, opens the file's
 * folder through QDesktopServices.
 */
#include "publish/ui/show_in_file_manager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace publish {

namespace {

bool ShowItem(const QString &fileName)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                                       "org.freedesktop.FileManager1", "ShowItems");
    call << QStringList{QUrl::fromLocalFile(fileName).toString()} << QString();
    // Blocks the caller for up to 5000 ms. An error or a timeout does not come back as
    // ReplyMessage, so it leads to the fallback.
    return bus.call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

}  // namespace

void ShowInFileManager(const QString &fileName)
{
    if (!ShowItem(fileName))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(fileName).absolutePath()));
}

}  // namespace publish
