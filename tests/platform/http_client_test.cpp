// The HTTP client on a worker thread: the read time-out counts time without a
// byte on the clock it is given, the request's time-out bounds it as a whole
// (also while the reply drips), and the stop flag ends a waiting transfer at
// its next progress call.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <thread>

#include "platform/http_client.h"
#include "support/drip_peer.h"
#include "support/http_reply_peer.h"

namespace platform {
namespace {

using testpeers::HttpReplyPeer;

HttpReplyPeer::Behaviour Held(HttpReplyPeer::Mode mode)
{
    HttpReplyPeer::Behaviour behaviour;
    behaviour.mode = mode;
    behaviour.body = "<root>some words of a reply</root>";
    return behaviour;
}

QByteArray Address(const HttpReplyPeer &peer) { return QByteArray::fromStdString(peer.BaseUrl() + "/request.php?q=1"); }

// Runs the request on a worker thread, as the players do; the message of its failure.
QString FailureOf(THttpClient &client, const QByteArray &url)
{
    QString message = "no failure";
    std::thread worker([&] {
        try {
            client.Get(url);
        } catch (const EHttpError &e) {
            message = e.Message();
        }
    });
    worker.join();
    return message;
}

TEST(HttpClientTest, ReadTimeOutCountsTimeWithoutAByteOnItsClock)
{
    for (HttpReplyPeer::Mode mode : {HttpReplyPeer::Mode::Silent, HttpReplyPeer::Mode::Slow}) {
        HttpReplyPeer peer(Held(mode));
        std::atomic<qint64> now{0};
        THttpClient client;
        client.ReadTimeout = 10000;
        client.SteadyMilliseconds = [&] {
            // Five seconds pass at each look once the peer holds the request.
            if (peer.RequestCount() > 0)
                now += 5000;
            return now.load();
        };
        EXPECT_EQ(FailureOf(client, Address(peer)),
                  QString::fromStdString("Request to " + peer.BaseUrl() + "/request.php failed: Read timed out."));
    }
}

TEST(HttpClientTest, StopFlagEndsAWaitingTransferWithinAboutASecond)
{
    HttpReplyPeer peer(Held(HttpReplyPeer::Mode::Silent));
    std::atomic<bool> stop{false};
    THttpClient client;
    client.StopFlag = &stop;
    QElapsedTimer elapsed;
    std::thread stopper([&] {
        while (peer.RequestCount() == 0)
            std::this_thread::yield();
        elapsed.start();
        stop = true;
    });
    const QString message = FailureOf(client, Address(peer));
    stopper.join();
    EXPECT_EQ(message, QString::fromStdString("Request to " + peer.BaseUrl() + "/request.php was stopped."));
    EXPECT_LT(elapsed.elapsed(), 3000);
}

TEST(HttpClientTest, TimeoutBoundsTheWholeRequest)
{
    for (HttpReplyPeer::Mode mode : {HttpReplyPeer::Mode::Silent, HttpReplyPeer::Mode::Slow}) {
        HttpReplyPeer peer(Held(mode));
        THttpClient client;
        client.Timeout = 100;
        EXPECT_EQ(FailureOf(client, Address(peer)),
                  QString::fromStdString("Request to " + peer.BaseUrl() + "/request.php failed: Read timed out."));
    }
    THttpClient client;
    EXPECT_EQ(client.Timeout, 0);
}

TEST(HttpClientTest, TimeoutEndsAReplyThatDripsWhereTheReadTimeOutNeverFires)
{
    testpeers::DripPeer peer(testpeers::DripPeer::HttpHead(), "<reply>");
    THttpClient client;
    client.ReadTimeout = 10000;
    client.Timeout = 200;
    EXPECT_EQ(FailureOf(client, QByteArray::fromStdString(peer.BaseUrl() + "/request.php?q=1")),
              QString::fromStdString("Request to " + peer.BaseUrl() + "/request.php failed: Read timed out."));
}

TEST(HttpClientTest, ReplyArrivesWhenNeitherBoundApplies)
{
    HttpReplyPeer peer;
    peer.SetReply("<root/>");
    std::atomic<bool> stop{false};
    THttpClient client;
    client.ReadTimeout = 10000;
    client.StopFlag = &stop;
    QByteArray reply;
    std::thread worker([&] { reply = client.Get(Address(peer)); });
    worker.join();
    EXPECT_EQ(reply, "<root/>");
    EXPECT_EQ(peer.Targets(), std::vector<std::string>{"/request.php?q=1"});
}

}  // namespace
}  // namespace platform
