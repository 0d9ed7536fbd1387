/*
 * Turns a file name into an absolute file URL and hands it to the desktop, either to open the file
 * or to show it in its folder; an empty name does nothing.
 */
#include "core/ui/shell_file_commands.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace core {

namespace {

// False when no file manager answers.
bool ShowItemInFileManager(const QString &fileName)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                                       "org.freedesktop.FileManager1", "ShowItems");
    // The method takes a list of URIs and a startup id, which is left empty.
    call << QStringList{QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()).toString()} << QString();
    // Blocks the caller for at most 5 seconds; an error reply or a timeout gives false, and the
    // folder is opened instead.
    return bus.call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

}  // namespace

void OpenFileInDesktop(const QString &fileName)
{
    if (!fileName.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
}

void ShowFileInFolder(const QString &fileName)
{
    if (fileName.isEmpty() || ShowItemInFileManager(fileName))
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(fileName).absolutePath()));
}

}  // namespace core
