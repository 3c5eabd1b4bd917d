#include "services/export_service.h"

#include "platform/app_config.h"
#include "platform/clock.h"

#include <QDebug>
#include <QDir>
#include <QSaveFile>
#include <QStringList>

namespace {

QString joined(const QList<int>& values)
{
    QStringList texts;
    texts.reserve(values.size());
    for (const int value : values) {
        texts.append(QString::number(value));
    }
    return QLatin1Char('"') + texts.join(QLatin1Char('-')) + QLatin1Char('"');
}

QString count(std::optional<int> value)
{
    return value ? QString::number(*value) : QString();
}

std::optional<QString> fail(const QString& line, const QString& reason)
{
    qWarning().noquote() << line + reason;
    return std::nullopt;
}

// Writes `content` as `<prefix><ms since epoch><suffix>` in the documents folder.
std::optional<QString> writeDocument(const QString& prefix, const QString& suffix, const QByteArray& content,
                                     const QString& failLine, bool privateFile)
{
    const QString folder = AppConfig::instance().documentsDir;
    if (folder.isEmpty()) {
        return fail(failLine, QStringLiteral("no documents folder"));
    }
    if (!QDir().mkpath(folder)) {
        return fail(failLine, QStringLiteral("cannot create the documents folder ") + folder);
    }
    const QString path =
        folder + QLatin1Char('/') + prefix + QString::number(Clock::current().nowMicros() / 1000) + suffix;

    // Written atomically (temporary file, then rename) so that a failure never leaves a partial file under the name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return fail(failLine, path + QStringLiteral(": ") + file.errorString());
    }
    if (privateFile) {
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // Flushed before commit(): commit() alone misses a failure of its final flush and renames a truncated file.
    if (file.write(content) != content.size() || !file.flush()) {
        const QString reason = path + QStringLiteral(": ") + file.errorString();
        file.cancelWriting();
        return fail(failLine, reason);
    }
    if (!file.commit()) {
        return fail(failLine, path + QStringLiteral(": ") + file.errorString());
    }
    return path;
}

} // namespace

ExportService& ExportService::instance()
{
    static ExportService service;
    return service;
}

QString ExportService::toCsv(const QList<GeneratedKey>& keys)
{
    QString text = QLatin1String(kHeader) + QLatin1Char('\n');
    for (const GeneratedKey& key : keys) {
        const QStringList fields{
            key.date().value_or(QString()), joined(key.numbers()),    joined(key.stars()), key.source(),
            count(key.matchedNumbers()),    count(key.matchedStars())};
        text += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return text;
}

std::optional<QString> ExportService::exportToCSV(const QList<GeneratedKey>& keys)
{
    return writeDocument(QStringLiteral("quintara_history_"), QStringLiteral(".csv"), toCsv(keys).toUtf8(),
                         QStringLiteral("Error exporting to CSV: "), false);
}

std::optional<QString> ExportService::exportAccountData(const QByteArray& json)
{
    return writeDocument(QStringLiteral("quintara_account_"), QStringLiteral(".json"), json,
                         QStringLiteral("Error saving the account data: "), true);
}
