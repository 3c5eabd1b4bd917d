#pragma once

#include "models/m1lhao_rules.h"
#include "services/api_records.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <QCoroTask>

#include <optional>

class BusyButton;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// The page of the add-on game M1lhão (and its sister games): the latest code
// of the user's country, the recent codes, and a check of a typed code against
// the service. The country is the one chosen on the page, else the detected
// one, else the interface language's; the page says which. A search that
// fails says why. Only the answer to the latest load is shown.
class M1lhaoScreen final : public QWidget {
    Q_OBJECT

public:
    explicit M1lhaoScreen(QWidget* parent = nullptr);
    ~M1lhaoScreen() override;

    // The preferences entry of a country chosen by hand.

    bool isLoading() const { return _loading; }
    bool isSearching() const { return _searching; }
    const M1lhaoRules::CountryChoice& country() const { return _country; }
    const std::optional<M1lhaoResult>& latestResult() const { return _latestResult; }
    const QList<M1lhaoResult>& history() const { return _history; }
    const std::optional<M1lhaoSearchResult>& searchResult() const { return _searchResult; }

    // A country code of the game, or none to follow the detected country again.
    void chooseCountry(const std::optional<QString>& code);

    static QString _normalizeM1lhaoCode(const QString& text) { return M1lhaoRules::normalizeCode(text); }

private:
    void initState();
    QCoro::Task<> _loadData();
    QCoro::Task<> _searchCode();
    void _clearSearch();
    void _resolveCountry();

    void _build();
    QWidget* _buildTitleBar();
    QWidget* _buildContent();
    void _showLoaded();
    QWidget* _buildLatestCard();
    QWidget* _buildSearchSection();
    QWidget* _buildSearchResultCard();
    void _announceResult(QWidget* card);
    QWidget* _buildSearchFailureCard();
    QWidget* _buildHistorySection();
    QWidget* _buildResultTile(const M1lhaoResult& result);
    void _replace(QPointer<QWidget>& slot, QWidget* widget);
    QString _countryLine() const;

    // Page state.
    bool _loading = true;
    std::optional<M1lhaoResult> _latestResult;
    QList<M1lhaoResult> _history;
    std::optional<M1lhaoSearchResult> _searchResult;
    std::optional<M1lhaoSearchFailure> _searchFailure;
    QString _searchedCode;
    bool _searching = false;
    M1lhaoRules::CountryChoice _country;
    int _latestLoad = 0;

    QComboBox* _countryBox = nullptr;
    QLabel* _countryLineLabel = nullptr;
    QPushButton* _refreshButton = nullptr;
    QStackedWidget* _body = nullptr;
    QVBoxLayout* _column = nullptr;
    QLineEdit* _searchField = nullptr;
    QAction* _clearAction = nullptr;
    BusyButton* _searchButton = nullptr;
    QPointer<QWidget> _latestSlot;
    QPointer<QWidget> _resultSlot;
    QPointer<QWidget> _historySlot;
};
