#pragma once

#include "models/date_time.h"

#include <QJsonValue>
#include <QString>

#include <optional>
#include <utility>

// The last good answer of a few read-only requests (statistics, engines,
// tests), kept in the application-data folder so that a page can still show
// them, marked with the time they were received, when the service cannot be
// reached. One file per answer, replaced atomically; a file that cannot be
// read counts as absent. Failures are logged, never thrown.
class AnswerStore {
public:
    static AnswerStore& instance();

    // Keeps its files in `folder` (made on the first answer kept).
    explicit AnswerStore(QString folder)
        : _folder(std::move(folder))
    {
    }

    struct Kept {
        QJsonValue answer;
        DateTime receivedAt;
    };

    // `key`: lower-case letters, digits, "_" and "-" only (it names the file);
    // any other key is refused with a log line.
    bool keep(const QString& key, const QJsonValue& answer, const DateTime& receivedAt);
    std::optional<Kept> kept(const QString& key) const;

    static bool isValidKey(const QString& key);

private:
    QString _pathOf(const QString& key) const;

    QString _folder;
};
