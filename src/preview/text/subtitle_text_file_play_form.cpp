/*
 * Prepares an item's text for the moving-text base, either as one scrolling line or as a list of
 * words shown one after another. Setup reads the text through TTextSource and lets the move mode
 * choose the form, with SubtitleStep giving the speed and SplitWords the words. Timing and drawing
 * stay with the base.
 */
#include "preview/text/subtitle_text_file_play_form.h"

#include <cmath>

#include "core/date_time_text.h"
#include "model/play_item.h"
#include "preview/text/text_source.h"

namespace preview {

namespace {

bool IsSeparator(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }

double SubtitleStep(int speed, int zoom, double divisor)
{
    double step = speed * std::sqrt(double(speed)) * zoom / divisor;
    if (step < 0.001)
        step = 0.001;
    // Speed 100 at zoom 100 and divisor 12000 gives 8.33, played as 8; speed 10 gives 0.264, which
    // rounds to 0 and is therefore kept as a fraction.
    const qint64 whole = core::RoundHalfEven(step);
    return whole > 0 ? double(whole) : step;
}

}  // namespace

TSubtitleTextFilePlayForm::TSubtitleTextFilePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TMovingTextPlayForm(Context, Mute, ZoomPercent, QStringLiteral("Subtitle Text File..."))
{
}

TSubtitleTextFilePlayForm::~TSubtitleTextFilePlayForm() = default;

QStringList TSubtitleTextFilePlayForm::SplitWords(const QString &Text)
{
    QStringList words;
    const qsizetype n = Text.indexOf(QChar(0)) >= 0 ? Text.indexOf(QChar(0)) : Text.size();
    qsizetype i = 0;
    for (;;) {
        while (i < n && IsSeparator(Text[i]))
            ++i;
        if (i >= n)
            break;
        QString word;
        // A quote is special only where a word starts: ab"c d" splits into ab"c and d", while "a"b
        // gives a and then b although no separator stands between them.
        if (Text[i] == u'"') {
            for (++i; i < n; ++i) {
                if (Text[i] != u'"') {
                    word.append(Text[i]);
                } else if (i + 1 < n && Text[i + 1] == u'"') {
                    word.append(u'"');
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        } else {
            const qsizetype start = i;
            while (i < n && !IsSeparator(Text[i]))
                ++i;
            word = Text.mid(start, i - start);
        }
        // An empty pair of quotes adds an empty word, which still counts as one.
        words.append(word);
    }
    return words;
}

TMovingTextPlayForm::TSetup TSubtitleTextFilePlayForm::Setup(const model::TPlayItem &PlayItem) const
{
    TSetup setup;
    const QString text = TTextSource::Text(PlayItem);
    setup.MoveMode = PlayItem.MoveDirection();
    const int speed = PlayItem.MoveSpeed();
    switch (setup.MoveMode) {
    case 1:
    case 2:
        setup.Step = SubtitleStep(speed, ZoomPercent(), 12000);
        setup.Text = QString(text).replace(QLatin1String("\r\n"), QLatin1String("      "));
        break;
    case 3:
    case 4:
        setup.Step = SubtitleStep(speed, ZoomPercent(), 8000);
        setup.Lines = SplitWords(text);
        break;
    default:
        setup.Lines = SplitWords(text);
        break;
    }
    setup.Outline = {PlayItem.ShowOutline(), PlayItem.OutlineColor()};
    return setup;
}

}  // namespace preview
