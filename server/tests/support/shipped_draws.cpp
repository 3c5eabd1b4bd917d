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

const std::vector<ShippedPrize>& shippedPrizes()
{
    static const std::vector<ShippedPrize> rows = [] {
        std::vector<ShippedPrize> result;
        QFile file(QStringLiteral(QUINTARA_SERVER_SEED_DIR "/euromillions_prizes.csv"));
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        file.readLine(); // header
        while (!file.atEnd()) {
            const QList<QByteArray> f = file.readLine().trimmed().split(',');
            if (f.size() < 5)
                continue;
            result.push_back({QDate::fromString(QString::fromLatin1(f[0]), Qt::ISODate), f[1].toInt(),
                              QString::fromLatin1(f[2]), QString::fromLatin1(f[3]), QString::fromLatin1(f[4])});
        }
        return result;
    }();
    return rows;
}

QString shippedOutcome(const QDate& date)
{
    QFile file(QStringLiteral(QUINTARA_SERVER_SEED_DIR "/euromillions_prizes_draws.csv"));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    const QByteArray start = date.toString(Qt::ISODate).toLatin1() + ',';
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith(start)) {
            // The last column, after the source (which holds no comma).
            const qsizetype source = line.lastIndexOf(",FDJ ");
            return QString::fromUtf8(line.mid(line.indexOf(',', source + 1) + 1)).remove(u'"');
        }
    }
    return {};
}

long long shippedJackpotWon(const QDate& date)
{
    for (const ShippedPrize& row : shippedPrizes()) {
        if (row.date == date && row.tier == 1 && row.winners.toLongLong() > 0) {
            // Whole euros of winners times the share written with two decimals.
            const QStringList parts = row.prizeEur.split(u'.');
            const long long cents = parts[0].toLongLong() * 100 + parts.value(1).leftJustified(2, u'0').toLongLong();
            return row.winners.toLongLong() * cents / 100;
        }
    }
    return 0;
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
