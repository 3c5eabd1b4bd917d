#include "services/local_database.h"

#include "box_store/box_store.h"
#include "platform/app_config.h"
#include "platform/clock.h"
#include "services/box_records.h"

#include <QDebug>

#include <algorithm>

namespace {

std::unique_ptr<LocalDatabase>& sharedDatabase()
{
    static std::unique_ptr<LocalDatabase> database;
    return database;
}

const QString kTrue = QStringLiteral("true");

std::string utf8(const QString& text)
{
    return text.toStdString();
}

QJsonValue entry(const QJsonObject& record, const char* name)
{
    return record.value(QLatin1String(name));
}

} // namespace

LocalDatabase& LocalDatabase::instance()
{
    auto& database = sharedDatabase();
    if (!database) {
        database = std::make_unique<LocalDatabase>();
    }
    return *database;
}

void LocalDatabase::resetForTests()
{
    sharedDatabase().reset();
}

LocalDatabase::LocalDatabase() = default;

LocalDatabase::~LocalDatabase()
{
    if (_store) {
        _store->closeAll();
    }
}

void LocalDatabase::init()
{
    if (_open) {
        return;
    }
    if (!_store) {
        _store = std::make_unique<BoxStore>(AppConfig::instance().documentsDir.toStdString());
        _store->setLogSink([](std::string_view line) {
            qDebug().noquote() << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        });
    }
    _localKeys = &_store->openBox("local_keys");
    _settings = &_store->openBox("settings");
    _favorites = &_store->openBox("favorite_keys");
    _open = true;
}

Box& LocalDatabase::localKeys()
{
    init();
    return *_localKeys;
}

Box& LocalDatabase::settings()
{
    init();
    return *_settings;
}

Box& LocalDatabase::favorites()
{
    init();
    return *_favorites;
}

Box& LocalDatabase::drawHistory()
{
    init();
    if (!_drawHistory) {
        _drawHistory = &_store->openBox("draw_history");
    }
    return *_drawHistory;
}

void LocalDatabase::saveLocalKey(const GeneratedKey& key)
{
    OrderedRecord record = key.toStoredRecord();
    record.set(QStringLiteral("date"), key.date().value_or(DateTime::now().toDateString()));
    record.set(QStringLiteral("source"), QStringLiteral("local"));
    record.set(QStringLiteral("created_at"), DateTime::now().toIsoString());
    record.append(QStringLiteral("synced_to_server"), false);
    localKeys().add(BoxRecords::toBox(record));
}

QList<GeneratedKey> LocalDatabase::getLocalKeys()
{
    Box& box = localKeys();
    QList<GeneratedKey> keys;
    keys.reserve(static_cast<qsizetype>(box.size()));
    for (std::size_t i = 0; i < box.size(); ++i) {
        keys.append(GeneratedKey::fromStoredRecord(BoxRecords::toObject(box.valueAt(i))));
    }
    std::stable_sort(keys.begin(), keys.end(), [](const GeneratedKey& a, const GeneratedKey& b) {
        return a.date().value_or(QString()) > b.date().value_or(QString());
    });
    return keys;
}

QList<LocalDatabase::UnsyncedKey> LocalDatabase::getUnsyncedLocalKeys()
{
    Box& box = localKeys();
    QList<UnsyncedKey> unsynced;
    for (std::size_t i = 0; i < box.size(); ++i) {
        const BoxValue& value = box.valueAt(i);
        if (value.isNull()) {
            continue;
        }
        const QJsonObject record = BoxRecords::toObject(value);
        if (entry(record, "synced_to_server") == QJsonValue(true) ||
            entry(record, "source") != QJsonValue(QStringLiteral("local"))) {
            continue;
        }
        UnsyncedKey key;
        key.index = static_cast<int>(i);
        key.numbers = RecordRead::integerList(entry(record, "numbers"), "numbers");
        key.stars = RecordRead::integerList(entry(record, "stars"), "stars");
        key.createdAt = entry(record, "created_at");
        key.targetDrawDate = entry(record, "target_draw_date");
        unsynced.append(key);
    }
    return unsynced;
}

