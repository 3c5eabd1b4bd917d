#include "platform/time_zone_watch.h"

#include "platform/local_time.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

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
