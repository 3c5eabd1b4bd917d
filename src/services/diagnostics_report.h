#pragma once

#include <QString>
#include <QStringList>

// What a bug report carries besides the user's words: the program's version,
// the operating system and the last lines of this run's log. The user sees the
// whole text before it is sent.
namespace DiagnosticsReport {

// The report's text, every secret removed (see scrub).
QString compose(const QString& version, const QString& system, const QStringList& logLines, const QStringList& secrets);

// The text with each given secret, bearer credentials, long token-like runs of
// letters and digits, and six-digit runs (sign-in codes) replaced by a mark.
QString scrub(QString text, const QStringList& secrets);

// The report of this run: AppConfig's version, the system's name and the last
// lines of the log, without the given secrets (the session's and the biometric
// copy's token).
QString current(int logLines, const QStringList& secrets);

} // namespace DiagnosticsReport
