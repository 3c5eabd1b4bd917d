#pragma once

#include "models/date_time.h"
#include "platform/clock.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace TestEnvironment {

// Sets the process time zone (e.g. "Europe/Lisbon", "UTC", "America/New_York").
void setTimeZone(const QByteArray& tz);
// Back to the machine's own time zone.
void clearTimeZone();

// Pins the process clock at a moment; returns the clock so a test can move it.
std::shared_ptr<PinnedClock> pinClock(const DateTime& moment);
void releaseClock();

// A local moment that must exist (fails the test binary loudly otherwise).
DateTime local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int micro = 0);
DateTime utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int micro = 0);

// True when no request of the services is on its way and none of their work
// runs: whatever was sent has been answered and dealt with.
bool servicesAtRest();
// Waits (running the event loop) until the services are at rest; false when
// they are not within `timeoutMs`.
bool waitForServicesAtRest(int timeoutMs = 10000);

} // namespace TestEnvironment
