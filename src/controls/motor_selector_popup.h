#pragma once

#include "controls/dialog_frame.h"
#include "models/engine_choice.h"

#include <QAbstractButton>

#include <QCoroTask>

#include <functional>
#include <optional>

class QLabel;
class QScrollArea;
class QVBoxLayout;

// One choice of the engine selector: a radio mark, the engine's icon and name,
// a line under it and, when known, its hit rate as a coloured chip. The
// options of one selector are exclusive; the arrow keys move between them.
class EngineOptionRow final : public QAbstractButton {
    Q_OBJECT

public:
    EngineOptionRow(const EngineChoice::Option& option, bool automatic, bool best, QWidget* parent = nullptr);

    const QString& engineId() const { return _engineId; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The description wraps: the row grows to show all of it.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _refresh();

    QString _engineId;
    QLabel* _name = nullptr;
};

// The modal dialog in which the user picks the engine that makes their keys:
// AUTOMÁTICO first, then the engines the service offers with their measured
// hit rates, the best one marked. Confirming returns the chosen identifier;
// Escape or the close button returns nothing. When the engines cannot be
// fetched it offers those of the last list kept, without figures, and says
// it is offline. It stores nothing.
class MotorSelectorPopup final : public DialogFrame {
    Q_OBJECT

public:
    static constexpr int kWidth = 380;
    static constexpr int kMaxHeight = 520;
    // Brings the engines to offer (the page's use case passes it in).
    using Loader = std::function<QCoro::Task<EngineChoice>()>;

    MotorSelectorPopup(QWidget* anchor, Loader load);

    // Opens a selector over `anchor` and waits for it.
    static QCoro::Task<std::optional<QString>> choose(QWidget* anchor, Loader load);

    const QString& selectedEngine() const { return _selected; }
    bool isLoading() const { return _loading; }
    const EngineChoice& choice() const { return _choice; }

signals:
    void loaded();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void initState();
    QCoro::Task<> _loadEngines();
    void _buildHeader();
    void _buildInfoMessage();
    QWidget* _buildEngineList();
    EngineOptionRow* _buildEngineOption(const EngineChoice::Option& option, bool automatic);
    void _buildFooter();
    void _refreshHeader();

    QString _selected = EngineChoice::kAuto;
    bool _loading = true;
    Loader _load;
    EngineChoice _choice;

    QLabel* _count = nullptr;
    QLabel* _offline = nullptr;
    QScrollArea* _scroll = nullptr;
};
