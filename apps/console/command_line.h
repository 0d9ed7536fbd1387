// The console's parameters (the program name left out) and the two ways the
// program asks for a switch. Switch names compare without regard to case; a
// switch with a value takes the parameter after it.
#pragma once

#include <QString>
#include <QStringList>

namespace console {

class TCommandLine {
public:
    explicit TCommandLine(const QStringList &Parameters) : parameters_(Parameters) {}

    int Count() const { return static_cast<int>(parameters_.size()); }
    // True when any parameter is Name.
    bool HasSwitch(const QString &Name) const;
    // Finds Name among the parameters before the last one and gives the
    // parameter after it; false when Name is missing or last.
    bool GetSwitchValue(const QString &Name, QString &Value) const;

private:
    QStringList parameters_;
};

}  // namespace console
