#include "support/test_environment.h"

#include "platform/local_time.h"
#include "services/app_services.h"

#include <QCoreApplication>
#include <QHash>
#include <QTest>
#include <QtGlobal>

#include <ctime>
#include <stdexcept>
#include <string>

namespace TestEnvironment {

void setTimeZone(const QByteArray& tz)
{
#ifdef Q_OS_WIN
    // Windows names its zones itself, and its C library would read TZ with
    // United States rules: the zones the tests use, by their Windows names.
    static const QHash<QByteArray, std::wstring> windowsNames{
        {"UTC", L"UTC"},
        {"Europe/Lisbon", L"GMT Standard Time"},
        {"America/New_York", L"Eastern Standard Time"},
        {"Asia/Tokyo", L"Tokyo Standard Time"},
    };
    qunsetenv("TZ");
    _tzset();
    if (!windowsNames.contains(tz) || !LocalTime::useWindowsTimeZone(windowsNames.value(tz))) {
        qFatal("no Windows time zone for %s", tz.constData());
    }
#else
    qputenv("TZ", tz);
    LocalTime::zoneChanged();
#endif
}

void clearTimeZone()
{
    qunsetenv("TZ");
#ifdef Q_OS_WIN
    _tzset();
    LocalTime::useWindowsTimeZone(std::wstring());
#else
    LocalTime::zoneChanged();
#endif
}

std::shared_ptr<PinnedClock> pinClock(const DateTime& moment)
{
    // The installed clock and the returned one are the same object.
    auto clock = std::make_shared<PinnedClock>(moment.microsSinceEpoch());
    Clock::setCurrent(clock);
    return clock;
}

void releaseClock()
{
    Clock::setCurrent(nullptr);
}

DateTime local(int year, int month, int day, int hour, int minute, int second, int micro)
{
    const auto value = DateTime::fromLocal(year, month, day, hour, minute, second, micro);
    if (!value) {
        throw std::invalid_argument("not a local moment");
    }
    return *value;
}

DateTime utc(int year, int month, int day, int hour, int minute, int second, int micro)
{
    const auto value = DateTime::fromUtc(year, month, day, hour, minute, second, micro);
    if (!value) {
        throw std::invalid_argument("not a UTC moment");
    }
    return *value;
}

bool servicesAtRest()
{
    return AppServices::atRest();
}

bool waitForServicesAtRest(int timeoutMs)
{
    // What came before (a dialog's answer, a queued resumption, the window
    // system's events) is dealt with first, and so is what the waiting brings.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    const bool atRest = QTest::qWaitFor(servicesAtRest, timeoutMs);
    QCoreApplication::processEvents();
    return atRest;
}

} // namespace TestEnvironment
