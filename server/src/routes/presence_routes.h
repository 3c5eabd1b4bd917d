#pragma once

namespace server {

class HttpServer;
struct ServiceContext;

// /api/heartbeat and /api/support/send.
namespace PresenceRoutes {

void install(HttpServer& http, ServiceContext& context);

} // namespace PresenceRoutes

} // namespace server
