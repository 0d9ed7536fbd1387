/*
 * Turns poll results into a lasting state per terminal and a queue of alarms. Apply takes the
 * terminal list first, which lines up terminalIds_ and terminalStates_ with terminals_, and then
 * the statuses, which are matched against those. Each status is compared with the state before it
 * to raise alarms, and only then replaces it. States live in states_ under a lower-case id, and
 * the lined-up pointers refer to them. Alarms are added at the back, so the front is the oldest,
 * an order that trimming and the search for the newest rely on.
 */
#include "terminal_monitor.h"

#include "core/clock.h"

namespace monitor {

namespace {

// EnsureState and State both go through this key, so ids that differ only in case share one state.
QString StateKey(const QString &terminalId) { return terminalId.toLower(); }

// A temperature above 40 raises an alarm; a text that is no number raises none.
bool TooHot(const QString &temperature)
{
    // Most readings are a few plain digits: read those without the general
    // number parser, which the interface thread would pay for every terminal.
    if (temperature.size() > 0 && temperature.size() <= 9) {
        // Nine digits at most, so the value stays below 1,000,000,000 and cannot overflow an int.
        int value = 0;
        qsizetype digits = 0;
        for (; digits < temperature.size(); ++digits) {
            const char16_t c = temperature[digits].unicode();
            if (c < u'0' || c > u'9')
                break;
            value = value * 10 + (c - u'0');
        }
        // "41" is answered here as too hot and "40" as not. "40.5" stops at the point with 2 of 4
        // characters read and goes on to the general parser.
        if (digits == temperature.size())
            return value > 40;
    }
    bool ok = false;
    const double value = temperature.trimmed().toDouble(&ok);
    return ok && value > 40;
}

// The terminal's id, MAC, names and device picture. A text that stays the
// same keeps its copy, so the state frees nothing.
void TakeIdentity(TTerminalItem &to, const TTerminalItem &from)
{
    for (QString TTerminalItem::*field : {&TTerminalItem::TerminalId, &TTerminalItem::Mac, &TTerminalItem::TerminalName,
                                          &TTerminalItem::RegionName, &TTerminalItem::CityName})
        if (to.*field != from.*field)
            to.*field = from.*field;
    to.ImageIndex = from.ImageIndex;
}

}  // namespace

void TTerminalMonitor::Apply(TPollResult &result)
{
    // A list that failed lists no terminal, so it has no state to reset.
    if (result.ListStep != TPollStep::Read)
        result.Terminals.clear();
    // Must come before the statuses, which are matched against the ids and states it sets up. Both
    // steps swap their data out of result, so the caller gets it back with other contents.
    TakeTerminalList(result.Terminals);
    if (result.StatusStep == TPollStep::Read)
        TakeTerminalStatus(result.Statuses);
    else if (result.StatusStep == TPollStep::Failed)
        ResetStates();
}

void TTerminalMonitor::TakeTerminalList(std::vector<TTerminalItem> &terminals)
{
    terminals_.swap(terminals);
    // Lists mostly repeat: a terminal at the place it had in the last list
    // finds its state there, without a lookup.
    std::vector<TTerminalItem> &previous = terminals;
    // After the swap, terminals holds the last list, and these are its states at the same indexes.
    // The pointers stay good because states_ owns each state through its own unique_ptr.
    std::vector<TTerminalItem *> previousStates;
    previousStates.swap(terminalStates_);
    terminalIds_.clear();
    terminalIds_.reserve(qsizetype(terminals_.size()));
    terminalStates_.reserve(terminals_.size());
    for (size_t i = 0; i < terminals_.size(); ++i) {
        const TTerminalItem &record = terminals_[i];
        terminalIds_ << record.TerminalId;
        if (i < previous.size() && previous[i].TerminalId == record.TerminalId) {
            TakeIdentity(*previousStates[i], record);
            terminalStates_.push_back(previousStates[i]);
        } else {
            terminalStates_.push_back(EnsureState(record.TerminalId, record));
        }
    }
}

void TTerminalMonitor::TakeTerminalStatus(std::vector<TTerminalStatus> &statuses)
{
    // The server answers in the order of the ids asked for: the next listed
    // id that matches exactly names the state without a lookup.
    qsizetype next = 0;
    for (TTerminalStatus &status : statuses) {
        TTerminalItem *state = nullptr;
        // next moves on only at a match. With ids A, B, C and answers A, C, the C does not match B
        // and is looked up by State, while next stays at B. An id without a state is skipped, not
        // added.
        if (next < terminalIds_.size() && terminalIds_[next] == status.Id)
            state = terminalStates_[size_t(next++)];
        else
            state = State(status.Id);
        if (!state)
            continue;
        TStatusReadings &readings = status;

        TTerminalItem alarm;
        bool raised = false;
        // A filled field marks what raised the alarm, and AlarmText later prints just the filled
        // ones.
        const auto test = [&](bool fired, QString &field, const QString &value) {
            if (fired) {
                field = value;
                raised = true;
            }
        };
        // The new value first: most differ from the alarm's in length alone,
        // which is known without reading the text.
        test(status.OnlineText == QLatin1String("Offline") && state->OnlineText == QLatin1String("Online"),
             alarm.OnlineText, QStringLiteral("Offline"));
        // Only the step from CLOSED to OPEN counts. A door first seen open, or seen open after
        // ResetStates has emptied the state, raises nothing; the power test works the same way
        // with ON and OFF.
        const auto opened = [](const QString &was, const QString &now) {
            return now == QLatin1String("OPEN") && was == QLatin1String("CLOSED");
        };
        test(opened(state->Door1, readings.Door1), alarm.Door1, QStringLiteral("OPEN"));
        test(opened(state->Door2, readings.Door2), alarm.Door2, QStringLiteral("OPEN"));
        test(opened(state->Door3, readings.Door3), alarm.Door3, QStringLiteral("OPEN"));
        const auto failed = [](const QString &was, const QString &now) {
            return now == QLatin1String("OFF") && was == QLatin1String("ON");
        };
        test(failed(state->Power1, readings.Power1), alarm.Power1, QStringLiteral("OFF"));
        test(failed(state->Power2, readings.Power2), alarm.Power2, QStringLiteral("OFF"));
        // Unlike the tests above, this looks at the new value alone, so each status above the
        // limit raises an alarm again.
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
            alarms_.push_back(std::make_shared<TTerminalItem>(std::move(alarm)));
        }

        // Comes after the tests and the alarm, which still need the old state and status.Id.
        // Swapping hands the strings over without copying them.
        state->TerminalId.swap(status.Id);
        state->OnlineText.swap(status.OnlineText);
        state->CurrentContent.swap(status.CurrentContent);
        std::swap(static_cast<TStatusReadings &>(*state), readings);
    }
}

