#pragma once

class QObject;

// The application's shared services are made and wired here, in order: each
// is handed, when it is made, what it uses (the HTTP client, the stores, the
// addresses and folders of AppConfig, the session token source, the other
// services it calls), so that none reaches for another's instance. Every
// service keeps its instance() accessor for the code that uses it (screens,
// use cases): it gives the one made here, making it (after what it is handed)
// on first use. A service goes before anything it was handed.
namespace AppServices {

// Makes every service, in order. main calls it once the configuration is final.
void create();

// Everything the first frame does not need, in order: the keyring is read
// (off the interface thread, before any credential is needed), the integrity
// step runs (it only reports), the latest draw is kept current in the
// background, and the local draw history is topped up now and whenever a
// newer draw is seen. The background work belongs to `owner`.
void startAfterFirstFrame(QObject* owner);

// The test seam: lets the work under way end first (requests aborted, the
// synchronisations and reports they belong to run to their end), then every
// service goes, those that use others first, and the next instance() makes it
// afresh from AppConfig and the preferences read from its application-data
// folder. Work that does not end within a bounded number of event-loop rounds
// is reported in the log.
void resetForTests();

} // namespace AppServices
