#pragma once

namespace server {

class HttpServer;
struct ServiceContext;

// /public/draws/ai/engines, best, scientific-comparison, battle/draws,
// battle/{date} and explain: the engines and their walk-forward backtest.
namespace EngineRoutes {

void install(HttpServer& http, ServiceContext& context);

} // namespace EngineRoutes

} // namespace server
