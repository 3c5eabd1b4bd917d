#pragma once

#include <QString>

#include <exception>

// Every log line of the program goes through here: one plain line to the debug
// output, starting with the bracketed tag of its component ("[API] ...").
// Never pass a token, password or code.
void logLine(const QString& line);

// The text of a caught error, for the end of a failure line.
QString errorText(const std::exception& error);
