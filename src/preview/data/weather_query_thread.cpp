/*
 * Polls a URL in a loop on its own thread and turns each reply into a report. The loop in run
 * parses into a copy, queues good reports to the context object's thread and pauses between
 * rounds; failures are logged and bring an earlier retry. ParseReply runs on the worker, while
 * Translate is left to the receiver, which holds the report shown before.
 */
#include "preview/data/weather_query_thread.h"

#include <QDomDocument>

#include "core/log_manager.h"
#include "platform/http_client.h"
#include "platform/translator.h"
#include "platform/xml_content.h"
#include "preview/data/http_get_thread.h"

namespace preview {

namespace {

class EWeatherReplyError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace

TWeatherQueryThread::TWeatherQueryThread(const QByteArray &Url, TGeneration Generation, QObject *Context,
                                         TQueryDoneEvent OnQueryDone)
    : Url_(Url), Generation_(Generation), Context_(Context), OnQueryDone_(std::move(OnQueryDone))
{
}

TWeatherQueryThread::~TWeatherQueryThread() { Stop(); }

void TWeatherQueryThread::Stop()
{
    // The two signals cover different states: the flag ends a running request and the loop, the
    // stop request ends the pause. Without the second, wait() could block for the rest of a 300 s
    // pause.
    StopFlag_ = true;
    StopWait_.Request();
    wait();
}

void TWeatherQueryThread::ParseReply(const QByteArray &Reply, TWeatherInfo &Info)
{
    try {
        QDomDocument document;
        QString error;
        if (!platform::SetXmlContent(document, Reply, &error, nullptr, nullptr))
            throw EWeatherReplyError(error);
        const QDomElement root = document.documentElement();
        if (root.isNull())
            throw EWeatherReplyError("Weather node does not exist.");
        Info.CityName = root.attribute("city");
        const QDomElement condition = root.firstChildElement("condition");
        if (condition.isNull())
            throw EWeatherReplyError("condition node does not exist.");
        const QString value = condition.attribute("condition");
        // Reset first, so a value that matches no table entry ends as unknown instead of keeping
        // the index the caller passed in.
        Info.Condition = kUnknownCondition;
        for (std::size_t i = 0; i < kWeatherConditions.size(); ++i)
            if (value == QLatin1String(kWeatherConditions[i].Attribute))
                Info.Condition = int(i);
        Info.TemperatureC = condition.attribute("temperature_c");
        Info.TemperatureLowC = condition.attribute("temperature_low_c");
        Info.TemperatureHighC = condition.attribute("temperature_high_c");
        Info.TemperatureApparentC = condition.attribute("temperature_apparent_c");
        Info.TemperatureF = condition.attribute("temperature_f");
        Info.TemperatureLowF = condition.attribute("temperature_low_f");
        Info.TemperatureHighF = condition.attribute("temperature_high_f");
        Info.TemperatureApparentF = condition.attribute("temperature_apparent_f");
        Info.Humidity = condition.attribute("humidity");
        Info.RainSince9am = condition.attribute("rain_since_9am");
        Info.WindSpeed = condition.attribute("wind_speed");
        Info.WindDirection = condition.attribute("wind_direction");
    } catch (const platform::Exception &e) {
        // Errors thrown above land here as well, so a parse failure carries the start of the reply
        // into the log.
        throw EWeatherReplyError(
            QStringLiteral("%1. %2.").arg(e.Message(), QString::fromUtf8(Reply).left(QuotedReply)));
    }
}

TWeatherInfo TWeatherQueryThread::Translate(const TWeatherInfo &Parsed, const TWeatherInfo &Previous)
{
    const platform::TTranslator translator(QStringLiteral("TWeatherQueryThread"));
    TWeatherInfo info = Parsed;
    // An unknown condition has no key to look up, and its index -1 must not reach the table access
    // below.
    if (info.Condition == kUnknownCondition) {
        info.ConditionText = Previous.ConditionText;
        info.ConditionTextEn = Previous.ConditionTextEn;
        info.ConditionTextZhCN = Previous.ConditionTextZhCN;
    } else {
        const TWeatherCondition &c = kWeatherConditions[std::size_t(info.Condition)];
        const QString key = QString::fromLatin1(c.Key);
        const QString english = QString::fromLatin1(c.English);
        // For "mostly_sunny" the keys are MostlySunny, MostlySunny:en and MostlySunny:zh_CN, each
        // with "Mostly Sunny" as the default.
        info.ConditionText = translator.Lookup(key, english);
        info.ConditionTextEn = translator.Lookup(key + ":en", english);
        info.ConditionTextZhCN = translator.Lookup(key + ":zh_CN", english);
    }
    info.WindDirection = translator.Lookup(Parsed.WindDirection, Parsed.WindDirection);
    return info;
}

void TWeatherQueryThread::run()
{
    platform::THttpClient client;
    THttpGetThread::PrepareClient(client, StopFlag_);
    TWeatherInfo info;
    while (!StopFlag_) {
        int wait = GoodWait;
        try {
            // Parsing works on a copy because ParseReply fills fields before it can fail: CityName
            // is already set when a missing condition node is found. info changes only after a
            // full parse.
            TWeatherInfo parsed = info;
            ParseReply(client.Get(Url_), parsed);
            info = parsed;
            // The lambda holds copies, so the worker can go on to the next report or end before
            // the call runs.
            QMetaObject::invokeMethod(
                Context_,
                [done = OnQueryDone_, generation = Generation_, info] { done(generation, true, info); },
                Qt::QueuedConnection);
        } catch (const platform::Exception &e) {
            // A stop aborts the request with an exception too; that is not a failure to log.
            if (StopFlag_)
                break;
            if (core::LogManager)
                core::LogManager->WriteLog(QStringLiteral("TWeatherQueryThread:") + e.Message());
            wait = FailedWait;
        }
        // A stop during the pause ends the loop at once, without another request.
        if (core::Clock().WaitFor(wait, StopWait_))
            break;
    }
}

}  // namespace preview

