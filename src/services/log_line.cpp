/*
 * Prints a line to Qt's debug output and keeps the latest ones in a deque for later reading.
 * Writing, reading and clearing reach the same store through kept() and hold its mutex while they
 * touch the deque.
 */
#include "services/log_line.h"

#include <QDebug>
#include <QTime>

#include <deque>
#include <mutex>

namespace {

struct KeptLines {
    std::mutex mutex;
    std::deque<QString> lines;
};

KeptLines& kept()
{
    static KeptLines lines;
    return lines;
}

} // namespace

void logLine(const QString& line)
{
    qDebug().noquote() << line;
    KeptLines& store = kept();
    const std::lock_guard lock(store.mutex);
    store.lines.push_back(QTime::currentTime().toString(QStringLiteral("HH:mm:ss ")) + line);
    // Once 500 lines are kept, a push makes 501 and one pop drops the oldest.
    while (store.lines.size() > static_cast<std::size_t>(kKeptLogLines)) {
        store.lines.pop_front();
    }
}

QString errorText(const std::exception& error)
{
    return QString::fromStdString(error.what());
}

QStringList recentLogLines(int count)
{
    KeptLines& store = kept();
    const std::lock_guard lock(store.mutex);
    // A count of -1 cast directly would become a huge size_t and return the whole store, so
    // negatives become 0 first.
    const std::size_t wanted = std::min(store.lines.size(), static_cast<std::size_t>(std::max(count, 0)));
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(wanted));
    for (auto it = store.lines.end() - static_cast<std::ptrdiff_t>(wanted); it != store.lines.end(); ++it) {
        lines.append(*it);
    }
    return lines;
}

void clearRecentLogLinesForTests()
{
    KeptLines& store = kept();
    const std::lock_guard lock(store.mutex);
    store.lines.clear();
}
