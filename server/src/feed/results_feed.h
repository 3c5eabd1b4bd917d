#pragma once

#include "domain/draw.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

namespace server {

class Database;

// Where new official draws come from: a file on this machine or an address,
// in the CSV form of the shipped euromillions_draws.csv. Addresses must be
// https; plain http only to this machine (127.0.0.0/8, ::1, localhost).
struct ResultsSource {
    QString path; // a file
    QUrl url;     // or an address

    bool isFile() const { return !path.isEmpty(); }
    QString shown() const { return isFile() ? path : url.toString(QUrl::RemoveUserInfo); }

    // nullopt and *error for an empty text, a relative path, another scheme or plain http elsewhere.
    static std::optional<ResultsSource> parse(const QString& text, QString* error);
};

// Reads the source's whole text: the file, or the body of a 200 answer (at
// most 16 MB, 30 s; no redirect followed). nullopt and *error otherwise.
std::optional<QByteArray> fetchResults(const ResultsSource& source, QString* error);

// Takes the draws of a results file that the database does not hold and
// raises the data revision when it added any. A stored draw is never
// rewritten: a row that disagrees with it is reported and the stored draw
// kept. A file with a bad row adds nothing.
struct FeedOutcome {
    int rows = 0;
    int added = 0;
    // "draw 1975 (2026-08-25): stored 5 12 23 34 45 + 3 11, source 5 12 23 34 46 + 3 11"
    QStringList disagreements;
    QStringList errors;
};
FeedOutcome applyResults(Database& db, const QByteArray& csv);

// When to look again. Draws are on Tuesdays and Fridays at 20:00 (this
// machine's local time); a result is expected from an hour after. Up to
// date: at the next draw's expected time. Behind (the newest stored draw is
// older than the last one expected) or after a failure: 10 minutes, doubled
// with each further try, at most 6 hours, never past the next expected time.
std::chrono::seconds delayUntilNextCheck(const QDateTime& now, const QDate& newestStored, int triesBehind);

// The scheduled import: checks the source, applies what it holds and keeps
// what happened for /health. One per service; thread-safe.
class ResultsFeed {
public:
    explicit ResultsFeed(ResultsSource source)
        : _source(std::move(source))
    {
    }

    // One check now: fetch and apply. Returns the delay before the next one.
    std::chrono::seconds check(Database& db, const QDateTime& now);
    QJsonObject status() const;

private:
    ResultsSource _source;
    mutable std::mutex _mutex;
    int _tries = 0;
    QDateTime _lastCheck;
    QDateTime _lastAdded;
    int _addedTotal = 0;
    QDateTime _lastFailure;
    bool _failing = false;
    QStringList _disagreements;
};

} // namespace server
