#include "i18n/local_format.h"

#include "i18n/translations.h"

#include <QLocale>

namespace {

bool german(const QString& language)
{
    return language == u"de";
}

} // namespace

QString LocalFormat::date(const QDate& date, const QString& language)
{
    return date.toString(german(language) ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("dd/MM/yyyy"));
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
    QString name = QLocale(language).dayName(weekday, QLocale::LongFormat);
    if (language == u"pt" && !name.isEmpty()) {
        name[0] = name[0].toUpper();
    }
    return name;
}

QString LocalFormat::price(double euros, const QString& language)
{
    const QLocale locale(language);
    const QString amount = locale.toString(euros, 'f', 2);
    // English puts the sign first; the others after the amount, with a no-break space.
    return language == u"en" ? QStringLiteral("€") + amount : amount + QChar(0x00A0) + QStringLiteral("€");
}

QString LocalFormat::price(double euros)
{
    return price(euros, AppTranslations::currentLanguage());
}
