#pragma once

#include <QString>
#include <QStringList>

#include <exception>

// Every log line of the program goes through here: one plain line to the debug
// output, starting with the bracketed tag of its component ("[API] ...").
// Never pass a token, password or code.
void logLine(const QString& line);

// The text of a caught error, for the end of a failure line.
QString errorText(const std::exception& error);

// The last `count` lines written by logLine in this run, oldest first, each
// preceded by its local time (HH:mm:ss). At most kKeptLogLines are kept.
QStringList recentLogLines(int count);
inline constexpr int kKeptLogLines = 500;
// Test seam: forgets the kept lines.
void clearRecentLogLinesForTests();