// Gives the very texts TakeTerminalStatus compares. Anything but the two exact upper-case words
// becomes "-", and going from "-" to "Offline" raises no alarm.
QString TTerminalMonitor::OnlineText(QAnyStringView status)
{
    if (status == QLatin1StringView("ONLINE"))
        return QStringLiteral("Online");
    if (status == QLatin1StringView("OFFLINE"))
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
    // operator[] adds an empty pointer for a new key, filled just below. A known terminal keeps
    // its readings, so one that returns to the list is compared with what was last known of it.
    std::unique_ptr<TTerminalItem> &state = states_[StateKey(terminalId)];
    if (!state)
        state = std::make_unique<TTerminalItem>();
    TakeIdentity(*state, record);
    return state.get();
}

void TTerminalMonitor::ResetStates()
{
    // Covers just the terminals now listed. Each state is overwritten in place, so the pointers to
    // it stay valid, and loses its content and readings but keeps its id, MAC and names.
    for (TTerminalItem *state : terminalStates_) {
        TTerminalItem reset;
        TakeIdentity(reset, *state);
        reset.OnlineText = QStringLiteral("-");
        // Set after TakeIdentity, which would otherwise bring the old picture back; the next
        // terminal list supplies it again.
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
    // find, not operator[], so asking for an unknown id gives null and adds no entry.
    const auto found = states_.find(StateKey(terminalId));
    return found == states_.end() ? nullptr : found->second.get();
}

const TTerminalItem *TTerminalMonitor::NewestAlarm(const QString &terminalId) const
{
    // Walks from the newest end and compares ids exactly, case included, unlike State. The alarm
    // stays owned by alarms_, so the pointer should not be kept past a trim.
    for (auto it = alarms_.rbegin(); it != alarms_.rend(); ++it)
        if ((*it)->TerminalId == terminalId)
            return it->get();
    return nullptr;
}

}  // namespace monitor
