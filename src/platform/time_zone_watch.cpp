#include "platform/time_zone_watch.h"

#include "platform/local_time.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

#ifdef Q_OS_WIN
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

TimeZoneWatch::TimeZoneWatch(const QString& zoneFile, QObject* parent)
    : QObject(parent)
    , _zoneFile(zoneFile)
    , _signature(signatureOf(zoneFile))
    , _watcher(new QFileSystemWatcher(this))
{
    // The link itself is replaced when the zone is set, so its folder is watched.
    _watcher->addPath(QFileInfo(zoneFile).absolutePath());
    connect(_watcher, &QFileSystemWatcher::directoryChanged, this, &TimeZoneWatch::check);
}

QString TimeZoneWatch::signatureOf(const QString& zoneFile)
{
    const QFileInfo info(zoneFile);
    if (!info.exists()) {
        return {};
    }
    return info.symLinkTarget() + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|') +
           QString::number(info.lastModified().toMSecsSinceEpoch());
}

void TimeZoneWatch::check()
{
    QString now = signatureOf(_zoneFile);
    if (now == _signature) {
        return;
    }
    _signature = std::move(now);
    LocalTime::zoneChanged();
    emit zoneChanged();
}

bool SystemTimeChangeFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    Q_UNUSED(result);
#ifdef Q_OS_WIN
    if (eventType == "windows_generic_MSG" && static_cast<const MSG*>(message)->message == WM_TIMECHANGE) {
        LocalTime::zoneChanged();
    }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}
