#pragma once

class QObject;

// The application's shared services are made and wired here, in order: each
// is handed what it takes from another, so that none reaches for another's
// instance where a value can be handed in. Every service keeps its instance()
// accessor for the code that uses it.
namespace AppServices {

// Hands the services what they take from one another: the backend client sends
// the session token of the signed-in user (AuthService) with the requests that
// carry their own data. main calls it first; the test seam calls it again.
void connect();

// Everything the first frame does not need, in order: the keyring is read
// (off the interface thread, before any credential is needed), the integrity
// step runs (it only reports), the latest draw is kept current in the
// background, and the local draw history is topped up now and whenever a
// newer draw is seen. The background work belongs to `owner`.
void startAfterFirstFrame(QObject* owner);

// The test seam: lets the work under way end first (requests aborted, the
// synchronisations and reports they belong to run to their end), then every
// service starts afresh from AppConfig, the preferences read from its
// application-data folder, wired as connect() wires them. Work that does not
// end within a bounded number of event-loop rounds is reported in the log.
void resetForTests();

} // namespace AppServices
