#include "platform/local_time.h"
#include "platform/time_zone_watch.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <filesystem>

#ifdef Q_OS_WIN
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

class TestTimeZoneWatch : public QObject {
    Q_OBJECT

private slots:
#ifdef Q_OS_WIN
    void theSystemsTimeChangeMessageReadsTheZoneAgain()
    {
        constexpr std::int64_t drawEvening = 1'741'377'600;
        qputenv("TZ", "UTC0");
        LocalTime::zoneChanged();
        QCOMPARE(LocalTime::utcOffsetAt(drawEvening), 0);
        qputenv("TZ", "JST-9"); // not read until the system says so
        SystemTimeChangeFilter filter;
        MSG message{};
        message.message = WM_SETTINGCHANGE;
        QVERIFY(!filter.nativeEventFilter("windows_generic_MSG", &message, nullptr));
        QCOMPARE(LocalTime::utcOffsetAt(drawEvening), 0);
        message.message = WM_TIMECHANGE;
        QVERIFY(!filter.nativeEventFilter("windows_generic_MSG", &message, nullptr));
        QCOMPARE(LocalTime::utcOffsetAt(drawEvening), 9 * 3600);
        qunsetenv("TZ");
        LocalTime::zoneChanged();
    }
#else
    void aNewZoneLinkIsNoticedAndOtherFilesAreNot()
    {
        QTemporaryDir dir;
        const QString lisbon = dir.filePath(QStringLiteral("Lisbon"));
        const QString newYork = dir.filePath(QStringLiteral("New_York"));
        for (const QString& zone : {lisbon, newYork}) {
            QFile file(zone);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("TZif");
        }
        const QString link = dir.filePath(QStringLiteral("localtime"));
        QVERIFY(QFile::link(lisbon, link));

        TimeZoneWatch watch(link);
        QSignalSpy changed(&watch, &TimeZoneWatch::zoneChanged);
        // Something else in the folder changes first: not a new zone.
        QFile other(dir.filePath(QStringLiteral("hostname")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        // Then the zone is set the way the system does it: a new link renamed over the old.
        QVERIFY(QFile::link(newYork, link + QStringLiteral(".new")));
        std::error_code error;
        std::filesystem::rename((link + QStringLiteral(".new")).toStdString(), link.toStdString(), error);
        QVERIFY(!error);
        QVERIFY(changed.wait());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(TimeZoneWatch::signatureOf(link).section(QLatin1Char('|'), 0, 0), newYork);
    }
#endif
};

QTEST_GUILESS_MAIN(TestTimeZoneWatch)
#include "tst_time_zone_watch.moc"
