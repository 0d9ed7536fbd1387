// The weather player polls a test peer through its query thread: the report
// shows as icon and text, a failure is logged and retried a minute later (the
// picture kept), reports are asked for again after five minutes, and Stop
// during a request returns at once. The icons of all conditions load.
#include <QElapsedTimer>

#include "model/play_item.h"
#include "preview/data/weather_play_form.h"
#include "preview/data/weather_query_thread.h"
#include "preview/support/drawn_player_fixture.h"
#include "support/http_reply_peer.h"

namespace previewtest {
namespace {

using model::TPlayItemType;
using preview::TWeatherPlayForm;
using testpeers::HttpReplyPeer;

// The high temperature is left out so that a test can see how a missing attribute is read, and a
// forecast element stands before the condition, so the reader has to get past it.
std::string Reply(const std::string &condition)
{
    return "<?xml version=\"1.0\"?><weather city=\"Leeds\"><forecast/>"
           "<condition condition=\"" + condition + "\" temperature_c=\"21\" temperature_f=\"70\" "
           "temperature_low_c=\"12\" humidity=\"40%\" wind_direction=\"NE\" wind_speed=\"12km/h\"/></weather>";
}

TEST(WeatherRequestTest, UrlCityTextAndPlaceholders)
{
    // The Region key stays in the address even when the region is empty.
    EXPECT_EQ(TWeatherPlayForm::RequestUrl("http://w.example", "Leeds", ""),
              "http://w.example/request.php?city=Leeds&Region=");
    EXPECT_EQ(TWeatherPlayForm::RequestUrl("http://w.example", "San Jose", "\u5317"),
              "http://w.example/request.php?city=San%20Jose&Region=%E5%8C%97");
    // Both values are encoded in full; a bare & in the city would otherwise start a new parameter
    // and a bare # would end the query.
    EXPECT_EQ(TWeatherPlayForm::RequestUrl("http://w.example", "A&B #1", "50%=x"),
              "http://w.example/request.php?city=A%26B%20%231&Region=50%25%3Dx");
    EXPECT_EQ(TWeatherPlayForm::CityText("Leeds", ""), "Leeds");
    // The brackets appear only with a region.
    EXPECT_EQ(TWeatherPlayForm::CityText("Leeds", "UK"), "Leeds(UK)");

    // The wind speed is left unset, so its placeholder has to vanish: the expected text ends in a
    // blank and the full stop.
    preview::TWeatherInfo info;
    info.CityName = "Leeds";
    info.ConditionText = "Dust";
    info.TemperatureC = "21";
    info.TemperatureF = "70";
    info.TemperatureLowC = "12";
    info.Humidity = "40%";
    // Placeholder names match in either case. %CITY% takes the city text passed in, with its
    // region, while %cityname% takes the name from the report. Without a unit the temperature is
    // in Celsius, 21 here and not 70.
    EXPECT_EQ(TWeatherPlayForm::FillTemplate("%CITY% %cityname%: %Condition%, %temperature% %TEMPERATURE:celsius% "
                                             "%temperature:fahrenheit% %temperature_low% %humidity% %wind_speed%.",
                                             "Leeds(UK)", info),
              "Leeds(UK) Leeds: Dust, 21 21 70 12 40% .");
}

TEST(WeatherReplyTest, ReadsTheReportAndNamesWhatIsMissing)
{
    preview::TWeatherInfo info;
    preview::TWeatherQueryThread::ParseReply(QByteArray::fromStdString(Reply("dust")), info);
    EXPECT_EQ(info.CityName, "Leeds");
    EXPECT_EQ(preview::WeatherIconName(info.Condition), "WEATHER_DUST");
    // A missing attribute is read as empty and is not an error, unlike a missing condition node
    // below.
    EXPECT_EQ(info.TemperatureHighC, "");
    // The second argument holds the texts shown before; at the first report there are none.
    const preview::TWeatherInfo shown = preview::TWeatherQueryThread::Translate(info, {});
    EXPECT_EQ(shown.ConditionText, "Dust");
    EXPECT_EQ(shown.ConditionTextZhCN, "Dust");
    EXPECT_EQ(shown.WindDirection, "NE");
    // An unknown condition keeps the texts shown before.
    preview::TWeatherQueryThread::ParseReply(QByteArray::fromStdString(Reply("Dust")), info);
    // Conditions are matched with regard to case: "dust" was known a moment ago, "Dust" is not.
    EXPECT_EQ(info.Condition, preview::kUnknownCondition);
    EXPECT_EQ(preview::TWeatherQueryThread::Translate(info, shown).ConditionText, "Dust");

    // Makes the second reply longer than the 1024 characters that the message quotes. The weather
    // element and the comment's opening take 27 of them, so 997 of the 3000 x remain and the
    // closing --> is cut off.
    const std::string longTail(3000, 'x');
    const struct {
        std::string reply;
        QString expected;
    } cases[] = {
        {"<weather city=\"Leeds\"/>", "condition node does not exist.. <weather city=\"Leeds\"/>."},
        {"<weather city=\"Leeds\"/><!--" + longTail + "-->",
         "condition node does not exist.. " + QString::fromStdString(("<weather city=\"Leeds\"/><!--" + longTail).substr(0, 1024)) + "."},
    };
    for (const auto &c : cases) {
        try {
            preview::TWeatherQueryThread::ParseReply(QByteArray::fromStdString(c.reply), info);
            // Without this line a reply that is wrongly accepted would let the test pass, as the
            // check below runs only on an exception.
            ADD_FAILURE();
        } catch (const platform::Exception &e) {
            EXPECT_EQ(e.Message(), c.expected);
        }
    }
}

TEST(WeatherIconsTest, EveryConditionAndTheUnknownHaveAnIcon)
{
    // Counting up from kUnknownCondition covers the unknown icon as well as the table. The cast
    // keeps the comparison signed; a negative start compared with an unsigned size would turn into
    // a huge number and end the loop at once.
    for (int condition = preview::kUnknownCondition; condition < int(preview::kWeatherConditions.size()); ++condition) {
        const QImage icon = TWeatherPlayForm::LoadIcon(condition);
        EXPECT_EQ(icon.size(), QSize(128, 128)) << preview::WeatherIconName(condition).toStdString();
        // This asks about the image's format, not whether some pixel really is transparent.
        EXPECT_TRUE(icon.hasAlphaChannel());
    }
}

class WeatherPlayerTest : public DrawnPlayerTest {
protected:
    // Valid only after Open with the Weather type, as the cast is not checked.
    TWeatherPlayForm &Weather() const { return static_cast<TWeatherPlayForm &>(*Player); }
    // The stay time is in seconds. White text is chosen because the tests look for pixels that
    // differ from the black background.
    model::TPlayItem *AddWeather(const std::string &server, bool showImage = true, int stay = 30)
    {
        model::TPlayItem *item = Add(TPlayItemType::Weather, stay);
        item->SetFileName(QString::fromStdString(server));
        item->SetFontName("Arial");
        item->SetFontSize(12);
        item->SetFontColor(0xFFFFFF);
        // Only %1 is replaced by arg(); %CITY% and the other names have no digit after the sign
        // and reach the player as written.
        item->SetInternalText(QString("[Weather]\r\nCity = Leeds\r\nRegion = UK\r\nShowImage = %1\r\n"
                                      "Content = %CITY%/n%condition% %temperature%\r\n")
                                  .arg(showImage ? 1 : 0));
        return item;
    }
};

TEST_F(WeatherPlayerTest, ShowsTheReportThenAsksAgainAfterFiveMinutes)
{
    HttpReplyPeer peer;
    peer.SetReply(Reply("dust"));
    Open(TPlayItemType::Weather, 240, 200);
    Play(AddWeather(peer.BaseUrl()));
    // Play returns before the reply is in, so the surface is still black at this point.
    EXPECT_EQ(Rgb(Player->Output()), Solid(QSize(240, 200), qRgb(0, 0, 0)));
    ASSERT_TRUE(WaitUntil([&] { return Weather().Valid(); }));
    EXPECT_EQ(peer.Targets(), std::vector<std::string>{"/request.php?city=Leeds&Region=UK"});
    EXPECT_EQ(Weather().Info().ConditionText, "Dust");
    const QImage output = Rgb(Player->Output());
    // The icon at the top centre, the text below it.
    EXPECT_EQ(output.pixel(10, 10), qRgb(0, 0, 0));
    // The 128 pixel icon is centred in 240, so it starts at (240 - 128) / 2 = 56, and the pixel at
    // (10, 10) lies clear of it. The text gets the 72 rows left under it.
    EXPECT_NE(output.copy(56, 0, 128, 128), Solid(QSize(128, 128), qRgb(0, 0, 0)));
    EXPECT_NE(output.copy(0, 128, 240, 72), Solid(QSize(240, 72), qRgb(0, 0, 0)));
    SaveShot(Player->grab().toImage(), "weather");

    // The query thread must already be waiting on the manual clock. Time advanced before its wait
    // begins would be lost and the next request would come late.
    ASSERT_TRUE(WaitUntil([&] { return Clock.WaitingWorkers() == 1; }));
    // One second short of the five minutes there may be no second request; the next 1000 ms bring
    // it.
    Clock.Advance(299000);
    EXPECT_EQ(peer.RequestCount(), 1u);
    Clock.Advance(1000);
    ASSERT_TRUE(WaitUntil([&] { return peer.RequestCount() == 2; }));
    // The stay time ends the item once.
    Clock.Advance(30000);
    // By now 330 s have passed with a stay time of 30 s, so a player that reported at every period
    // would have reached eleven.
    EXPECT_EQ(Host.Finished, 1);
    Clock.Advance(5000);
    EXPECT_EQ(Host.Finished, 1);
}

TEST_F(WeatherPlayerTest, WithoutTheIconTheTextStartsAtTheTop)
{
    HttpReplyPeer peer;
    peer.SetReply(Reply("sunny"));
    Open(TPlayItemType::Weather, 240, 120);
    Play(AddWeather(peer.BaseUrl(), false));
    ASSERT_TRUE(WaitUntil([&] { return Weather().Valid(); }));
    const QImage output = Rgb(Player->Output());
    // With the icon switched off, whatever differs from black in the top 20 rows must be text.
    EXPECT_NE(output.copy(0, 0, 240, 20), Solid(QSize(240, 20), qRgb(0, 0, 0)));
}

TEST_F(WeatherPlayerTest, AFailureIsLoggedRetriedAfterAMinuteAndKeepsThePicture)
{
    HttpReplyPeer peer;
    peer.SetReply(Reply("rain"));
    Open(TPlayItemType::Weather, 240, 200);
    Play(AddWeather(peer.BaseUrl()));
    ASSERT_TRUE(WaitUntil([&] { return Weather().Valid(); }));
    const QImage shown = Player->Output();
    ASSERT_TRUE(WaitUntil([&] { return Clock.WaitingWorkers() == 1; }));
    // The answer is changed while the worker sleeps between two requests, so the first report is
    // not touched and the second request meets the bad reply.
    peer.SetReply("<weather city=\"Leeds\"/>");
    Clock.Advance(300000);
    ASSERT_TRUE(WaitUntil([&] { return LogLines().size() == 1; }));
    // The log line carries the thread's name in front of the reader's message.
    EXPECT_EQ(LogLines()[0], "TWeatherQueryThread:condition node does not exist.. <weather city=\"Leeds\"/>.");
    EXPECT_EQ(Player->Output(), shown);

    // A slow peer times out after ten seconds without a byte.
    HttpReplyPeer::Behaviour slow;
    slow.mode = HttpReplyPeer::Mode::Slow;
    slow.body = Reply("rain");
    peer.SetBehaviour(slow);
    // Again the worker has to be asleep before the clock moves, this time in the shorter wait that
    // follows a failure.
    ASSERT_TRUE(WaitUntil([&] { return Clock.WaitingWorkers() == 1; }));
    Clock.Advance(60000);
    // The third request: the good one, the one without a condition, and the retry after 60 s
    // instead of 300.
    ASSERT_TRUE(WaitUntil([&] { return peer.RequestCount() == 3; }));
    // The reply's first bytes reach the worker at a moment the test cannot
    // see, and restart the ten seconds; the clock moves on a second at a time
    // until the request fails, never sooner than ten seconds after it came.
    const qint64 asked = Clock.SteadyMilliseconds();
    // The log is checked before each step, so the clock stops moving once the failure is seen.
    ASSERT_TRUE(WaitUntil([&] {
        if (LogLines().size() == 2)
            return true;
        Clock.Advance(1000);
        return false;
    }));
    // Only a lower limit can be checked, because the clock may run on for some steps while the
    // worker is still writing its log line.
    EXPECT_GE(Clock.SteadyMilliseconds() - asked, 10000);
    EXPECT_EQ(LogLines()[1], QString::fromStdString("TWeatherQueryThread:Request to " + peer.BaseUrl() +
                                                    "/request.php failed: Read timed out."));
    peer.Release();
    EXPECT_EQ(Player->Output(), shown);
}

TEST_F(WeatherPlayerTest, StopDuringARequestReturnsAtOnce)
{
    HttpReplyPeer::Behaviour silent;
    silent.mode = HttpReplyPeer::Mode::Silent;
    HttpReplyPeer peer(silent);
    Open(TPlayItemType::Weather, 240, 200);
    Play(AddWeather(peer.BaseUrl()));
    ASSERT_TRUE(WaitUntil([&] { return peer.RequestCount() == 1; }));
    QElapsedTimer elapsed;
    elapsed.start();
    Player->Stop();
    // Real time again: two seconds leave no room for waiting out the ten second time-out.
    EXPECT_LT(elapsed.elapsed(), 2000);
    EXPECT_FALSE(Weather().Querying());
    // A new Play while the peer is still silent starts anew and stops as quickly.
    Play(AddWeather(peer.BaseUrl()));
    ASSERT_TRUE(WaitUntil([&] { return Weather().Querying(); }));
    elapsed.restart();
    // Play on a running query has to end that query first, so it is held to the same limit as
    // Stop.
    Play(AddWeather(peer.BaseUrl()));
    EXPECT_LT(elapsed.elapsed(), 2000);
    EXPECT_FALSE(Weather().Valid());
}

}  // namespace
}  // namespace previewtest
