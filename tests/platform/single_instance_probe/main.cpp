// A tiny program for the whole-process tests of the single-instance layer:
//   single_instance_probe ID [ARGS...]
// A second start hands ARGS over and ends with 0 (1 when nobody took them).
// A first start with "-quit" ends at once; otherwise it prints "first" once
// it listens, then a line for each message it gets ("front", "quit" or
// "open PATH"), and ends after "quit". With HOLD_UNTIL_INPUT set in its
// environment a first start keeps the messages until a line comes on its
// standard input, as a program does while it is still starting; it prints
// "delivering" before it lets them come.
#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "platform/single_instance.h"

using platform::TSingleInstanceMessage;

namespace {

QByteArray LogLine(const TSingleInstanceMessage &message)
{
    switch (message.Kind) {
    case TSingleInstanceMessage::TKind::Front:
        return "front\n";
    case TSingleInstanceMessage::TKind::Quit:
        return "quit\n";
    case TSingleInstanceMessage::TKind::Open:
        return "open " + message.Path.toUtf8() + '\n';
    }
    return {};
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty())
        return 2;
    const QString id = arguments.takeFirst();

    platform::TSingleInstance instance(id);
    if (!instance.Start())
        return instance.Send(TSingleInstanceMessage::FromArguments(arguments, QDir::currentPath())) ? 0 : 1;
    if (!arguments.isEmpty() && arguments[0] == "-quit")
        return 0;

    QObject::connect(&instance, &platform::TSingleInstance::MessageReceived, &app,
                     [&app](const TSingleInstanceMessage &message) {
                         std::fputs(LogLine(message).constData(), stdout);
                         std::fflush(stdout);
                         if (message.Kind == TSingleInstanceMessage::TKind::Quit)
                             app.quit();
                     });
    std::unique_ptr<QSocketNotifier> input;
    if (qEnvironmentVariableIsSet("HOLD_UNTIL_INPUT")) {
        input = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(input.get(), &QSocketNotifier::activated, &instance, [&instance, &input] {
            input->setEnabled(false);
            std::puts("delivering");
            std::fflush(stdout);
            instance.Deliver();
        });
    } else {
        instance.Deliver();
    }
    std::puts("first");
    std::fflush(stdout);
    return app.exec();
}
