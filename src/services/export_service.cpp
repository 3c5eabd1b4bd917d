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

QStringList keyFields(const GeneratedKey& key)
{
    return {key.date().value_or(QString()), joined(key.numbers()),    joined(key.stars()), key.source(),
            count(key.matchedNumbers()),    count(key.matchedStars())};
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
        text += keyFields(key).join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return text;
}

QString ExportService::toViewCsv(const QList<KeyHistoryEntry>& entries)
{
    QString text = QLatin1String(kViewHeader) + QLatin1Char('\n');
    for (const KeyHistoryEntry& entry : entries) {
        QStringList fields = keyFields(entry.key);
        fields.append(entry.drawDay ? entry.drawDay->toString(Qt::ISODate) : QString());
        if (entry.own) {
            // Draw numbers such as 066/2026 hold no comma or quote.
            fields.append(entry.own->drawNumber.value_or(QString()));
            fields.append(QString::number(entry.own->numbersMatched()));
            fields.append(QString::number(entry.own->starsMatched()));
            fields.append(QString::number(entry.own->tier.value_or(0)));
        } else {
            fields.append({QString(), QString(), QString(), QString()});
        }
        text += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return text;
}

std::optional<QString> ExportService::exportToCSV(const QList<GeneratedKey>& keys)
{
    return write(QStringLiteral("quintara_history_"), toCsv(keys));
}

std::optional<QString> ExportService::exportViewToCSV(const QList<KeyHistoryEntry>& entries)
{
    return write(QStringLiteral("quintara_history_view_"), toViewCsv(entries));
}

std::optional<QString> ExportService::write(const QString& prefix, const QString& text)
{
    const QByteArray content = text.toUtf8();
    const QString folder = AppConfig::instance().documentsDir;
    if (folder.isEmpty()) {
        return fail(QStringLiteral("no documents folder"));
    }
    if (!QDir().mkpath(folder)) {
        return fail(QStringLiteral("cannot create the documents folder ") + folder);
    }
    const QString path = folder + QLatin1Char('/') + prefix + QString::number(Clock::current().nowMicros() / 1000) +
                         QStringLiteral(".csv");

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
