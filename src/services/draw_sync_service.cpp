#include "services/draw_sync_service.h"

#include "services/api_service.h"
#include "services/log_line.h"
#include "services/running_work.h"
#include "services/settings.h"

#include <QJsonDocument>

namespace {

QString textOrNull(const std::optional<QString>& value)
{
    return value.value_or(QStringLiteral("null"));
}

} // namespace

// The stored draw is loaded first so that the first fetched one is compared with it and not taken
// as new on every start. A failed first sync returns false, so polling starts all the same.
QCoro::Task<> DrawSyncService::initialize()
{
    _loadFromStorage();
    co_await syncFromServer();
    _startPolling();
}

void DrawSyncService::_loadFromStorage()
{
    const auto stored = Settings::find(Settings::kLatestDraw);
    if (!stored) {
        return;
    }
    try {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8(), &error);
        if (!document.isObject()) {
            throw RecordFormatError(error.error != QJsonParseError::NoError ? error.errorString().toStdString()
                                                                            : "the stored result is not an object");
        }
        _latestResult = DrawResult::fromJson(document.object());
        logLine(QStringLiteral("[DrawSync] Loaded from storage: %1").arg(_latestResult->drawNumber()));
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[DrawSync] Error loading from storage: ") + errorText(error));
    }
}

QCoro::Task<bool> DrawSyncService::syncFromServer()
{
    const RunningWork running;
    try {
        const std::optional<DrawResult> fetched = co_await _api.getLatestDraw();
        logLine(QStringLiteral("[DrawSync] API Response: ") +
                (fetched ? QString::fromUtf8(fetched->toJson().toJsonText()) : QStringLiteral("null")));
        if (!fetched) {
            co_return false;
        }
        logLine(QStringLiteral("[DrawSync] Response machine: %1, ball_set: %2, draw_number: %3")
                    .arg(textOrNull(fetched->machine()), textOrNull(fetched->ballSet()),
                         textOrNull(fetched->drawNumberFormatted())));
        logLine(QStringLiteral("[DrawSync] Parsed machine: %1, ballSet: %2, drawNumberFormatted: %3")
                    .arg(textOrNull(fetched->machine()), textOrNull(fetched->ballSet()),
                         textOrNull(fetched->drawNumberFormatted())));
        if (_latestResult && !isNewer(*_latestResult, *fetched)) {
            co_return false;
        }
        _latestResult = *fetched;
        _saveToStorage(*fetched);
        logLine(QStringLiteral("[DrawSync] New result: %1 - %2 + %3")
                    .arg(QString::number(fetched->drawNumber()), formatIntList(fetched->numbers()),
                         formatIntList(fetched->stars())));
        if (_onNewerDraw) {
            _onNewerDraw();
        }
        emit newerDraw();
        co_return true;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[DrawSync] Error syncing from server: ") + errorText(error));
    }
    co_return false;
}

bool DrawSyncService::isNewer(const DrawResult& held, const DrawResult& fetched)
{
    const QString heldId = held.drawNumberFormatted().value_or(QString());
    // An empty identifier proves nothing, so two draws without one go on to the date and number
    // tests.
    if (!heldId.isEmpty() && heldId == fetched.drawNumberFormatted().value_or(QString())) {
        return false;
    }
    const QString heldDay = held.drawDate().toDateString();
    const QString fetchedDay = fetched.drawDate().toDateString();
    if (heldDay != fetchedDay) {
        // A text comparison, which follows the calendar as long as the day is written year first
        // with leading zeros. Held 2025-06-06 and fetched 2025-06-03 gives false, even if the
        // fetched number is higher.
        return fetchedDay > heldDay;
    }
    // Strictly greater: on the same day 46 replaces 45, but an equal number does not, so one draw
    // is not announced twice.
    return fetched.drawNumber() > held.drawNumber();
}

void DrawSyncService::_saveToStorage(const DrawResult& result)
{
    const bool written = Settings::write(Settings::kLatestDraw, QString::fromUtf8(result.toJson().toJsonText()));
    if (written) {
        logLine(QStringLiteral("[DrawSync] Saved to storage: %1").arg(result.drawNumber()));
    } else {
        logLine(QStringLiteral("[DrawSync] Error saving to storage: the preferences file could not be written"));
    }
}

void DrawSyncService::_startPolling()
{
    // Assigning a new timer destroys the earlier one, so a second call leaves one timer running.
    // Its first tick comes a full interval later, which suits initialize(), as that has just
    // synced.
    _pollTimer = std::make_unique<QTimer>();
    _pollTimer->setInterval(kPollInterval);
    connect(_pollTimer.get(), &QTimer::timeout, this, [this] {
        // The sync is started without blocking the timer's handler; passing this as context ties
        // the callback to the service's lifetime.
        QCoro::connect(syncFromServer(), this, [](bool isNew) {
            if (isNew) {
                logLine(QStringLiteral("[DrawSync] New result detected via polling!"));
            }
        });
    });
    _pollTimer->start();
    logLine(QStringLiteral("[DrawSync] Polling started (every 5 min)"));
}
