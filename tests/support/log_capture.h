#pragma once

#include <QString>
#include <QStringList>

// Collects the debug-output lines written while it lives (one instance at a time).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& lines() const;
    // Lines that start with the prefix.
    QStringList linesStartingWith(const QString& prefix) const;
    bool contains(const QString& line) const { return lines().contains(line); }
    void clear();
};