void LocalDatabase::markLocalKeysSynced(const QList<int>& positions)
{
    Box& box = localKeys();
    std::vector<std::pair<BoxKey, BoxValue>> updates;
    for (int position : positions) {
        if (position < 0 || static_cast<std::size_t>(position) >= box.size()) {
            continue;
        }
        BoxValue copy = box.valueAt(static_cast<std::size_t>(position));
        if (copy.type() != BoxValue::Type::Map) {
            continue;
        }
        copy.set("synced_to_server", BoxValue(true));
        updates.emplace_back(box.keyAt(static_cast<std::size_t>(position)), std::move(copy));
    }
    if (!updates.empty()) {
        box.putAll(std::move(updates));
    }
}

QString LocalDatabase::cloudKeyHash(const GeneratedKey& key)
{
    return FavoriteKey::hashOf(key.numbers(), key.stars()) + QLatin1Char('_') + key.createdAt().toIsoString();
}

QSet<QString>& LocalDatabase::cloudHashes()
{
    if (!_cloudHashes) {
        Box& box = localKeys();
        QSet<QString> hashes;
        hashes.reserve(static_cast<qsizetype>(box.size()));
        for (std::size_t i = 0; i < box.size(); ++i) {
            const BoxValue* hash = box.valueAt(i).find("hash");
            if (hash && hash->type() == BoxValue::Type::Text) {
                hashes.insert(QString::fromStdString(hash->asText()));
            }
        }
        _cloudHashes = std::move(hashes);
    }
    return *_cloudHashes;
}

int LocalDatabase::saveCloudKeys(const QList<GeneratedKey>& keys)
{
    QSet<QString>& known = cloudHashes();
    std::vector<BoxValue> records;
    QSet<QString> added;
    for (const GeneratedKey& key : keys) {
        const QString hash = cloudKeyHash(key);
        if (known.contains(hash) || added.contains(hash)) {
            continue;
        }
        OrderedRecord record = key.toStoredRecord();
        record.set(QStringLiteral("date"), key.date().value_or(DateTime::now().toDateString()));
        record.append(QStringLiteral("hash"), hash);
        added.insert(hash);
        records.push_back(BoxRecords::toBox(record));
    }
    // One append for the whole list: one write reaches the disk, not one per key.
    localKeys().addAll(std::move(records));
    known.unite(added);
    return static_cast<int>(added.size());
}

std::optional<QString> LocalDatabase::getSetting(const QString& name)
{
    const BoxValue* value = settings().get(BoxKey(utf8(name)));
    if (!value || value->isNull()) {
        return std::nullopt;
    }
    if (value->type() != BoxValue::Type::Text) {
        throw RecordFormatError("setting \"" + utf8(name) + "\" is not a text");
    }
    return QString::fromStdString(value->asText());
}

void LocalDatabase::setSetting(const QString& name, const QString& value)
{
    settings().put(BoxKey(utf8(name)), BoxValue(utf8(value)));
}

void LocalDatabase::setSettings(const QList<QPair<QString, QString>>& values)
{
    std::vector<std::pair<BoxKey, BoxValue>> entries;
    entries.reserve(static_cast<std::size_t>(values.size()));
    for (const auto& [name, value] : values) {
        entries.emplace_back(BoxKey(utf8(name)), BoxValue(utf8(value)));
    }
    settings().putAll(std::move(entries));
}

QString LocalDatabase::getDeviceId()
{
    if (const auto stored = getSetting(QStringLiteral("device_id"))) {
        return *stored;
    }
    const std::int64_t millis = Clock::current().nowMicros() / 1000;
    const std::int64_t second = Clock::current().nowMicros();
    const QString id = QStringLiteral("qv_%1_%2").arg(millis).arg(second % 1000);
    setSetting(QStringLiteral("device_id"), id);
    return id;
}

std::optional<DateTime> LocalDatabase::getLastKeySyncTimestamp()
{
    const auto text = getSetting(QStringLiteral("last_key_sync"));
    return text ? DateTime::parseLenient(*text) : std::nullopt;
}

