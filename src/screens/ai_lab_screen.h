#pragma once

#include "models/engine_choice.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <QCoroTask>

#include <optional>

class QComboBox;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

// The AI Lab: the service's engines with the figures of their walk-forward
// backtest ("Motores"), ranked by hit rate against the chance rate
// ("Ranking"), and each engine's prediction for a chosen past draw against
// what was drawn ("Batalha"). Every figure is the service's; the page states
// what the figures show, including that no engine does better than chance
// when none does. The preferred engine is kept as Settings::kPreferredEngine,
// which key generation reads.
class AILabScreen final : public QWidget {
    Q_OBJECT

public:
    explicit AILabScreen(QWidget* parent = nullptr);
    ~AILabScreen() override;

    bool isLoading() const { return _loading; }
    const QList<EngineData>& engines() const { return _engines; }
    const QString& preferredEngine() const { return _preferredEngine; }
    const std::optional<QString>& expandedEngine() const { return _expandedEngine; }
    bool isBattleRunning() const { return _battleRunning; }
    const std::optional<BattleResult>& battleResult() const { return _battleResult; }

    void showTab(int index);
    void toggleEngine(const QString& id);
    void _savePreferredEngine(const QString& id);
    QCoro::Task<> _loadBattleDraws();
    QCoro::Task<> _runBattle();
    void selectBattleDraw(const QString& date);

private:
    void initState();
    QCoro::Task<> _loadEngines();
    void _loadPreferences();

    void _build();
    void _rebuildTabs();
    QWidget* _buildMotoresTab();
    QWidget* _buildRealDataBanner();
    QWidget* _buildHeaderCard();
    QWidget* _buildEngineSelectorCard();
    QWidget* _buildEngineCard(const EngineData& engine);
    QWidget* _buildEngineDetails(const EngineData& engine);
    QWidget* _buildDetailRow(const QString& label, const QString& value);
    QWidget* _buildMetricBar(const QString& label, double value, QRgb colour, bool signedValue,
                             const QString& description);
    QWidget* _buildRankingTab();
    QWidget* _buildRankingCard(const EngineData& engine, int position);
    QWidget* _buildRollingChart();
    QWidget* _buildBatalhaTab();
    QWidget* _buildBattleHeader();
    QWidget* _buildDrawSelector();
    QWidget* _buildBattleEmptyState();
    QWidget* _buildBattleResults();
    QWidget* _buildEngineResult(const EngineBattleEntry& entry);
    QWidget* _buildBattleNumber(int value, bool star, bool matched);
    void _refreshBattle();
    void _showMetricHelp(const QString& title, const QString& text);

    // Page state.
    bool _loading = true;
    QList<EngineData> _engines;
    std::optional<QString> _expandedEngine;
    QString _preferredEngine = EngineChoice::kAuto;
    QList<BattleDraw> _battleDraws;
    std::optional<QString> _selectedBattleDraw;
    std::optional<BattleResult> _battleResult;
    bool _battleRunning = false;
    bool _battleDrawsLoading = false;

    QTabBar* _tabs = nullptr;
    QStackedWidget* _body = nullptr;
    QPointer<QStackedWidget> _tabPages;
    QPointer<QWidget> _battleArea;
    QPointer<QVBoxLayout> _battleColumn;
    QList<QPointer<QPushButton>> _choiceButtons;
};
