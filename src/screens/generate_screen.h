#pragma once

#include "models/engine_choice.h"
#include "models/generated_key.h"
#include "usecases/generate_keys.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <QCoroTask>

#include <optional>

class Card;
class DialogFrame;
class QBoxLayout;
class QLabel;
class QPushButton;
class QTabBar;
class QTimer;
class QVBoxLayout;

// The page on which the service's engines make keys: a simple key, a multiple
// bet of several keys, or the enterprise teaser. Before the first request the
// user picks an engine once; the engine is sent with every request. Every key
// that comes back is kept in the local key box and reported for learning
// before it is shown, so none is lost, and the shown keys survive a restart
// of the page for an hour. A request that brings nothing says so and offers
// to try again; a multiple bet shows its progress and can be cancelled.
class GenerateScreen final : public QWidget {
    Q_OBJECT

public:
    enum Mode { Simple = 0, Multiple = 1, Enterprise = 2 };
    static constexpr int kWideWidth = 600;

    explicit GenerateScreen(QWidget* parent = nullptr);
    ~GenerateScreen() override;

    int mode() const { return _mode; }
    bool isGenerating() const { return _generating; }
    int numbersCount() const { return _numbersCount; }
    int starsCount() const { return _starsCount; }
    int keyCount() const { return _keyCount; }
    const QList<GeneratedKey>& shownKeys() const { return _shownKeys; }

    std::int64_t _combinations() const;
    double _estimatedPrice() const;

    void selectMode(int mode);
    // Cancels a running multiple bet: the keys that arrived are shown, the rest not asked for.
    void cancelGeneration();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initState();
    void _restoreGeneratedKeys();
    QCoro::Task<> _generateSimpleKey();
    QCoro::Task<> _generateMultipleKey();
    QCoro::Task<std::optional<QString>> _showMotorSelectorIfNeeded();
    static bool _isInBlockWindow();
    void _showBlockWindowDialog();
    void _saveFavorite(const GeneratedKey& key);

    void _build();
    QWidget* _buildModeTabs();
    QWidget* _buildModeContent();
    QWidget* _buildSimpleMode();
    QWidget* _buildMultiplaMode();
    QPushButton* _buildGenerateButton(const QString& name, const QString& icon);
    QWidget* _buildNotice();
    QWidget* _buildGeneratedKeysDisplay();
    QWidget* _buildKeyCard(const GeneratedKey& key);

    // Ends the running generation with the keys that arrived.
    void _finishGeneration();
    void _showKeys(const QList<GeneratedKey>& keys);
    // After a generation: focus on the new key, and the keys read out.
    void _presentNewKeys();
    void _setNotice(const QString& text, std::optional<int> retryMode);
    void _setGenerating(bool generating);
    void _refreshGenerateButtons();
    void _rebuildModeContent();
    void _applyWidth();

    // Page state.
    int _mode = Simple;
    bool _generating = false;
    int _numbersCount = 5;
    int _starsCount = 2;
    int _keyCount = 1;
    QList<GeneratedKey> _shownKeys;
    // The running generation: its number (a cancel moves it on), keys so far and keys asked for.
    int _run = 0;
    int _runMode = Simple;
    QList<GeneratedKey> _arrived;
    int _asked = 0;
    int _done = 0;
    QString _engineUsed = EngineChoice::kAuto;
    std::optional<bool> _wide;
    int _spinnerStep = 0;

    QTimer* _spinnerTimer = nullptr;
    QPointer<DialogFrame> _blockDialog;
    QLabel* _title = nullptr;
    QVBoxLayout* _pageColumn = nullptr;
    QTabBar* _tabs = nullptr;
    QWidget* _modeContent = nullptr;
    QWidget* _notice = nullptr;
    QLabel* _noticeText = nullptr;
    QPushButton* _retry = nullptr;
    std::optional<int> _retryMode;
    QWidget* _keysSection = nullptr;
    QList<QPushButton*> _generateButtons;
    QWidget* _progressRow = nullptr;
    QLabel* _progressText = nullptr;
};
