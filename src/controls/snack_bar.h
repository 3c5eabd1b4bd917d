#pragma once

#include "theme/tokens.h"

#include <QLabel>
#include <QString>

// A short message at the bottom of a window, gone after a while or on click.
// One at a time per window: a new message replaces the one on show.
class SnackBar final : public QLabel {
    Q_OBJECT

public:
    static constexpr int kDefaultMs = 4000;

    // What a message says about what happened; each kind has its own background.
    enum class Kind { Info, Success, Warning, Error };

    // Shows `text` at the bottom of `anchor`'s window.
    static SnackBar* show(QWidget* anchor, const QString& text, Kind kind = Kind::Info, int durationMs = kDefaultMs);
    // The background of a kind's messages, under white text.
    static QRgb background(Kind kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    explicit SnackBar(QWidget* window);
    void place();
};
