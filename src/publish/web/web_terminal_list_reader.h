// Builds the account's terminal tree from a reply read element by element
// (StreamXmlReply), with ReadTerminalList's results: the three levels under
// the root by nesting alone, element names not examined, deeper elements
// ignored. The first id that is not an integer is kept and raised as
// EWebServerReplyError by Cities(), so a reply that is not XML or is refused
// reports that first, as it does when read as a document.
#pragma once

#include <QXmlStreamAttributes>

#include "publish/web/web_terminal_list.h"

namespace publish {

class TWebTerminalListReader {
public:
    void Element(int depth, const QXmlStreamAttributes &attributes);
    QList<TWebCity> Cities() const;

private:
    int ReadId(const QXmlStreamAttributes &attributes, QLatin1StringView name);

    QList<TWebCity> cities_;
    QString badId_;
    bool failed_ = false;
};

}  // namespace publish
