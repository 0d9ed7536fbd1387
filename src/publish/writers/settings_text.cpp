#include "publish/writers/settings_text.h"

#include <algorithm>
#include <limits>

namespace publish {

namespace {

// Lines split at CR LF, a lone CR or a lone LF, as the INI text splits them.
int LineCount(const QString &text)
{
    qsizetype lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool lineFeed = text[i] == QLatin1Char('\n');
        const bool loneReturn =
            text[i] == QLatin1Char('\r') && (i + 1 == text.size() || text[i + 1] != QLatin1Char('\n'));
        if (lineFeed || loneReturn)
            ++lines;
    }
    return int(std::min<qsizetype>(lines, std::numeric_limits<int>::max()));
}

}  // namespace

TSettingsText::TSettingsText(const QString &Text) : lineCount_(LineCount(Text))
{
    ini_.SetText(Text);
}

int TSettingsText::EntriesToVisit(int Count) const
{
    return std::clamp(Count, 0, lineCount_);
}

}  // namespace publish
