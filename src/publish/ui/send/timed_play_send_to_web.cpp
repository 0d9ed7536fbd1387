/*
 * Opens the web publishing dialog with a timed-play list as its content and blocks until it
 * closes, so document must stay valid until then.
 */
#include "publish/ui/send/timed_play_send_to_web.h"

#include <memory>

#include "publish/ui/send/send_to_web_form.h"
#include "publish/ui/send/timed_play_web_content.h"

namespace publish {

void ExecuteTimedPlaySendToWebForm(QWidget *timedPlayWindow, const QString &fileName,
                                   settings::TTimedPlayFile &document)
{
    TSendToWebForm form(timedPlayWindow, std::make_unique<TTimedPlayWebContent>(fileName, document));
    form.exec();
}

}  // namespace publish
