/*
 * Replaces Qt's message handler with one that stores each text in a static list, since a plain
 * function pointer cannot carry an instance. Destruction restores the earlier handler.
 */
#include "support/log_capture.h"

#include <QtGlobal>

namespace {

QStringList& captured()
{
    static QStringList lines;
    return lines;
}

QtMessageHandler& previous()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // Not forwarded to the previous handler, so captured messages do not appear in the test
    // output.
    captured().append(message);
}

} // namespace

LogCapture::LogCapture()
{
    captured().clear();
    previous() = qInstallMessageHandler(capture);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous());
}

const QStringList& LogCapture::lines() const
{
    return captured();
}

QStringList LogCapture::linesStartingWith(const QString& prefix) const
{
    QStringList matching;
    for (const QString& line : captured()) {
        if (line.startsWith(prefix)) {
            matching.append(line);
        }
    }
    return matching;
}

void LogCapture::clear()
{
    captured().clear();
}
