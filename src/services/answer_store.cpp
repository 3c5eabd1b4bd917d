#include "services/answer_store.h"

#include "platform/private_files.h"
#include "services/log_line.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

const QString kReceivedAt = QStringLiteral("received_at");
const QString kAnswer = QStringLiteral("answer");

} // namespace

bool AnswerStore::isValidKey(const QString& key)
{
    // The key becomes a file name. A slash or a dot never matches, so the path stays inside
    // answers/: "statistics_year" passes, "Year" and an empty key do not.
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9_-]{1,80}$"));
    return pattern.match(key).hasMatch();
}

QString AnswerStore::_pathOf(const QString& key) const
{
    return _folder + QLatin1Char('/') + key + QStringLiteral(".json");
}

bool AnswerStore::keep(const QString& key, const QJsonValue& answer, const DateTime& receivedAt)
{
    if (!isValidKey(key)) {
        logLine(QStringLiteral("[AnswerStore] Refused key: ") + key);
        return false;
    }
    const QString path = _pathOf(key);
    if (!PrivateFiles::makeFolder(QFileInfo(path).absolutePath())) {
        logLine(QStringLiteral("[AnswerStore] Cannot create the folder of ") + path);
        return false;
    }
    const QByteArray content = QJsonDocument(QJsonObject{{kReceivedAt, receivedAt.toIsoString()}, {kAnswer, answer}})
                                   .toJson(QJsonDocument::Compact);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !PrivateFiles::restrict(file) || file.write(content) != content.size() ||
        !file.flush() || !file.commit()) {
        logLine(QStringLiteral("[AnswerStore] Cannot write ") + path + QStringLiteral(": ") + file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

std::optional<AnswerStore::Kept> AnswerStore::kept(const QString& key) const
{
    if (!isValidKey(key)) {
        return std::nullopt;
    }
    QFile file(_pathOf(key));
    // Nothing kept yet is a normal case and is not logged, unlike the failures below.
    if (!file.exists()) {
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        logLine(QStringLiteral("[AnswerStore] Cannot read ") + file.fileName() + QStringLiteral(": ") +
                file.errorString());
        return std::nullopt;
    }
    // Broken JSON gives an empty object, which then fails the check for the answer field. A stored
    // null passes that check and is returned as the answer.
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    const auto receivedAt = DateTime::parseStrict(stored.value(kReceivedAt).toString());
    if (!receivedAt || !stored.contains(kAnswer)) {
        logLine(QStringLiteral("[AnswerStore] Unreadable answer in ") + file.fileName());
        return std::nullopt;
    }
    return Kept{stored.value(kAnswer), *receivedAt};
}
