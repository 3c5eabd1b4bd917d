#include "http/service_texts.h"

#include "http/service_text_catalogue.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace server {

namespace {

int indexOf(const QString& language)
{
    return static_cast<int>(ServiceTexts::languages().indexOf(language));
}

const QHash<QString, const ServiceTexts::CatalogueEntry*>& byId()
{
    static const auto index = [] {
        QHash<QString, const ServiceTexts::CatalogueEntry*> map;
        for (const ServiceTexts::CatalogueEntry& entry : ServiceTexts::catalogue())
            map.insert(QString::fromLatin1(entry.id), &entry);
        return map;
    }();
    return index;
}

} // namespace

QString TextArg::in(const QString& language) const
{
    if (const auto* text = std::get_if<QString>(&_value))
        return *text;
    if (const auto* number = std::get_if<qint64>(&_value))
        return QString::number(*number);
    if (const auto* date = std::get_if<QDate>(&_value))
        return date->toString(language == QLatin1String("de") ? QStringLiteral("dd.MM.yyyy")
                                                              : QStringLiteral("dd/MM/yyyy"));
    const Decimal decimal = std::get<Decimal>(_value);
    if (decimal.value == std::round(decimal.value))
        return QString::number(static_cast<qint64>(std::round(decimal.value)));
    QString written = QString::number(decimal.value, 'f', decimal.places);
    if (language != QLatin1String("en"))
        written.replace(u'.', u',');
    return written;
}

namespace ServiceTexts {

QString languageOf(const QString& acceptLanguage)
{
    struct Choice {
        QString language;
        double weight;
        int order;
    };
    std::vector<Choice> choices;
    const QStringList parts = acceptLanguage.split(u',', Qt::SkipEmptyParts);
    for (int order = 0; order < parts.size(); ++order) {
        const QStringList pieces = parts[order].split(u';');
        const QString language = pieces.first().trimmed().section(u'-', 0, 0).toLower();
        double weight = 1.0;
        for (int i = 1; i < pieces.size(); ++i) {
            const QString parameter = pieces[i].trimmed();
            if (parameter.startsWith(QLatin1String("q="))) {
                bool ok = false;
                weight = parameter.mid(2).toDouble(&ok);
                if (!ok)
                    weight = 0;
            }
        }
        if (weight > 0 && indexOf(language) >= 0)
            choices.push_back({language, weight, order});
    }
    if (choices.empty())
        return QStringLiteral("pt");
    std::stable_sort(choices.begin(), choices.end(),
                     [](const Choice& a, const Choice& b) { return a.weight > b.weight; });
    return choices.front().language;
}

std::optional<QString> pattern(const QString& id, const QString& language)
{
    const int index = indexOf(language);
    const auto found = byId().constFind(id);
    if (index < 0 || found == byId().constEnd())
        return std::nullopt;
    const char* text = (*found)->texts[static_cast<std::size_t>(index)];
    if (!text || !*text)
        return std::nullopt;
    return QString::fromUtf8(text);
}

QStringList identifiers()
{
    QStringList ids;
    for (const CatalogueEntry& entry : catalogue())
        ids.append(QString::fromLatin1(entry.id));
    return ids;
}

QString text(const ServiceText& message, const QString& language)
{
    const QString chosen = indexOf(language) >= 0 ? language : QStringLiteral("pt");
    const std::optional<QString> written = pattern(message.id, chosen);
    if (!written)
        return message.id;
    // %1..%9 take the values in order; a value is never read for placeholders itself.
    QString out;
    out.reserve(written->size() + 32);
    for (qsizetype i = 0; i < written->size(); ++i) {
        const QChar c = written->at(i);
        if (c == u'%' && i + 1 < written->size() && written->at(i + 1) >= u'1' && written->at(i + 1) <= u'9') {
            const auto slot = static_cast<std::size_t>(written->at(i + 1).unicode() - u'1');
            if (slot < message.args.size()) {
                out += message.args[slot].in(chosen);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace ServiceTexts

} // namespace server
