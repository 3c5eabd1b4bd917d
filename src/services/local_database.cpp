#include "services/local_database.h"

#include "box_store/box_store.h"
#include "models/record_reader.h"
#include "platform/clock.h"
#include "services/box_records.h"
#include "services/log_line.h"

#include <QDebug>

#include <algorithm>
#include <utility>

namespace {

const QString kTrue = QStringLiteral("true");

std::string utf8(const QString& text)
{
    return text.toStdString();
}

QJsonValue entry(const QJsonObject& record, const char* name)
{
    return record.value(QLatin1String(name));
}

// A missing entry, or one that is not an integer list, gives an empty list instead of an error.
QList<int> intsOf(const BoxValue* value)
{
    QList<int> ints;
    if (value && value->type() == BoxValue::Type::IntList) {
        for (const std::int64_t v : value->asIntList()) {
            ints.append(static_cast<int>(v));
        }
    }
    return ints;
}

// The identity of a key record: its "hash" when it has one, else the same
// text made from its numbers, stars and creation time. None for a record
// without a readable creation time.
std::optional<QString> identityOf(const BoxValue& record)
{
    // saveCloudKeys writes a hash into its records; a record without one has its identity rebuilt
    // below.
    if (const BoxValue* hash = record.find("hash"); hash && hash->type() == BoxValue::Type::Text) {
        return QString::fromStdString(hash->asText());
    }
    const BoxValue* created = record.find("created_at");
    if (!created || created->type() != BoxValue::Type::Text) {
        return std::nullopt;
    }
    const auto moment = DateTime::parseLenient(QString::fromStdString(created->asText()));
    if (!moment) {
        return std::nullopt;
    }
    // Has to match cloudKeyHash character for character, or a key already in the box would be
    // taken for a new one.
    return FavoriteKey::hashOf(intsOf(record.find("numbers")), intsOf(record.find("stars"))) + QLatin1Char('_') +
           moment->toIsoString();
}

} // namespace

LocalDatabase::LocalDatabase(QString documentsDir)
    : _documentsDir(std::move(documentsDir))
{
}

