#pragma once

namespace server {

class HttpServer;
struct ServiceContext;

// /public/draws/statistics and /public/draws/ai/randomness-test.
namespace AnalysisRoutes {

void install(HttpServer& http, ServiceContext& context);

} // namespace AnalysisRoutes

} // namespace server
