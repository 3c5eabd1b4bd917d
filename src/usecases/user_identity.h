#pragma once

// Who the backend's requests come from: this device's identifier and the
// e-mail kept on it, sent with every request from now on (no API key).
namespace UserIdentity {

// Reads both from the local database again; when it cannot be read, the log says so and the headers stay as they were.
void refresh();

} // namespace UserIdentity
