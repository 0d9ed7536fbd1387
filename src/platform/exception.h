// The suite's base exception: an English message, shown to the user as it is.
// Subsystems derive their own kinds from it; the storage engine, which has no
// Qt, derives from std::runtime_error directly. Messages are UTF-8.
#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

class Exception : public std::runtime_error {
public:
    explicit Exception(const QString &message) : std::runtime_error(message.toStdString()) {}
    explicit Exception(const char *message) : std::runtime_error(message) {}
    explicit Exception(const std::string &message) : std::runtime_error(message) {}

    QString Message() const { return QString::fromUtf8(what()); }
};

// The class name of an exception as the start-up error box shows it
// ("EDatabaseError"), without namespaces.
QString ExceptionClassName(const std::exception &e);

}  // namespace platform
