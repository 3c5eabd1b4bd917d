#pragma once

#include "models/key_explanation.h"
#include "theme/tokens.h"

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QWidget>

#include <QCoroTask>

#include <functional>
#include <optional>

class HintPulse;

// One ball of the explanation row: a 42-pixel circle with its two-digit label
// and a small dot marking it as tappable; gold for a number, deep blue for a
// star. Clicking it (or Space/Return while focused) opens its explanation.
class ExplainBall final : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kDiameter = 42;

    ExplainBall(int value, bool star, QWidget* parent = nullptr);

    int value() const { return _value; }
    bool isStar() const { return _star; }
    QSize sizeHint() const override { return {kDiameter, kDiameter}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int _value;
    bool _star;
};

// A key's numbers and stars as tappable balls under a pulsing hint. The key is
// explained once: the display asks the service when it is built and keeps the
// answer (or the failure) for every ball; a sheet opened on a ball shows that
// answer, waiting for it while it is on its way. Only a failed request is asked
// again, and only when the user asks for it.
class XAINumberDisplay final : public QWidget {
    Q_OBJECT

public:
    enum class State { Idle, Loading, Loaded, Failed };

    static constexpr int kSpacing = 6;
    static constexpr int kLineSpacing = 8;
    static constexpr int kShadowMargin = 6;
    // The hint's colour and its opacity at the low point of its pulse; in the light
    // theme the ink is dark enough to stay legible there.
    static constexpr Token kHintColour{Colour::kTextSoft.dark(), 0xFF0B1020};
    static constexpr double kHintLowOpacity = 0.6;

    // Asks why each ball of a key came out; none when it cannot be said.
    using Explainer = std::function<QCoro::Task<std::optional<KeyExplanation>>(QList<int> numbers, QList<int> stars,
                                                                               QString engineId)>;

    XAINumberDisplay(QList<int> numbers, QList<int> stars, QString engineId, Explainer explain,
                     QWidget* parent = nullptr);
    ~XAINumberDisplay() override;

    const QList<int>& numbers() const { return _numbers; }
    const QList<int>& stars() const { return _stars; }
    const QString& engineId() const { return _engineId; }

    State state() const { return _state; }
    HintPulse* hintPulse() const { return _pulse; }
    // The kept answer, once loaded.
    const std::optional<KeyExplanation>& explanation() const { return _explanation; }
    // Asks the service unless an answer is kept or on its way.
    void requestExplanation();
    // Opens the explanation sheet of one ball of this key.
    void _showExplanation(int value, bool star);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void stateChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initState();
    void dispose();
    QCoro::Task<> _loadExplanations();
    QWidget* _buildHint();
    ExplainBall* _buildClickableNumber(int value, bool star);
    void _placeBalls();
    QList<QRect> _ballRects(int width) const;

    QList<int> _numbers;
    QList<int> _stars;
    QString _engineId;
    Explainer _explain;
    State _state = State::Idle;
    std::optional<KeyExplanation> _explanation;

    QWidget* _hint = nullptr;
    HintPulse* _pulse = nullptr;
    QWidget* _balls = nullptr;
    QList<ExplainBall*> _ballItems;
};
