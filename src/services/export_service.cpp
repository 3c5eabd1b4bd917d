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

std::optional<QString> fail(const QString& reason)
{
    qWarning().noquote() << QStringLiteral("Error exporting to CSV: ") + reason;
    return std::nullopt;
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
    const QByteArray content = toCsv(keys).toUtf8();
    const QString folder = AppConfig::instance().documentsDir;
    if (folder.isEmpty()) {
        return fail(QStringLiteral("no documents folder"));
    }
    if (!QDir().mkpath(folder)) {
        return fail(QStringLiteral("cannot create the documents folder ") + folder);
    }
    const QString path = folder + QStringLiteral("/quintara_history_") +
                         QString::number(Clock::current().nowMicros() / 1000) + QStringLiteral(".csv");

    // Written atomically (temporary file, then rename) so that a failure never leaves a partial file under the name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return fail(path + QStringLiteral(": ") + file.errorString());
    }
    // Flushed before commit(): commit() alone misses a failure of its final flush and renames a truncated file.
    if (file.write(content) != content.size() || !file.flush()) {
        const QString reason = path + QStringLiteral(": ") + file.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit()) {
        return fail(path + QStringLiteral(": ") + file.errorString());
    }
    return path;
}
