#pragma once

namespace server {

class HttpServer;
struct ServiceContext;

// /api/auth/register, login, magic-link, verify-code, verify, logout.
namespace AccountRoutes {

void install(HttpServer& http, ServiceContext& context);

} // namespace AccountRoutes

} // namespace server
