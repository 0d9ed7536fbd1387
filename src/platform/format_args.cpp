#include "platform/format_args.h"

namespace platform {

QString FormatArgs(const QString &format, const QStringList &args)
{
    QString result;
    result.reserve(format.size() + 16 * args.size());
    int next = 0;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        const QChar spec = i + 1 < format.size() ? format.at(i + 1) : QChar();
        if (c != u'%' || (spec != u's' && spec != u'd' && spec != u'%')) {
            result += c;
            continue;
        }
        ++i;
        if (spec == u'%')
            result += u'%';
        else if (next < args.size())
            result += args.at(next++);
        else
            ++next;
    }
    return result;
}

}  // namespace platform
