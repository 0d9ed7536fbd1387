/*
 * Exercises periods through their setters, XML form, copying and time checks. Dates and times are
 * doubles counted in days: 0.375 is 9:00, and 45000.5 is noon on day 45000. Setters and XML
 * loading report through OnChange and then OnModified, which an EventLog records in order, while
 * Assign copies silently. The closing table passes a fixed moment to IsOver and IsAhead, so its
 * results do not depend on the real clock.
 */
#include "model/period_item.h"
#include "model/play_period_item.h"
#include "model/spot_period_item.h"

#include "core/date_time_text.h"
#include "event_log.h"
#include "model/model_errors.h"
#include "tree_builder.h"

#include <QDomDocument>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace model;
using modeltest::EventLog;
using modeltest::Events;

TEST(PeriodItem, NewPeriodIsForeverEveryDayAllDayOnToday)
{
    // The time of day is cut off because a new period starts and stops on a whole day number.
    const double today = std::trunc(core::NowDays());
    TSpotPeriodItem period;
    EXPECT_EQ(period.DateType(), 0);
    EXPECT_EQ(period.DateFilterType(), 0);
    EXPECT_EQ(period.TimeType(), 0);
    EXPECT_EQ(period.StartDate(), today);
    EXPECT_EQ(period.StopDate(), today);
    EXPECT_EQ(period.StartTime(), 0);
    EXPECT_EQ(period.StopTime(), 0);
    EXPECT_TRUE(period.DateFilterWeek().isEmpty());
}

TEST(PeriodItem, SetterFiresChangeThenModifiedOnlyOnChange)
{
    TPeriodItem period;
    EventLog log;
    log.Hook(period.OnChange, "OnChange");
    log.Hook(period.OnModified, "OnModified");
    // Zero and the empty text are what a new period already holds, so both calls must stay silent.
    // The repeated "1,2" below is silent too, which leaves two pairs of events.
    period.SetStartTime(0);
    period.SetDateFilterWeek("");
    EXPECT_EQ(log.entries, Events{});
    period.SetStartTime(0.5);
    period.SetDateFilterWeek("1,2");
    period.SetDateFilterWeek("1,2");
    EXPECT_EQ(log.entries, (Events{"OnChange", "OnModified", "OnChange", "OnModified"}));
}

TEST(PeriodItem, XmlHasTheNineElementsWithDayCountNumbers)
{
    TPlayPeriodItem period;
    period.SetDateType(1);
    period.SetStartDate(45000);
    period.SetStopDate(45001);
    period.SetDateFilterType(2);
    period.SetDateFilterMonth("1,15");
    period.SetTimeType(1);
    period.SetStartTime(0.375);
    // 10.0 / 24 has no exact binary form and is written with 15 significant digits, as
    // 0.416666666666667. The unset weekday text still gives an empty element.
    period.SetStopTime(10.0 / 24);
    EXPECT_EQ(modeltest::XmlOf(period, "playperiod"),
              QString("<playperiod><datetype>1</datetype><startdate>45000</startdate><stopdate>45001</stopdate>"
              "<datefiltertype>2</datefiltertype><datefilterweek/><datefiltermonth>1,15</datefiltermonth>"
              "<timetype>1</timetype><starttime>0.375</starttime><stoptime>0.416666666666667</stoptime>"
              "</playperiod>"));
}

TEST(PeriodItem, XmlRoundTripGivesAnEqualPlayPeriod)
{
    TPlayPeriodItem period;
    period.SetDateType(1);
    period.SetStartDate(45000);
    period.SetStopDate(45031);
    period.SetDateFilterType(1);
    period.SetDateFilterWeek("1,2,7");
    period.SetTimeType(1);
    // 0.375 and 0.75 are exact in binary, so they survive the trip through text and SameAs can
    // compare them for equality.
    period.SetStartTime(0.375);
    period.SetStopTime(0.75);

    QDomDocument doc;
    TPlayPeriodItem back;
    back.LoadFromXml(modeltest::ParseRoot(doc, modeltest::XmlOf(period, "playperiod")));
    EXPECT_TRUE(back.SameAs(period));

    // 10:00 has no short binary fraction: it returns within 15 significant digits.
    period.SetStopTime(10.0 / 24);
    TPlayPeriodItem ten;
    ten.LoadFromXml(modeltest::ParseRoot(doc, modeltest::XmlOf(period, "playperiod")));
    EXPECT_NEAR(ten.StopTime(), 10.0 / 24, 1e-15);
}

TEST(PeriodItem, SameAsComparesWeekdayTextsAsTheyStand)
{
    TPlayPeriodItem a;
    TPlayPeriodItem b;
    // Each new period takes the current day as its dates. Copying them keeps the comparison valid
    // even if the day changes between the two constructions.
    b.SetStartDate(a.StartDate());
    b.SetStopDate(a.StopDate());
    EXPECT_TRUE(a.SameAs(b));
    // Both texts name the same days, but the order differs, and that is enough to make the periods
    // unequal.
    a.SetDateFilterWeek("1,2");
    b.SetDateFilterWeek("2,1");
    EXPECT_FALSE(a.SameAs(b));
}

