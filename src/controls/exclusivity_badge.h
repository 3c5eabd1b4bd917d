#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

// The "Anti-Crowding" bar of a backend key: a shield, the caption and the
// whole percentage over a thin bar filled to the score, all in the colour of
// the exclusivity level. Scores outside 0..1 are held to that range.
class ExclusivityBar final : public QWidget {
    Q_OBJECT

public:
    explicit ExclusivityBar(double score = 0.0, std::optional<QString> level = std::nullopt, QWidget* parent = nullptr);

    double score() const { return _score; }
    const std::optional<QString>& level() const { return _level; }

    static QColor levelColor(const std::optional<QString>& level);
    // The score held to 0..1 (NaN counts as 0).
    static double fillFraction(double score);
    // The integer part of score × 100, never rounded up: 0.876 gives 87.
    static int percent(double score);
    static QString percentText(double score);

private:
    void _refresh();

    double _score = 0.0;
    std::optional<QString> _level;
    QWidget* _shield = nullptr;
    QLabel* _percent = nullptr;
    QWidget* _track = nullptr;
};
