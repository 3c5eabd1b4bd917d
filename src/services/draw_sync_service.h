#pragma once

#include "models/draw_result.h"

#include <QObject>
#include <QTimer>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class ApiService;

// Keeps the latest official draw: the stored copy at start, then the backend's
// latest draw now and every 5 minutes. Only a newer draw replaces the one held.
class DrawSyncService final : public QObject {
    Q_OBJECT

public:
    static DrawSyncService& instance();

    // Keeps the latest draw of `api`.
    explicit DrawSyncService(ApiService& api)
        : _api(api)
    {
    }

    static constexpr std::chrono::seconds kPollInterval{300};

    QCoro::Task<> initialize();
    // True when a newer result was taken.
    QCoro::Task<bool> syncFromServer();
    const std::optional<DrawResult>& latestResult() const { return _latestResult; }

    // Whether a fetched draw replaces the one held. The same draw (the same
    // identifier, such as 045/2025) never does, whatever its date. Draw
    // numbers restart every year (001/2027 follows 104/2026), so a later draw
    // date decides first: the date DrawResult::fromApiResponse gives, its
    // fallbacks included, so that an answer without a usable
    // "latest_draw_date" still moves into the new year. The number decides
    // between draws of the same day.
    static bool isNewer(const DrawResult& held, const DrawResult& fetched);

    // Called each time a newer draw is taken (the draw history tops itself up).
    void setOnNewerDraw(std::function<void()> callback) { _onNewerDraw = std::move(callback); }

    void _loadFromStorage();
    void _saveToStorage(const DrawResult& result);
    void _startPolling();
    bool isPolling() const { return _pollTimer && _pollTimer->isActive(); }

signals:
    // A newer draw was taken (after the callback above).
    void newerDraw();

private:
    ApiService& _api;
    std::optional<DrawResult> _latestResult;
    std::unique_ptr<QTimer> _pollTimer;
    std::function<void()> _onNewerDraw;
};
