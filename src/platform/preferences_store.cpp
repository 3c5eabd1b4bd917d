#include "platform/preferences_store.h"

#include "platform/app_config.h"
#include "platform/clock.h"
#include "platform/private_files.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QThread>

namespace {

std::unique_ptr<PreferencesStore>& sharedStore()
{
    static std::unique_ptr<PreferencesStore> store;
    return store;
}

QString prefixed(const QString& name)
{
    return QLatin1String(PreferencesStore::kPrefix) + name;
}

int& failingOpens()
{
    static int count = 0;
    return count;
}

bool openForReading(QFile& file)
{
    // Uses up one simulated failure per call, so a count below kOpenAttempts exercises the retry
    // and a larger one the read-only path.
    if (failingOpens() > 0) {
        --failingOpens();
        return false;
    }
    return file.open(QIODevice::ReadOnly);
}

} // namespace

PreferencesStore::PreferencesStore(QString filePath)
    : _path(std::move(filePath))
{
}

PreferencesStore& PreferencesStore::instance()
{
    auto& store = sharedStore();
    if (!store) {
        store = std::make_unique<PreferencesStore>(AppConfig::instance().appDataDir + QLatin1Char('/') +
                                                   QLatin1String(kFileName));
    }
    return *store;
}

// Destroys the previous store, so a reference taken earlier from instance() must not be used
// afterwards.
void PreferencesStore::resetForTests(const QString& filePath)
{
    sharedStore() = std::make_unique<PreferencesStore>(filePath);
}

void PreferencesStore::failNextOpensForTests(int count)
{
    failingOpens() = count;
}

void PreferencesStore::ensureLoaded()
{
    if (_loaded) {
        return;
    }
    _loaded = true;
    if (!QFileInfo::exists(_path)) {
        return;
    }
    // Antivirus and backup programs hold files open for moments: wait 50, 100, then 200 ms.
    QString failure;
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (attempt > 0) {
            QThread::msleep(25UL << attempt);
        }
        QFile file(_path);
        if (!openForReading(file)) {
            failure = file.errorString();
            continue;
        }
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            failure = file.errorString();
            continue;
        }
        // Closed before parsing: Windows cannot move a file aside while it is open.
        file.close();
        parse(bytes);
        return;
    }
    // Writing now would replace every saved entry with this session's few.
    _writable = false;
    _readOnlyReason = QStringLiteral("the preferences file could not be read (") + failure +
                      QStringLiteral("); nothing is saved this session");
    qWarning().noquote() << "[Preferences] Cannot read" << _path << "after" << kOpenAttempts << "attempts:" << failure
                         << "- preferences are read-only for this session";
}

void PreferencesStore::parse(const QByteArray& bytes)
{
    // A blank file is taken as empty preferences, with no backup made.
    if (bytes.trimmed().isEmpty()) {
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Fails for malformed text and also for valid JSON of another shape, such as an array at the
    // top level.
    if (document.isObject()) {
        _data = document.object();
        return;
    }
    const QString backup = _path + QStringLiteral(".corrupt-") + QString::number(Clock::current().nowMicros() / 1000);
    // QFile::rename() does not replace an existing file, so an earlier backup of the same name
    // survives and this one counts as not kept.
    const bool kept = QFile::rename(_path, backup);
    // A file we could not move aside is never written over.
    _writable = kept;
    if (!kept) {
        _readOnlyReason = QStringLiteral("the unreadable file ") + _path + QStringLiteral(" could not be kept aside");
    }
    qWarning().noquote() << "[Preferences] Unreadable preferences file, starting empty; kept as"
                         << (kept ? backup : QStringLiteral("(could not move it aside)"));
}

bool PreferencesStore::save()
{
    if (!_writable) {
        qWarning().noquote() << QStringLiteral("Error saving preferences to disk: ") + _readOnlyReason;
        return false;
    }
    const QFileInfo info(_path);
    PrivateFiles::makeFolder(info.absolutePath());
    QSaveFile file(_path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << QStringLiteral("Error saving preferences to disk: ") + file.errorString();
        return false;
    }
    PrivateFiles::restrict(file);
    const QByteArray bytes = QJsonDocument(_data).toJson(QJsonDocument::Indented);
    // commit() can report success after a failed final flush: check the write ourselves.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        qWarning().noquote() << QStringLiteral("Error saving preferences to disk: ") + file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qWarning().noquote() << QStringLiteral("Error saving preferences to disk: ") + file.errorString();
        return false;
    }
    return true;
}

bool PreferencesStore::isWritable()
{
    ensureLoaded();
    return _writable;
}

bool PreferencesStore::put(const QString& name, const QJsonValue& value)
{
    // Must come before the insert, because parse() replaces _data as a whole and would drop the
    // new entry.
    ensureLoaded();
    _data.insert(prefixed(name), value);
    return save();
}

std::optional<QString> PreferencesStore::getString(const QString& name)
{
    ensureLoaded();
    const QJsonValue value = _data.value(prefixed(name));
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

std::optional<bool> PreferencesStore::getBool(const QString& name)
{
    ensureLoaded();
    const QJsonValue value = _data.value(prefixed(name));
    return value.isBool() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

std::optional<qint64> PreferencesStore::getInt(const QString& name)
{
    ensureLoaded();
    const QJsonValue value = _data.value(prefixed(name));
    // JSON has one number type, so a stored fraction passes isDouble(); toInteger() then gives 0
    // for 2.5, not nullopt.
    return value.isDouble() ? std::optional<qint64>(value.toInteger()) : std::nullopt;
}

bool PreferencesStore::contains(const QString& name)
{
    ensureLoaded();
    return _data.contains(prefixed(name));
}

bool PreferencesStore::setString(const QString& name, const QString& value)
{
    return put(name, value);
}

bool PreferencesStore::setBool(const QString& name, bool value)
{
    return put(name, value);
}

bool PreferencesStore::setInt(const QString& name, qint64 value)
{
    return put(name, value);
}

bool PreferencesStore::remove(const QString& name)
{
    ensureLoaded();
    // Removing an absent entry succeeds without touching the disk, even when the store is
    // read-only.
    if (!_data.contains(prefixed(name))) {
        return true;
    }
    _data.remove(prefixed(name));
    return save();
}
