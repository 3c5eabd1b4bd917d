#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Dates, weekdays and prices as the interface language writes them, for the
// texts of the second catalogue: 13/02/2004 in most languages, 13.02.2004 in
// German; weekday names in the language; "€2.50" in English, "2,50 €" elsewhere.
namespace LocalFormat {

QString date(const QDate& date, const QString& language);
QString date(const QDate& date);
// The date and "HH:mm".
QString dateTime(const QDateTime& moment);
// Day and month: 05/01, 05.01. in German.
QString dayMonth(const QDate& date, const QString& language);
// The weekday (1 = Monday … 7 = Sunday) in full; Portuguese with its capital ("Terça-feira").
QString weekday(int weekday, const QString& language);
// A euro amount with two decimals.
QString price(double euros, const QString& language);
QString price(double euros);

} // namespace LocalFormat
