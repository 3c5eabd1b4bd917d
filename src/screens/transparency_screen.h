#pragma once

#include "models/engine_records.h"
#include "models/randomness_report.h"

#include <QWidget>

#include <QCoroTask>

#include <optional>

class QStackedWidget;
class QTabBar;

// What the service's figures say about the draws and the engines: its
// randomness tests of past draws with their verdicts and p-values, the
// engines' comparison with chance (grade, hit rate, diversity) with the
// service's own conclusion, and a tab of plain facts about the odds. Every
// count and date in a text comes from the answers.
class TransparencyScreen final : public QWidget {
    Q_OBJECT

public:
    explicit TransparencyScreen(QWidget* parent = nullptr);
    ~TransparencyScreen() override;

    bool isLoading() const { return _testLoading || _comparisonLoading; }
    const std::optional<RandomnessReport>& testResult() const { return _testResult; }
    const std::optional<ScientificComparison>& comparison() const { return _comparison; }
    void showTab(int index);

    QCoro::Task<> _loadRandomnessTest();

private:
    QCoro::Task<> _loadData();
    QCoro::Task<> _loadScientificComparison();

    void _build();
    void _showRandomness();
    void _showComparison();
    void _showTruth();

    QWidget* _buildRandomnessTab();
    QWidget* _buildResultCard(const RandomnessReport& report);
    QWidget* _buildTestCard(const RandomnessReport::Test& test);
    QWidget* _buildPValueCard(const RandomnessReport& report);
    QWidget* _buildExplanationCard(const QString& title, const QString& body, QRgb tint);
    QWidget* _buildDisclaimerCard();
    QWidget* _buildComparisonTab();
    QWidget* _buildConclusionCard(const ScientificComparison& comparison);
    QWidget* _buildEngineCard(const EngineComparison& engine);
    QWidget* _buildTruthTab();
    QWidget* _buildTruthSection(const QString& icon, const QString& title, const QString& body, QRgb colour);

    bool _testLoading = true;
    bool _comparisonLoading = true;
    std::optional<RandomnessReport> _testResult;
    std::optional<ScientificComparison> _comparison;

    QTabBar* _tabs = nullptr;
    QStackedWidget* _pages = nullptr;
};