LocalDatabase::~LocalDatabase()
{
    // The Box pointers are borrowed from the store, so none of them may be used after this.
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
        _store = std::make_unique<BoxStore>(_documentsDir.toStdString());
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

LocalDatabase::StoredKey LocalDatabase::saveLocalKey(const GeneratedKey& key)
{
    GeneratedKey::Fields fields = key.fields();
    fields.source = QStringLiteral("local");
    return saveNewKey(GeneratedKey(std::move(fields)));
}

LocalDatabase::StoredKey LocalDatabase::saveNewKey(const GeneratedKey& key)
{
    // One clock reading serves as creation time and as the date of a key that has none. A creation
    // time already in the key is overwritten.
    const DateTime savedAt = DateTime::now();
    GeneratedKey::Fields fields = key.fields();
    fields.date = key.date().value_or(savedAt.toDateString());
    fields.createdAt = savedAt;
    GeneratedKey stored(std::move(fields));

    OrderedRecord record = stored.toStoredRecord();
    // This entry is what makes getUnsyncedLocalKeys list the record until markLocalKeysSynced sets
    // it to true.
    record.append(QStringLiteral("synced_to_server"), false);
    Box& box = localKeys();
    box.add(BoxRecords::toBox(record));
    // Keeps an already built set in step, so that this key is not added again when it comes back
    // in the cloud history. When the set is not built yet, cloudHashes will read the record from
    // the box. It follows the add, so a failed write leaves no identity behind.
    if (_cloudHashes) {
        _cloudHashes->insert(cloudKeyHash(stored));
    }
    // The new record is the last one: a box that now holds 7 records gives position 6.
    return {static_cast<int>(box.size()) - 1, std::move(stored)};
}

QList<GeneratedKey> LocalDatabase::getLocalKeys()
{
    Box& box = localKeys();
    QList<GeneratedKey> keys;
    keys.reserve(static_cast<qsizetype>(box.size()));
    for (std::size_t i = 0; i < box.size(); ++i) {
        keys.append(BoxRecords::storedKey(box.valueAt(i)));
    }
    // Newest date first, keys of one date in box order. Keys next to each
    // other that share the text read for their date form one run, so the runs
    // are sorted (stably, a few hundred rather than every key) and the keys
    // themselves move once.
    static const QString kNoDate;
    const auto dateOf = [&keys](qsizetype i) -> const QString& {
        const std::optional<QString>& date = keys.at(i).date();
        return date ? *date : kNoDate;
    };
    struct Run {
        qsizetype first;
        qsizetype size;
    };
    std::vector<Run> runs;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (!runs.empty() && dateOf(runs.back().first).constData() == dateOf(i).constData()) {
            ++runs.back().size;
        } else {
            runs.push_back({i, 1});
        }
    }
    std::stable_sort(runs.begin(), runs.end(), [&](const Run& a, const Run& b) {
        const QString& da = dateOf(a.first);
        const QString& db = dateOf(b.first);
        return da.constData() != db.constData() && da > db;
    });
    QList<GeneratedKey> sorted;
    sorted.reserve(keys.size());
    for (const Run& run : runs) {
        for (qsizetype i = run.first; i < run.first + run.size; ++i) {
            sorted.append(std::move(keys[i]));
        }
    }
    return sorted;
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
        const BoxValue* synced = value.find("synced_to_server");
        if (!synced || (synced->type() == BoxValue::Type::Bool && synced->asBool())) {
            continue;
        }
        const QJsonObject record = BoxRecords::toObject(value);
        UnsyncedKey key;
        key.index = static_cast<int>(i);
        const RecordReader read(record);
        key.numbers = read.integers("numbers");
        key.stars = read.integers("stars");
        key.source = read.optionalText("source").value_or(QStringLiteral("local"));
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
        // A position outside the box is skipped, so one stale entry does not stop the others from
        // being marked.
        if (position < 0 || static_cast<std::size_t>(position) >= box.size()) {
            continue;
        }
        // The change is made on a copy, and the box sees it only through putAll below, which
        // writes all the marked records together.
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

// The creation time is part of the identity, so the same numbers and stars made at two moments are
// two records. isFavorite leaves the time out and compares numbers and stars alone.
QString LocalDatabase::cloudKeyHash(const GeneratedKey& key)
{
    return FavoriteKey::hashOf(key.numbers(), key.stars()) + QLatin1Char('_') + key.createdAt().toIsoString();
}

QSet<QString>& LocalDatabase::cloudHashes()
{
    if (!_cloudHashes) {
        Box& box = localKeys();
        // Filled apart from the member and moved in at the end: if reading a record throws, the
        // member stays unset and the next call starts over. Records without an identity are left
        // out.
        QSet<QString> hashes;
        hashes.reserve(static_cast<qsizetype>(box.size()));
        for (std::size_t i = 0; i < box.size(); ++i) {
            if (const auto identity = identityOf(box.valueAt(i))) {
                hashes.insert(*identity);
            }
        }
        _cloudHashes = std::move(hashes);
    }
    return *_cloudHashes;
}

LocalDatabase::KeyCounts LocalDatabase::keyCounts()
{
    Box& box = localKeys();
    KeyCounts counts;
    counts.total = static_cast<int>(box.size());
    for (std::size_t i = 0; i < box.size(); ++i) {
        // The source alone decides, so a key kept by saveNewKey with source "cloud" counts here as
        // well as those from saveCloudKeys.
        const BoxValue* source = box.valueAt(i).find("source");
        if (source && source->type() == BoxValue::Type::Text && source->asText() == "cloud") {
            ++counts.cloud;
        }
    }
    return counts;
}

int LocalDatabase::saveCloudKeys(const QList<GeneratedKey>& keys)
{
    QSet<QString>& known = cloudHashes();
    std::vector<BoxValue> records;
    // Holds the identities new in this call, which also catches repeats within the list: A, B, A
    // stores two records and returns 2.
    QSet<QString> added;
    for (const GeneratedKey& key : keys) {
        const QString hash = cloudKeyHash(key);
        if (known.contains(hash) || added.contains(hash)) {
            continue;
        }
        OrderedRecord record = key.toStoredRecord();
        // A key without a date is stored with today's.
        record.set(QStringLiteral("date"), key.date().value_or(DateTime::now().toDateString()));
        record.append(QStringLiteral("hash"), hash);
        added.insert(hash);
        records.push_back(BoxRecords::toBox(record));
    }
    // One append for the whole list: one write reaches the disk, not one per key.
    localKeys().addAll(std::move(records));
    // Merged only after the write. Had addAll thrown, the set would otherwise claim keys that are
    // not in the box, and later runs would skip them.
    known.unite(added);
    return static_cast<int>(added.size());
}

std::optional<QString> LocalDatabase::getSetting(const Settings::BoxText& entry)
{
    const BoxValue* value = settings().get(BoxKey(entry.name));
    if (!value || value->isNull()) {
        return std::nullopt;
    }
    if (value->type() != BoxValue::Type::Text) {
        throw RecordFormatError("setting \"" + std::string(entry.name) + "\" is not a text");
    }
    return QString::fromStdString(value->asText());
}

QString LocalDatabase::setting(const Settings::BoxText& entry)
{
    return getSetting(entry).value_or(entry.fallback);
}

bool LocalDatabase::setting(const Settings::BoxFlag& entry)
{
    const auto stored = getSetting(Settings::BoxText{entry.name, {}, entry.owner});
    return stored ? *stored == kTrue : entry.fallback;
}

void LocalDatabase::setSetting(const Settings::BoxText& entry, const QString& value)
{
    settings().put(BoxKey(entry.name), BoxValue(utf8(value)));
}

void LocalDatabase::setSetting(const Settings::BoxFlag& entry, bool value)
{
    setSetting(Settings::BoxText{entry.name, {}, entry.owner}, value ? kTrue : QStringLiteral("false"));
}

void LocalDatabase::setSettings(const QList<std::pair<Settings::BoxText, QString>>& values)
{
    std::vector<std::pair<BoxKey, BoxValue>> entries;
    entries.reserve(static_cast<std::size_t>(values.size()));
    for (const auto& [entry, value] : values) {
        entries.emplace_back(BoxKey(entry.name), BoxValue(utf8(value)));
    }
    settings().putAll(std::move(entries));
}

QString LocalDatabase::getDeviceId()
{
    if (const auto stored = getSetting(Settings::kDeviceId)) {
        return *stored;
    }
    const std::int64_t millis = Clock::current().nowMicros() / 1000;
    const std::int64_t second = Clock::current().nowMicros();
    const QString id = QStringLiteral("qv_%1_%2").arg(millis).arg(second % 1000);
    setSetting(Settings::kDeviceId, id);
    return id;
}

std::optional<DateTime> LocalDatabase::getLastKeySyncTimestamp()
{
    const auto text = getSetting(Settings::kLastKeySync);
    return text ? DateTime::parseLenient(*text) : std::nullopt;
}

void LocalDatabase::setLastKeySyncTimestamp(const DateTime& moment)
{
    setSetting(Settings::kLastKeySync, moment.toIsoString());
}

std::optional<QString> LocalDatabase::getLanguage()
{
    return getSetting(Settings::kLanguage);
}

void LocalDatabase::setLanguage(const QString& code)
{
    setSetting(Settings::kLanguage, code);
}

bool LocalDatabase::hasSeenWalkthrough()
{
    return setting(Settings::kWalkthroughSeen);
}

void LocalDatabase::setWalkthroughSeen()
{
    setSetting(Settings::kWalkthroughSeen, true);
}

bool LocalDatabase::hasSeenOnboarding()
{
    return setting(Settings::kOnboardingSeen);
}

void LocalDatabase::setOnboardingSeen()
{
    setSetting(Settings::kOnboardingSeen, true);
}

std::optional<QString> LocalDatabase::getUserEmail()
{
    return getSetting(Settings::kUserEmail);
}

QString LocalDatabase::getEffectiveEmail()
{
    return getUserEmail().value_or(QString());
}

void LocalDatabase::saveFavoriteKey(const FavoriteKey& key)
{
    // The key's id is its box key, the same one deleteFavoriteKey removes by.
    favorites().put(BoxKey(utf8(key.id())), BoxRecords::toBox(key.toMap()));
}

QList<FavoriteKey> LocalDatabase::getFavoriteKeys(QStringList* unreadable)
{
    Box& box = favorites();
    QList<FavoriteKey> keys;
    for (std::size_t i = 0; i < box.size(); ++i) {
        // The try surrounds one record at a time, so an unreadable one does not hide the rest.
        // Only RecordFormatError is caught; other failures reach the caller.
        try {
            keys.append(FavoriteKey::fromMap(BoxRecords::toObject(box.valueAt(i))));
        } catch (const RecordFormatError& error) {
            const QString id = QString::fromStdString(box.keyAt(i).toString());
            logLine(QStringLiteral("[MyKeys] Personal key %1 cannot be read and is left out: ").arg(id) +
                    errorText(error));
            if (unreadable) {
                unreadable->append(id);
            }
        }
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
    // Each call reads and decodes the whole box, and a record that cannot be read does not count
    // as a match.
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
            // Unlike getFavoriteKeys, this writes no log line: without the list, a skipped draw
            // goes unnoticed.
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
        // Thrown before anything is written, so one incomplete draw keeps the whole list out of
        // the box.
        if (!draw.isComplete()) {
            throw RecordFormatError("the draw " + draw.dateText.toStdString() + " is not complete");
        }
        // Year, month and day with leading zeros sort as text in date order, which
        // lastHistoryDrawDate relies on.
        entries.emplace_back(BoxKey(utf8(draw.date->toString(Qt::ISODate))), BoxRecords::toBox(draw.toStored()));
    }
    if (!entries.empty()) {
        drawHistory().putAll(std::move(entries));
    }
}

std::optional<QDate> LocalDatabase::lastHistoryDrawDate()
{
    Box& box = drawHistory();
    // size() is unsigned, so the size() - 1 below would wrap round on an empty box.
    if (box.size() == 0) {
        return std::nullopt;
    }
    // The last box key is the newest date. A key that is not an ISO date gives no result rather
    // than an error.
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
        // Removes the records but leaves the box open, so the cached pointer stays in use for the
        // next save.
        box.remove(box.keys());
    }
}