TEST(PeriodItem, AssignCopiesTheValuesWithoutEvents)
{
    TPeriodItem source;
    source.SetDateType(1);
    source.SetStopTime(0.25);
    TPeriodItem copy;
    EventLog log;
    log.Hook(copy.OnChange, "OnChange");
    log.Hook(copy.OnModified, "OnModified");
    copy.Assign(source);
    EXPECT_EQ(copy.DateType(), 1);
    EXPECT_EQ(copy.StopTime(), 0.25);
    EXPECT_EQ(log.entries, Events{});
}

TEST(PeriodItem, XmlWithOnlyTimeTypeChangesItAloneAndFiresOnce)
{
    TPeriodItem period;
    period.SetStartTime(0.1);
    EventLog log;
    log.Hook(period.OnChange, "OnChange");
    log.Hook(period.OnModified, "OnModified");
    QDomDocument doc;
    // Elements absent from the XML leave their fields alone, so the start time stays 0.1. The
    // whole load reports one pair of events.
    period.LoadFromXml(modeltest::ParseRoot(doc, "<period><timetype>1</timetype></period>"));
    EXPECT_EQ(period.TimeType(), 1);
    EXPECT_EQ(period.StartTime(), 0.1);
    EXPECT_EQ(period.DateType(), 0);
    EXPECT_EQ(log.entries, (Events{"OnChange", "OnModified"}));
}

TEST(PeriodItem, NonNumericXmlRaisesAndKeepsWhatWasReadBefore)
{
    TPeriodItem period;
    EventLog log;
    log.Hook(period.OnChange, "OnChange");
    QDomDocument doc;
    // Elements before the bad one are kept and later ones are not reached: the date type becomes 1
    // and the time type stays 0. The exception also leaves before the events fire, so listeners
    // hear nothing of the partial change.
    const QDomElement root = modeltest::ParseRoot(
        doc, "<period><datetype>1</datetype><startdate>soon</startdate><timetype>1</timetype></period>");
    try {
        period.LoadFromXml(root);
        FAIL() << "no conversion error";
    } catch (const EConvertError &e) {
        EXPECT_STREQ(e.what(), "'soon' is not a valid floating point value");
    }
    EXPECT_EQ(period.DateType(), 1);
    EXPECT_EQ(period.TimeType(), 0);
    EXPECT_EQ(log.entries, Events{});
}

// One period with the expected answers; name becomes the test's suffix, so it must be unique and
// made of letters, digits or underscores.
struct StateCase {
    const char *name;
    int dateType;
    double startDate, stopDate;
    int timeType;
    double startTime, stopTime;
    bool over, ahead;
};

class PeriodState : public ::testing::TestWithParam<StateCase> {};

// "now" is day 45000 at 12:00.
TEST_P(PeriodState, OverAndAheadAsTheDatesAndTimesSay)
{
    const StateCase &c = GetParam();
    TSpotPeriodItem period;
    period.SetDateType(static_cast<std::uint8_t>(c.dateType));
    period.SetStartDate(c.startDate);
    period.SetStopDate(c.stopDate);
    period.SetTimeType(static_cast<std::uint8_t>(c.timeType));
    period.SetStartTime(c.startTime);
    period.SetStopTime(c.stopTime);
    EXPECT_EQ(period.IsOver(45000.5), c.over);
    EXPECT_EQ(period.IsAhead(45000.5), c.ahead);
}

// Dates count only with date type 1: Forever has past dates and is not over. A stop time counts
// only with time type 1: EndsTodayAllDay has stop time 0 and lasts through the day, while
// EndedTodayAtTen stops at about 45000.417, before 45000.5. StartsTodayAtFourteen has a start date
// of 45000.3, already past by itself, yet the 14:00 start time keeps it ahead.
INSTANTIATE_TEST_SUITE_P(
    Cases, PeriodState,
    ::testing::Values(StateCase{"Forever", 0, 44000, 44001, 0, 0, 0, false, false},
                      StateCase{"YesterdayToTomorrow", 1, 44999, 45001, 0, 0, 0, false, false},
                      StateCase{"EndedYesterday", 1, 44990, 44999, 0, 0, 0, true, false},
                      StateCase{"EndsTodayAllDay", 1, 44990, 45000, 0, 0, 0, false, false},
                      StateCase{"EndedTodayAtTen", 1, 44990, 45000, 1, 0, 10.0 / 24, true, false},
                      StateCase{"EndsTodayAtFourteen", 1, 44990, 45000, 1, 0, 14.0 / 24, false, false},
                      StateCase{"StartsTomorrow", 1, 45001, 45002, 0, 0, 0, false, true},
                      StateCase{"StartsTodayAtFourteen", 1, 45000.3, 45002, 1, 14.0 / 24, 0, false, true},
                      StateCase{"StartedTodayAtTen", 1, 45000, 45002, 1, 10.0 / 24, 0, false, false}),
    [](const ::testing::TestParamInfo<StateCase> &info) { return std::string(info.param.name); });

}  // namespace
