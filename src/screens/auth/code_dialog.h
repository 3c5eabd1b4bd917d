#pragma once

#include "controls/dialog_frame.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the six-character sign-in code sent by e-mail. The sixth character
// asks for verification at once; the confirm button asks again for the same
// text. Only cancel closes it from the user's side.
class CodeDialog final : public DialogFrame {
    Q_OBJECT

public:
    static constexpr int kCodeLength = 6;

    explicit CodeDialog(QWidget* anchor);

    QString code() const;
    // Shows the reason a code was refused under the field (an empty text hides it).
    void setCodeError(const QString& error);

signals:
    void codeEntered(const QString& code);
    void cancelled();

private:
    void _buildButtons();
    void _onCodeChanged(const QString& code);

    QLineEdit* _code = nullptr;
    QLabel* _error = nullptr;
    QPushButton* _cancel = nullptr;
    QPushButton* _confirm = nullptr;
};

// "Login Confirmado!": shown for a moment after a code was accepted.
class LoginConfirmedDialog final : public DialogFrame {
    Q_OBJECT

public:
    explicit LoginConfirmedDialog(QWidget* anchor);
};
