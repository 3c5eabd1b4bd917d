#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <concepts>
#include <optional>
#include <variant>
#include <vector>

namespace server {

// A number with a fraction in a text: written with the language's decimal
// separator, `places` digits after it; a whole value without decimals.
struct Decimal {
    double value = 0;
    int places = 1;
};

// The value of one placeholder of a service text. Dates and decimals are
// written the way the answer's language writes them; texts and whole
// numbers as they are.
class TextArg {
public:
    TextArg(QString text)
        : _value(std::move(text))
    {
    }
    TextArg(QLatin1String text)
        : _value(QString(text))
    {
    }
    template <std::integral Integer>
    TextArg(Integer value)
        : _value(static_cast<qint64>(value))
    {
    }
    TextArg(Decimal value)
        : _value(value)
    {
    }
    TextArg(QDate date)
        : _value(date)
    {
    }

    QString in(const QString& language) const;

private:
    std::variant<QString, qint64, Decimal, QDate> _value;
};

// One of the texts the service writes for people (refusals, confirmations,
// engine names and descriptions, explanations): its identifier in the
// catalogue and the values of its placeholders %1, %2, ….
struct ServiceText {
    QString id;
    std::vector<TextArg> args;
};

// Every text the service sends is made here, by its identifier; the
// catalogue (service_text_catalogue.cpp) holds it in pt, en, fr, de, it, es.
template <typename... Args> ServiceText serviceText(const char* id, Args&&... args)
{
    return ServiceText{QString::fromLatin1(id), {TextArg(std::forward<Args>(args))...}};
}

namespace ServiceTexts {

inline const QStringList& languages()
{
    static const QStringList list{QStringLiteral("pt"), QStringLiteral("en"), QStringLiteral("fr"),
                                  QStringLiteral("de"), QStringLiteral("it"), QStringLiteral("es")};
    return list;
}

// The first of pt, en, fr, de, it, es in the header's order of preference
// (q values honoured, regions ignored: "en-GB" is "en"); "pt" when none.
QString languageOf(const QString& acceptLanguage);

// The text in that language (Portuguese for a language the service does not
// speak) with its placeholders filled. An identifier the catalogue lacks
// comes back as the identifier itself.
QString text(const ServiceText& message, const QString& language);

// The catalogue's text as written, placeholders unfilled; nullopt when the
// identifier or the language is unknown or the text is empty.
std::optional<QString> pattern(const QString& id, const QString& language);
// Every identifier in the catalogue.
QStringList identifiers();

} // namespace ServiceTexts

} // namespace server
