#include "i18n/local_format.h"

#include "i18n/translations.h"

#include <QHash>

#include <cmath>
#include <cstdlib>

namespace {

bool german(const QString& language)
{
    return language == u"de";
}

// Digits in groups of three with the locale's separator. Qt 6.4 misplaces the
// separators of locales that leave a four-digit number whole (Portugal, Spain:
// "1103 731"), so the groups are made here and only that rule is asked of Qt.
QString grouped(qint64 value, const QLocale& locale)
{
    const QString digits = QString::number(value < 0 ? -static_cast<quint64>(value) : static_cast<quint64>(value));
    const bool fourDigitsWhole = !locale.toString(qint64(1000)).contains(locale.groupSeparator());
    QString text;
    if (digits.size() > 3 && !(fourDigitsWhole && digits.size() == 4)) {
        for (qsizetype i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0) {
                text += locale.groupSeparator();
            }
            text += digits.at(i);
        }
    } else {
        text = digits;
    }
    return value < 0 ? locale.negativeSign() + text : text;
}

} // namespace

QLocale LocalFormat::locale(const QString& language)
{
    static const QHash<QString, QLocale> locales{
        {QStringLiteral("pt"), QLocale(QLocale::Portuguese, QLocale::Portugal)},
        {QStringLiteral("en"), QLocale(QLocale::English, QLocale::Ireland)},
        {QStringLiteral("fr"), QLocale(QLocale::French, QLocale::France)},
        {QStringLiteral("de"), QLocale(QLocale::German, QLocale::Germany)},
        {QStringLiteral("it"), QLocale(QLocale::Italian, QLocale::Italy)},
        {QStringLiteral("es"), QLocale(QLocale::Spanish, QLocale::Spain)},
    };
    return locales.value(language, QLocale(QLocale::Portuguese, QLocale::Portugal));
}

QString LocalFormat::datePattern(const QString& language)
{
    return german(language) ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("dd/MM/yyyy");
}

QString LocalFormat::date(const QDate& date, const QString& language)
{
    return date.toString(datePattern(language));
}

QString LocalFormat::date(const QDate& value)
{
    return date(value, AppTranslations::currentLanguage());
}

QString LocalFormat::dateTime(const QDateTime& moment)
{
    return date(moment.date()) + QLatin1Char(' ') + moment.time().toString(QStringLiteral("HH:mm"));
}

QString LocalFormat::dayMonth(const QDate& date, const QString& language)
{
    return date.toString(german(language) ? QStringLiteral("dd.MM.") : QStringLiteral("dd/MM"));
}

QString LocalFormat::weekday(int weekday, const QString& language)
{
    QString name = locale(language).dayName(weekday, QLocale::LongFormat);
    if (language == u"pt" && !name.isEmpty()) {
        name[0] = name[0].toUpper();
    }
    return name;
}

QString LocalFormat::count(qint64 value, const QString& language)
{
    return grouped(value, locale(language));
}

QString LocalFormat::count(qint64 value)
{
    return count(value, AppTranslations::currentLanguage());
}

QString LocalFormat::price(double euros, const QString& language)
{
    const QLocale conventions = locale(language);
    const qint64 cents = std::llround(euros * 100.0);
    const QString amount = grouped(cents / 100, conventions) + conventions.decimalPoint() +
                           QStringLiteral("%1").arg(std::abs(cents % 100), 2, 10, QLatin1Char('0'));
    // The sign where the language puts it: first in English, after the amount and a
    // no-break space elsewhere (the locale's own pattern, read from how it writes zero).
    QString pattern = conventions.toCurrencyString(0.0, QStringLiteral("€"), 2);
    return pattern.replace(conventions.toString(0.0, 'f', 2), amount);
}

QString LocalFormat::euros(qint64 euros, const QString& language)
{
    const QLocale conventions = locale(language);
    QString pattern = conventions.toCurrencyString(0.0, QStringLiteral("€"), 0);
    return pattern.replace(conventions.toString(0.0, 'f', 0), grouped(euros, conventions));
}

QString LocalFormat::euros(qint64 value)
{
    return euros(value, AppTranslations::currentLanguage());
}

QString LocalFormat::price(double euros)
{
    return price(euros, AppTranslations::currentLanguage());
}

QString LocalFormat::decimal(double value, int decimals, const QString& language)
{
    const QLocale conventions = locale(language);
    QString text = QString::number(value, 'f', decimals);
    text.replace(u'.', conventions.decimalPoint());
    if (text.startsWith(u'-')) {
        text.replace(0, 1, conventions.negativeSign());
    }
    return text;
}

QString LocalFormat::decimal(double value, int decimals)
{
    return decimal(value, decimals, AppTranslations::currentLanguage());
}

QString LocalFormat::percent(double percentage, int decimals, const QString& language)
{
    // French sets the sign off by a narrow no-break space, as it does its thousands.
    QString space;
    if (language == u"fr") {
        space = QChar(0x202F);
    } else if (language != u"en" && language != u"it") {
        space = QChar(0x00A0);
    }
    return decimal(percentage, decimals, language) + space + QLatin1Char('%');
}

QString LocalFormat::percent(double percentage, int decimals)
{
    return percent(percentage, decimals, AppTranslations::currentLanguage());
}
