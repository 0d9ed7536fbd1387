// What the publishing dialogs' tests share: a data folder, the editor's
// settings (temporary folder, web-server account pointing at a fake server on
// 127.0.0.1), the application's exception handler recording what reaches it,
// a project with two media files, and helpers to answer the web server's
// request types and to read the dialogs' log.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>

#include "core/app_data_utility.h"
#include "core/config_manager.h"
#include "core/log_manager.h"
#include "model/file_db.h"
#include "support/fake_web_server.h"

namespace model {
class TWindowItem;
}

namespace publishuitest {

class PublishUiTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Points the stored account at the server (user "operator", password "secret").
    void UseServer(const testpeers::FakeWebServer &server);
    // Adds a video item of a new file of that many bytes to the project.
    QString AddMedia(const QString &name, qint64 size);
    // The failures the application's exception handler received.
    QStringList handled_;

    core::TAppDataUtilityScope data_;
    core::TLogManager log_;
    std::unique_ptr<core::TConfigManager> settings_;
    QTemporaryDir work_;
    QString projectFile_;
    model::TFileDB project_;
    model::TWindowItem *window_ = nullptr;
    QByteArray oldBus_;
};

// Answers each modal window that shows while it lives, once, with `answer`;
// message boxes are noted ("<kind>: <text>") and closed unless `answer`
// closed them.
class TModalAnswerer {
public:
    explicit TModalAnswerer(std::function<void(QWidget *)> answer = {});
    QStringList Boxes;

private:
    std::function<void(QWidget *)> answer_;
    QPointer<QWidget> last_;
    QTimer timer_;
};

// The request's "type" attribute.
std::string RequestType(const testpeers::WebRequest &request);
// The value of attribute `name` of the first element that has it.
std::string Attribute(const std::string &content, const std::string &name);
// The lines of a dialog's log, oldest first; failure lines start with "- ".
QStringList LogLines(const QWidget *logPage);

// A terminal list of one city with one region of three terminals: 11 a
// Linux player, 12 a XiXun controller, 13 a test terminal marked not usable.
std::string TerminalListReply();

}  // namespace publishuitest
