#pragma once

#include "controls/dialog_frame.h"
#include "models/ball_temperature.h"
#include "models/key_explanation.h"

#include <QPointer>

class QVBoxLayout;
class XAINumberDisplay;

// Why one ball of a key was chosen: a sheet rising from the bottom of the
// window with the confidence badge, the service's reasons, how often the ball
// was drawn, how many draws ago it last came out and its hot/cold mark. It
// shows the explanation its display keeps for the whole key, waiting for it
// while it is on its way; when it cannot be fetched the sheet says so and
// offers to ask again. It never shows figures of its own making.
class ExplanationSheet final : public DialogFrame {
    Q_OBJECT

public:
    ExplanationSheet(XAINumberDisplay* display, int value, bool star);

    int value() const { return _value; }
    bool isStar() const { return _star; }

    // "Preferência do motor: 65%": the engine's leaning towards the ball, rounded to a whole percentage.
    static QString confidenceText(double confidence);
    // The mark's text for a ball out of `pool` last drawn `gap` draws ago.
    static QString markText(int gap, BallPool pool);
    // The pool a ball is measured against: 50 numbers, or the stars of today's game.
    static BallPool poolOf(bool star);

private:
    void _loadData();
    void _buildHeader();
    QWidget* _buildConfidenceBadge(double confidence);
    QWidget* _buildStatCard(const QString& icon, const QString& label, const QString& value, const QString& name);
    QWidget* _buildHotColdIndicator(int gap);
    QWidget* _buildContent();
    QWidget* _buildUnavailable();

    QPointer<XAINumberDisplay> _display;
    int _value;
    bool _star;
    QVBoxLayout* _badgeSlot = nullptr;
    QWidget* _content = nullptr;
};
