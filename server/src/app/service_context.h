#pragma once

#include <QString>

class Clock;

namespace server {

class ResultsFeed;

class AccountService;
class KeyStore;
class PresenceStore;
class RateLimiter;
class SnapshotHolder;
class SupportDesk;
class Database;
struct ServerConfig;

// What the route handlers share. Owned by QuintaraService; every member
// outlives the HTTP server that uses it.
struct ServiceContext {
    Database& db;
    SnapshotHolder& data;
    const ServerConfig& config;
    const Clock& clock;
    QString geoCountry;
    AccountService& accounts;
    KeyStore& keys;
    PresenceStore& presence;
    SupportDesk& support;
    RateLimiter& limits;
    // The scheduled import from a results source, when one is configured.
    const ResultsFeed* feed = nullptr;
};

} // namespace server
