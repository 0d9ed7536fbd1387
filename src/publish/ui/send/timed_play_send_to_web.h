// Publishing a timed-play list through the management web server: the
// "Send to WEB..." dialog in its timed-play mode (TTimedPlayWebContent,
// content type "TIMEDPLAY"), shown modally over the timed-play window.
#pragma once

#include <QString>

class QWidget;

namespace settings {
class TTimedPlayFile;
}

namespace publish {

// fileName is the list's file; it names the playlist and the package.
void ExecuteTimedPlaySendToWebForm(QWidget *timedPlayWindow, const QString &fileName,
                                   settings::TTimedPlayFile &document);

}  // namespace publish
