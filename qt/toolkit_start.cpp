#include "toolkit_start.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace zolvani {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::mutex heldMutex;
const char* heldProgramName = "";
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

// The first warning names the cause (the display that did not answer, the plugin that failed);
// the fatal message after it only says that no platform plugin could start.
QString causeOf(const QString& fatalText) {
    for (const HeldMessage& message : heldMessages) {
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg) {
            return message.text;
        }
    }
    return fatalText;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(heldMutex);
    if (type == QtFatalMsg) {
        const QString line = QStringLiteral("%1: cannot open the window: %2\n")
                                 .arg(QString::fromLocal8Bit(heldProgramName),
                                      causeOf(text).section(QLatin1Char('\n'), 0, 0).trimmed());
        std::fputs(line.toLocal8Bit().constData(), stderr);
        // Qt's state is broken past use here: leave without running any destructor.
        std::_Exit(1);
    }
    heldMessages.push_back({type, QByteArray(context.category), text});
}

}  // namespace

void holdToolkitMessages(const char* programName) {
    const std::lock_guard lock(heldMutex);
    heldProgramName = programName;
    previousHandler = qInstallMessageHandler(holdMessage);
}

void releaseToolkitMessages() {
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldMutex);
        qInstallMessageHandler(previousHandler);
        messages.swap(heldMessages);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previousHandler(message.type, context, message.text);
    }
}

}  // namespace zolvani
