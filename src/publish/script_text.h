// The text of one XML file written for terminals line by line: each line is
// indented by a number of spaces and ended by CR LF (the last one too), and
// the whole is UTF-8 without a byte-order mark. Attributes are written as
// name="value" joined by one space, every value escaped (EscapeXml), so no
// operator-typed text can change the file's structure.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace publish {

struct TAttribute {
    TAttribute(const QString &name, const QString &value) : Name(name), Value(value) {}
    TAttribute(const QString &name, const char *value) : Name(name), Value(QString::fromUtf8(value)) {}
    TAttribute(const QString &name, int value) : Name(name), Value(QString::number(value)) {}
    // Booleans have their own texts (BoolValue); never let one pass as 0 or 1.
    TAttribute(const QString &name, bool value) = delete;

    QString Name;
    QString Value;
};

using TAttributes = std::vector<TAttribute>;

class TScriptText {
public:
    void Add(int indent, const QString &line);
    // One line of the attributes; nothing at all for an empty list.
    void AddAttributes(int indent, const TAttributes &attributes);

    // name="escaped value" pairs joined by one space.
    static QString Join(const TAttributes &attributes);

    const QStringList &Lines() const { return lines_; }
    QByteArray ToUtf8() const;

private:
    QStringList lines_;
};

}  // namespace publish
