#pragma once

#include "controls/dialog_frame.h"

// The notice shown when key generation is refused in the draw-day block
// window: title, message and the reason, with one OK button. OK, Escape or a
// click beside it closes it.
class BlockWindowDialog final : public DialogFrame {
    Q_OBJECT

public:
    explicit BlockWindowDialog(QWidget* anchor);
};
