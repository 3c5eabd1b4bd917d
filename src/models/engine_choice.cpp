#include "models/engine_choice.h"

#include "models/engine_view.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

std::optional<double> EngineChoice::autoHitRate() const
{
    std::optional<double> highest;
    for (const Option& option : engines) {
        if (option.hitRate && (!highest || *option.hitRate > *highest)) {
            highest = option.hitRate;
        }
    }
    return highest;
}

EngineChoice EngineChoice::fromAnswers(const std::optional<QList<EngineData>>& list, const std::optional<QString>& best,
                                       const QList<Option>& kept)
{
    EngineChoice choice;
    if (!list) {
        choice.offline = true;
        choice.engines = kept;
        for (Option& option : choice.engines) {
            option.hitRate.reset();
        }
        return choice;
    }
    for (const EngineData& engine : *list) {
        if (engine.offered && !engine.id.isEmpty()) {
            choice.engines.append({engine.id, engine.name, engine.icon, engine.hitRate});
        }
    }
    choice.rateMeaning = EngineView::hitRateMeaning(*list);
    if (best && std::any_of(choice.engines.cbegin(), choice.engines.cend(),
                            [&](const Option& option) { return option.id == *best; })) {
        choice.best = best;
    }
    return choice;
}

QByteArray EngineChoice::toKept(const QList<Option>& engines)
{
    QJsonArray list;
    for (const Option& option : engines) {
        list.append(QJsonObject{{QStringLiteral("id"), option.id},
                                {QStringLiteral("name"), option.name},
                                {QStringLiteral("icon"), option.icon}});
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

QList<EngineChoice::Option> EngineChoice::fromKept(const QString& text)
{
    QList<Option> engines;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Unparsable text or a top-level object yields an empty array here, and an element that is no
    // object fails the identifier test.
    for (const QJsonValue& value : document.array()) {
        const QJsonObject item = value.toObject();
        const QJsonValue id = item.value(QStringLiteral("id"));
        if (!id.isString() || id.toString().isEmpty()) {
            continue;
        }
        engines.append({id.toString(), item.value(QStringLiteral("name")).toString(),
                        item.value(QStringLiteral("icon")).toString(), std::nullopt});
    }
    return engines;
}

EngineChoice::Band EngineChoice::bandOf(double hitRate)
{
    // Compares the unrounded rate: 0.7496 is Medium although rateText shows it as 75.0%.
    if (hitRate >= 0.75) {
        return Band::High;
    }
    return hitRate >= 0.6 ? Band::Medium : Band::Low;
}

QString EngineChoice::rateText(double hitRate)
{
    return QString::number(hitRate * 100.0, 'f', 1) + QLatin1Char('%');
}

QString EngineChoice::codeOf(const QString& id)
{
    return QStringLiteral("QV-") + id.toUpper();
}
