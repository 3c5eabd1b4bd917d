/*
 * Parses the shipped CSV file into rows on first use and hands out either that shared list or a
 * converted copy of its first rows.
 */
#include "shipped_draws.h"

#include <QFile>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

const std::vector<ShippedDraw>& shippedDraws()
{
    // The lambda runs once, on the first call, even when threads race for it; later calls return
    // the same vector.
    static const std::vector<ShippedDraw> draws = [] {
        std::vector<ShippedDraw> result;
        QFile file(QStringLiteral(QUINTARA_SERVER_SEED_DIR "/euromillions_draws.csv"));
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        file.readLine(); // header
        while (!file.atEnd()) {
            const QList<QByteArray> f = file.readLine().trimmed().split(',');
            // A row is date, draw number, number in year, five numbers, two stars and jackpot, 11
            // fields in all. Others are skipped, such as a blank line, which splits into one
            // field.
            if (f.size() != 11)
                continue;
            ShippedDraw d;
            d.date = QDate::fromString(QString::fromLatin1(f[0]), Qt::ISODate);
            d.number = f[1].toInt();
            d.numberInYear = f[2].toInt();
            for (int i = 0; i < 5; ++i)
                d.numbers[static_cast<std::size_t>(i)] = f[3 + i].toInt();
            d.stars = {f[8].toInt(), f[9].toInt()};
            d.jackpot = f[10].toLongLong();
            result.push_back(d);
        }
        return result;
    }();
    return draws;
}

std::vector<server::Draw> shippedAsServerDraws(std::size_t count)
{
    std::vector<server::Draw> draws;
    for (const ShippedDraw& d : shippedDraws()) {
        if (draws.size() == count)
            break;
        server::Draw draw;
        draw.drawNumber = d.number;
        draw.numberInYear = d.numberInYear;
        draw.date = d.date;
        draw.numbers = d.numbers;
        draw.stars = d.stars;
        // An unknown jackpot, 0 in the CSV row, leaves the record's field at its default.
        if (d.jackpot > 0)
            draw.jackpotEuros = d.jackpot;
        draws.push_back(draw);
    }
    return draws;
}
