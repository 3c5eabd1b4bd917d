#pragma once

#include "theme/tokens.h"

#include <QColor>
#include <QLabel>
#include <QString>

// A short message at the bottom of a window, gone after a while or on click.
// One at a time per window: a new message replaces the one on show.
class SnackBar final : public QLabel {
    Q_OBJECT

public:
    static constexpr int kDefaultMs = 4000;

    // Shows `text` at the bottom of `anchor`'s window.
    static SnackBar* show(QWidget* anchor, const QString& text,
                          const QColor& background = QColor::fromRgba(Colour::kSnackBar), int durationMs = kDefaultMs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    explicit SnackBar(QWidget* window);
    void place();
};
