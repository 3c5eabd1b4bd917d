#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

// Dates, weekdays, counts, prices, decimals and percentages as the interface
// language writes them, for the texts of the second catalogue: 13/02/2004 in most
// languages, 13.02.2004 in German; weekday names in the language; "€2.50" in
// English, "2,50 €" elsewhere; "12.5%" in English, "12,5 %" in French.
namespace LocalFormat {

// The number conventions of a language, one country each: Portugal's for
// Portuguese, Ireland's for English, then France, Germany, Italy and Spain;
// Portugal's for a language the program does not speak.
QLocale locale(const QString& language);

QString date(const QDate& date, const QString& language);
QString date(const QDate& date);
// The pattern of those dates, for a date field ("dd/MM/yyyy", "dd.MM.yyyy").
QString datePattern(const QString& language);
// The date and "HH:mm".
QString dateTime(const QDateTime& moment);
// Day and month: 05/01, 05.01. in German.
QString dayMonth(const QDate& date, const QString& language);
// The weekday (1 = Monday … 7 = Sunday) in full; Portuguese with its capital ("Terça-feira").
QString weekday(int weekday, const QString& language);
// A whole number grouped as the language writes it: 1 103 731 in Portuguese, 1,103,731 in English.
QString count(qint64 value, const QString& language);
QString count(qint64 value);
// A euro amount with two decimals: 157 317,30 € in Portuguese, €157,317.30 in English.
QString price(double euros, const QString& language);
QString price(double euros);
// A whole euro amount, grouped, the sign where the language puts it: €17,000,000 in English,
// 17.000.000 € in German.
QString euros(qint64 euros, const QString& language);
QString euros(qint64 euros);
// A number with `decimals` digits after the language's decimal separator: 0.586 in
// English, 0,586 elsewhere.
QString decimal(double value, int decimals, const QString& language);
QString decimal(double value, int decimals);
// A percentage (12.5 for 12.5 %) with `decimals` digits: "12.5%" in English,
// "12,5%" in Italian, "12,5 %" (a no-break space before the sign, a narrow one in
// French) in Portuguese, French, German and Spanish.
QString percent(double percentage, int decimals, const QString& language);
QString percent(double percentage, int decimals);

} // namespace LocalFormat
