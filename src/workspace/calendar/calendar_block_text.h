// The captions of the calendar's blocks, laid out once for each text and
// block size and drawn from that layout afterwards (a week of many
// schedules repeats the same few texts in blocks of the same few sizes).
//
// A caption is word-wrapped to the block's width, a word wider than the
// block breaking anywhere, "&" shown as itself; only the lines that fit
// wholly in the block's height are drawn.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;

namespace workspace {

class TCalendarBlockText {
public:
    explicit TCalendarBlockText(const QFont &font);

    void Draw(QPainter &painter, const QRect &rect, const QString &text);
    // Forgets every layout (the block sizes changed).
    void Clear() { layouts_.clear(); }

private:
    struct Key {
        QString text;
        int width;
        int height;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) { return qHashMulti(seed, key.text, key.width, key.height); }

    QList<QGlyphRun> Layout(const Key &key) const;

    QFont font_;
    QHash<Key, QList<QGlyphRun>> layouts_;
};

}  // namespace workspace
