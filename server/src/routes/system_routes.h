#pragma once

namespace server {

class HttpServer;
struct ServiceContext;

// /health (with the announced app version) and the IP-geolocation stand-in /json.
namespace SystemRoutes {

void install(HttpServer& http, ServiceContext& context);

} // namespace SystemRoutes

} // namespace server
