/*
 * Fills the reading conventions from the C library's locale data. ReadUserLocale starts from the
 * struct's defaults and overrides what the locale states in a usable form, while the two Apply
 * helpers pick order and separators out of strftime patterns. FromUserLocale keeps the last result
 * per thread, keyed by the text that LocaleEnvironment builds.
 */
#include "storage/filter_format_settings.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>

namespace storage {
namespace {

// Reads the date order and separator from a strftime date format such as
// "%m/%d/%y", "%d.%m.%Y" or "%Y-%m-%d".
void ApplyDateFormat(const char *format, TFilterFormatSettings &settings)
{
    // For "%d.%m.%Y" order grows to "DMY", and the separator is the first non-blank plain
    // character after a known field, here ".".
    std::string order;
    char separator = 0;
    for (const char *p = format; *p; ++p) {
        if (*p == '%' && p[1]) {
            ++p;
            const char c = *p;
            if (c == 'd' || c == 'e')
                order += 'D';
            else if (c == 'm')
                order += 'M';
            else if (c == 'y' || c == 'Y')
                order += 'Y';
        } else if (!separator && !order.empty() && *p != ' ') {
            separator = *p;
        }
    }
    // rfind at position 0 is a prefix test. Any other order, an empty one included, keeps the
    // default month-day-year.
    if (order.rfind("DM", 0) == 0)
        settings.DateOrder = TFilterFormatSettings::doDMY;
    else if (order.rfind("Y", 0) == 0)
        settings.DateOrder = TFilterFormatSettings::doYMD;
    if (separator)
        settings.DateSeparator = separator;
}

void ApplyTimeFormat(const char *format, TFilterFormatSettings &settings)
{
    // A pattern without plain characters, such as "%T", leaves the separator as it was.
    for (const char *p = format; *p; ++p) {
        if (*p == '%' && p[1]) {
            ++p;
        } else if (*p != ' ') {
            settings.TimeSeparator = *p;
            return;
        }
    }
}

// The variables that pick the locale's numeric and time conventions and
// where its files lie.
std::string LocaleEnvironment()
{
    // The line break after each value keeps the same text under different variables apart.
    std::string key;
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LANG", "LOCPATH"}) {
        const char *value = std::getenv(variable);
        key += value ? value : "";
        key += '\n';
    }
    return key;
}

TFilterFormatSettings ReadUserLocale()
{
    TFilterFormatSettings settings;
    // The empty name asks for the environment's locale; if it cannot be loaded, the defaults
    // stand.
    locale_t user = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", nullptr);
    if (!user)
        return settings;
    const char *radix = nl_langinfo_l(RADIXCHAR, user);
    if (radix && std::strlen(radix) == 1)
        settings.DecimalSeparator = radix[0];
    if (const char *dateFormat = nl_langinfo_l(D_FMT, user))
        ApplyDateFormat(dateFormat, settings);
    if (const char *timeFormat = nl_langinfo_l(T_FMT, user))
        ApplyTimeFormat(timeFormat, settings);
    const char *am = nl_langinfo_l(AM_STR, user);
    const char *pm = nl_langinfo_l(PM_STR, user);
    if (am && *am)
        settings.TimeAMString = am;
    if (pm && *pm)
        settings.TimePMString = pm;
    // The strings from nl_langinfo_l belong to user, so they are copied into settings before it is
    // freed.
    freelocale(user);
    return settings;
}

}  // namespace

TFilterFormatSettings TFilterFormatSettings::FromUserLocale()
{
    // Every table component asks; the locale's files are read again only
    // when the environment names another locale.
    thread_local std::string environment;
    thread_local TFilterFormatSettings settings;
    thread_local bool read = false;
    std::string now = LocaleEnvironment();
    if (!read || now != environment) {
        settings = ReadUserLocale();
        environment = std::move(now);
        read = true;
    }
    return settings;
}

}  // namespace storage