void LocalDatabase::setLastKeySyncTimestamp(const DateTime& moment)
{
    setSetting(QStringLiteral("last_key_sync"), moment.toIsoString());
}

std::optional<QString> LocalDatabase::getLanguage()
{
    return getSetting(QStringLiteral("language"));
}

void LocalDatabase::setLanguage(const QString& code)
{
    setSetting(QStringLiteral("language"), code);
}

bool LocalDatabase::hasSeenWalkthrough()
{
    return getSetting(QStringLiteral("walkthrough_seen")) == kTrue;
}

void LocalDatabase::setWalkthroughSeen()
{
    setSetting(QStringLiteral("walkthrough_seen"), kTrue);
}

bool LocalDatabase::hasSeenOnboarding()
{
    return getSetting(QStringLiteral("onboarding_seen")) == kTrue;
}

void LocalDatabase::setOnboardingSeen()
{
    setSetting(QStringLiteral("onboarding_seen"), kTrue);
}

std::optional<QString> LocalDatabase::getUserEmail()
{
    return getSetting(QStringLiteral("user_email"));
}

QString LocalDatabase::getEffectiveEmail()
{
    return getUserEmail().value_or(QString());
}

void LocalDatabase::saveFavoriteKey(const FavoriteKey& key)
{
    favorites().put(BoxKey(utf8(key.id())), BoxRecords::toBox(key.toMap()));
}

QList<FavoriteKey> LocalDatabase::getFavoriteKeys()
{
    Box& box = favorites();
    QList<FavoriteKey> keys;
    for (std::size_t i = 0; i < box.size(); ++i) {
        keys.append(FavoriteKey::fromMap(BoxRecords::toObject(box.valueAt(i))));
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const FavoriteKey& a, const FavoriteKey& b) { return a.createdAt() > b.createdAt(); });
    return keys;
}

void LocalDatabase::deleteFavoriteKey(const QString& id)
{
    favorites().remove({BoxKey(utf8(id))});
}

bool LocalDatabase::isFavorite(const QList<int>& numbers, const QList<int>& stars)
{
    const QString wanted = FavoriteKey::hashOf(numbers, stars);
    const QList<FavoriteKey> keys = getFavoriteKeys();
    return std::any_of(keys.begin(), keys.end(), [&](const FavoriteKey& key) { return key.hash() == wanted; });
}

QList<DrawRecord> LocalDatabase::getHistoryDraws(QStringList* unreadable)
{
    Box& box = drawHistory();
    QList<DrawRecord> draws;
    draws.reserve(static_cast<qsizetype>(box.size()));
    for (std::size_t i = 0; i < box.size(); ++i) {
        try {
            draws.append(DrawRecord::fromStored(BoxRecords::toObject(box.valueAt(i))));
        } catch (const RecordFormatError&) {
            if (unreadable) {
                unreadable->append(QString::fromStdString(box.keyAt(i).toString()));
            }
        }
    }
    return draws;
}

void LocalDatabase::saveHistoryDraws(const QList<DrawRecord>& draws)
{
    std::vector<std::pair<BoxKey, BoxValue>> entries;
    entries.reserve(static_cast<std::size_t>(draws.size()));
    for (const DrawRecord& draw : draws) {
        if (!draw.isComplete()) {
            throw RecordFormatError("the draw " + draw.dateText.toStdString() + " is not complete");
        }
        entries.emplace_back(BoxKey(utf8(draw.date->toString(Qt::ISODate))), BoxRecords::toBox(draw.toStored()));
    }
    if (!entries.empty()) {
        drawHistory().putAll(std::move(entries));
    }
}

std::optional<QDate> LocalDatabase::lastHistoryDrawDate()
{
    Box& box = drawHistory();
    if (box.size() == 0) {
        return std::nullopt;
    }
    const QDate date = QDate::fromString(QString::fromStdString(box.keyAt(box.size() - 1).toString()), Qt::ISODate);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

int LocalDatabase::historyDrawCount()
{
    return static_cast<int>(drawHistory().size());
}

void LocalDatabase::clearHistoryDraws()
{
    Box& box = drawHistory();
    if (box.size() > 0) {
        box.remove(box.keys());
    }
}
