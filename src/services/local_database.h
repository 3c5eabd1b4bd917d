#pragma once

#include "models/date_time.h"
#include "models/draw_record.h"
#include "models/favorite_key.h"
#include "models/generated_key.h"
#include "services/settings.h"

#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class Box;
class BoxStore;

// The local store of keys, personal keys and small settings, in three boxes of
// the box store in the documents folder, and of the official draw history in a
// fourth. Failures of the box store (BoxStoreError) and records of the wrong
// shape (RecordFormatError) reach the caller: nothing here swallows them.
//
// Box "draw_history" (opened on first use): every official draw, one record
// per draw in DrawRecord's stored form ("draw_date", "draw_number",
// "draw_number_formatted", "numbers", "stars", "machine", "ball_set",
// "jackpot_euros"), under its date yyyy-MM-dd as the box key, so that the box
// lists the draws oldest first. Only complete draws are kept. It is filled from
// the service's draw list and topped up by DrawHistoryService.
class LocalDatabase {
public:
    static LocalDatabase& instance();

    // Keeps its boxes in the folder `documentsDir`.
    explicit LocalDatabase(QString documentsDir);
    ~LocalDatabase();
    LocalDatabase(const LocalDatabase&) = delete;
    LocalDatabase& operator=(const LocalDatabase&) = delete;

    // Opens "local_keys", "settings" and "favorite_keys" in the documents
    // folder; later calls return at once.
    void init();
    bool isOpen() const { return _open; }

    // Keys.
    // A key kept in the box: its position there and the key as stored.
    struct StoredKey {
        int position = 0;
        GeneratedKey key;
    };
    // Stores a key made on this device with source "local", "synced_to_server"
    // false, and the moment of saving as its creation time; every submission
    // of the key carries that time (StoredKey::key.createdAt()).
    StoredKey saveLocalKey(const GeneratedKey& key);
    // The same for a key just made with another source (the service's engines
    // give "cloud"): kept with that source, sent like a local key.
    StoredKey saveNewKey(const GeneratedKey& key);
    // Every key, newest "date" first (keys without a date last).
    QList<GeneratedKey> getLocalKeys();

    struct UnsyncedKey {
        int index = 0; // position in the box
        QList<int> numbers;
        QList<int> stars;
        QString source;
        QJsonValue createdAt;
        QJsonValue targetDrawDate;
    };
    // Every record not yet delivered to the service ("synced_to_server"
    // present and not true), whatever its source, in box order. Records copied
    // from the service's history carry no such entry.
    QList<UnsyncedKey> getUnsyncedLocalKeys();
    void markLocalKeysSynced(const QList<int>& positions);
    // Adds the keys that are not yet in the box, local records included: a key
    // is the same as a record with the same numbers, stars and creation time.
    // Returns how many were added.
    int saveCloudKeys(const QList<GeneratedKey>& keys);
    // numbers_stars_createdAt, the identity of a key record.
    static QString cloudKeyHash(const GeneratedKey& key);

    // How many records the key box holds, and how many of them have source
    // "cloud", without reading them as keys.
    struct KeyCounts {
        int total = 0;
        int cloud = 0;
    };
    KeyCounts keyCounts();

    // Settings (the entries of Settings' table that live in the box).
    std::optional<QString> getSetting(const Settings::BoxText& entry);
    // What is stored, or the entry's default.
    QString setting(const Settings::BoxText& entry);
    bool setting(const Settings::BoxFlag& entry);
    void setSetting(const Settings::BoxText& entry, const QString& value);
    void setSetting(const Settings::BoxFlag& entry, bool value);
    // Every setting in one append: all are stored, or none (BoxStoreError).
    void setSettings(const QList<std::pair<Settings::BoxText, QString>>& values);
    QString getDeviceId();
    std::optional<DateTime> getLastKeySyncTimestamp();
    void setLastKeySyncTimestamp(const DateTime& moment);
    std::optional<QString> getLanguage();
    void setLanguage(const QString& code);
    bool hasSeenWalkthrough();
    void setWalkthroughSeen();
    bool hasSeenOnboarding();
    void setOnboardingSeen();
    std::optional<QString> getUserEmail();
    QString getEffectiveEmail();

    // Personal keys.
    void saveFavoriteKey(const FavoriteKey& key);
    // Newest first. A stored record that cannot be read is left out (and left
    // on disk as it is) with one log line; its box key is added to `unreadable` when given.
    QList<FavoriteKey> getFavoriteKeys(QStringList* unreadable = nullptr);
    void deleteFavoriteKey(const QString& id);
    bool isFavorite(const QList<int>& numbers, const QList<int>& stars);

    // Draw history, oldest first. A stored record that cannot be read is left
    // out and its date added to `unreadable` when given.
    QList<DrawRecord> getHistoryDraws(QStringList* unreadable = nullptr);
    // Puts complete draws under their dates (a draw already kept is replaced), in one append.
    void saveHistoryDraws(const QList<DrawRecord>& draws);
    std::optional<QDate> lastHistoryDrawDate();
    int historyDrawCount();
    void clearHistoryDraws();

private:
    Box& localKeys();
    Box& settings();
    Box& favorites();
    Box& drawHistory();
    QSet<QString>& cloudHashes();

    QString _documentsDir;
    std::unique_ptr<BoxStore> _store;
    Box* _localKeys = nullptr;
    Box* _settings = nullptr;
    Box* _favorites = nullptr;
    Box* _drawHistory = nullptr;
    bool _open = false;
    std::optional<QSet<QString>> _cloudHashes;
};
