#include "terminal_monitor.h"

#include "core/clock.h"
#include "device_picture_table.h"
#include "monitor_settings.h"
#include "publish/web/web_server_client.h"
#include "publish/web/web_server_error.h"
#include "status_text.h"

namespace monitor {

namespace {

QString StateKey(const QString &terminalId) { return terminalId.toLower(); }

// A temperature above 40 raises an alarm; a text that is no number raises none.
bool TooHot(const QString &temperature)
{
    bool ok = false;
    const double value = temperature.trimmed().toDouble(&ok);
    return ok && value > 40;
}

// The terminal's id, MAC, names and device picture.
void TakeIdentity(TTerminalItem &to, const TTerminalItem &from)
{
    to.TerminalId = from.TerminalId;
    to.Mac = from.Mac;
    to.TerminalName = from.TerminalName;
    to.RegionName = from.RegionName;
    to.CityName = from.CityName;
    to.ImageIndex = from.ImageIndex;
}

publish::TWebServerClient Client(const TSettings &settings, const platform::TTransferTimeLimit &timeLimit)
{
    publish::TWebServerClient client(settings.Account());
    client.TimeLimit = timeLimit;
    return client;
}

}  // namespace

TTerminalMonitor::TTerminalMonitor(const TSettings &settings) : settings_(settings) {}

void TTerminalMonitor::RequestTerminalList()
{
    terminalIds_.clear();
    terminals_.clear();
    terminalStates_.clear();
    try {
        ParseTerminalList(Client(settings_, TimeLimit).GetTerminalList());
    } catch (const publish::EWebServerError &) {
        // An unreachable server or a refused account shows as an empty list.
    } catch (const std::exception &) {
        ResetStates();
    }
}

void TTerminalMonitor::RequestTerminalStatus()
{
    try {
        ParseTerminalStatus(Client(settings_, TimeLimit).GetTerminalStatus(terminalIds_.join(',')));
    } catch (const publish::EWebServerError &) {
        // The states keep their last values.
    } catch (const std::exception &) {
        ResetStates();
    }
}

void TTerminalMonitor::ParseTerminalList(const QList<publish::TWebCity> &cities)
{
    for (const publish::TWebCity &city : cities)
        for (const publish::TWebRegion &region : city.Regions)
            for (const publish::TWebTerminal &terminal : region.Terminals) {
                TTerminalItem record;
                record.TerminalId = QString::number(terminal.TerminalId);
                record.Mac = terminal.Mac;
                record.TerminalName = terminal.TerminalName;
                record.RegionName = region.Name;
                record.CityName = city.Name;
                record.ImageIndex = DeviceImageIndex(terminal.DeviceType, terminal.PlatformType);
                terminalIds_ << record.TerminalId;
                terminalStates_.push_back(EnsureState(record.TerminalId, record));
                terminals_.push_back(std::move(record));
            }
}

void TTerminalMonitor::ParseTerminalStatus(const QList<publish::TWebTerminalStatus> &statuses)
{
    // The server answers in the order of the ids asked for: the next listed
    // id that matches exactly names the state without a lookup.
    qsizetype next = 0;
    for (const publish::TWebTerminalStatus &status : statuses) {
        TTerminalItem *state = nullptr;
        if (next < terminalIds_.size() && terminalIds_[next] == status.Id)
            state = terminalStates_[size_t(next++)];
        else
            state = State(status.Id);
        if (!state)
            continue;
        const QString onlineText = OnlineText(status.Status);
        TStatusReadings readings = ParseStatusText(status.StatusText);

        TTerminalItem alarm;
        bool raised = false;
        const auto test = [&](bool fired, QString &field, const QString &value) {
            if (fired) {
                field = value;
                raised = true;
            }
        };
        test(state->OnlineText == QLatin1String("Online") && onlineText == QLatin1String("Offline"), alarm.OnlineText,
             QStringLiteral("Offline"));
        const auto opened = [](const QString &was, const QString &now) {
            return was == QLatin1String("CLOSED") && now == QLatin1String("OPEN");
        };
        test(opened(state->Door1, readings.Door1), alarm.Door1, QStringLiteral("OPEN"));
        test(opened(state->Door2, readings.Door2), alarm.Door2, QStringLiteral("OPEN"));
        test(opened(state->Door3, readings.Door3), alarm.Door3, QStringLiteral("OPEN"));
        const auto failed = [](const QString &was, const QString &now) {
            return was == QLatin1String("ON") && now == QLatin1String("OFF");
        };
        test(failed(state->Power1, readings.Power1), alarm.Power1, QStringLiteral("OFF"));
        test(failed(state->Power2, readings.Power2), alarm.Power2, QStringLiteral("OFF"));
        test(TooHot(readings.Temperature1), alarm.Temperature1, readings.Temperature1);
        test(TooHot(readings.Temperature2), alarm.Temperature2, readings.Temperature2);
        if (raised) {
            alarm.TerminalId = status.Id;
            alarm.TerminalName = state->TerminalName;
            alarm.RegionName = state->RegionName;
            alarm.CityName = state->CityName;
            alarm.ImageIndex = state->ImageIndex;
            alarm.AlarmTime = core::Clock().Now();
            alarm.AlarmRead = 0;
            alarms_.push_back(std::make_shared<TTerminalItem>(alarm));
        }

        state->TerminalId = status.Id;
        state->OnlineText = onlineText;
        state->CurrentContent = status.CurrentContent;
        static_cast<TStatusReadings &>(*state) = std::move(readings);
    }
}

QString TTerminalMonitor::OnlineText(const QString &status)
{
    if (status == QLatin1String("ONLINE"))
        return QStringLiteral("Online");
    if (status == QLatin1String("OFFLINE"))
        return QStringLiteral("Offline");
    return QStringLiteral("-");
}

QString TTerminalMonitor::AlarmText(const TTerminalItem &alarm)
{
    QStringList parts;
    if (!alarm.OnlineText.isEmpty())
        parts << QStringLiteral("Status: Offline");
    const std::pair<const QString *, const char *> flags[] = {
        {&alarm.Door1, "Door1: OPEN"},   {&alarm.Door2, "Door2: OPEN"},   {&alarm.Door3, "Door3: OPEN"},
        {&alarm.Power1, "Power1: OFF"}, {&alarm.Power2, "Power2: OFF"},
    };
    for (const auto &[field, text] : flags)
        if (!field->isEmpty())
            parts << QString::fromLatin1(text);
    if (!alarm.Temperature1.isEmpty())
        parts << QStringLiteral("Temperature: ") + alarm.Temperature1;
    if (!alarm.Temperature2.isEmpty())
        parts << QStringLiteral("Temperature2: ") + alarm.Temperature2;
    return parts.join(QStringLiteral(" ; "));
}

TTerminalItem *TTerminalMonitor::EnsureState(const QString &terminalId, const TTerminalItem &record)
{
    std::unique_ptr<TTerminalItem> &state = states_[StateKey(terminalId)];
    if (!state)
        state = std::make_unique<TTerminalItem>();
    TakeIdentity(*state, record);
    return state.get();
}

void TTerminalMonitor::ResetStates()
{
    for (TTerminalItem *state : terminalStates_) {
        TTerminalItem reset;
        TakeIdentity(reset, *state);
        reset.OnlineText = QStringLiteral("-");
        reset.ImageIndex = -1;
        *state = reset;
    }
}

void TTerminalMonitor::TrimAlarms()
{
    while (alarms_.size() > static_cast<size_t>(MaxAlarms))
        alarms_.pop_front();
}

bool TTerminalMonitor::HasUnreadAlarm() const
{
    for (const auto &alarm : alarms_)
        if (alarm->AlarmRead == 0)
            return true;
    return false;
}

TTerminalItem *TTerminalMonitor::State(const QString &terminalId) const
{
    const auto found = states_.find(StateKey(terminalId));
    return found == states_.end() ? nullptr : found->second.get();
}

const TTerminalItem *TTerminalMonitor::NewestAlarm(const QString &terminalId) const
{
    for (auto it = alarms_.rbegin(); it != alarms_.rend(); ++it)
        if ((*it)->TerminalId == terminalId)
            return it->get();
    return nullptr;
}

}  // namespace monitor
