#pragma once

#include <QDialog>

// The notice shown when key generation is refused in the draw-day block
// window: title, message and the reason, with one OK button. Show it with
// open() so nothing waits on it; OK or Escape closes it, and it deletes itself
// when closed.
class BlockWindowDialog final : public QDialog {
    Q_OBJECT

public:
    explicit BlockWindowDialog(QWidget* parent);
};
