/*
 * Reduces an exception's dynamic type to its bare class name, keeping the raw runtime name when
 * demangling fails.
 */
#include "platform/exception.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace platform {

QString ExceptionClassName(const std::exception &e)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> demangled(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
    QString name = QString::fromUtf8(status == 0 && demangled ? demangled.get() : typeid(e).name());
    // "platform::EFtpError" is cut after its last "::", giving "EFtpError".
    const int scope = name.lastIndexOf("::");
    return scope < 0 ? name : name.mid(scope + 2);
}

}  // namespace platform
