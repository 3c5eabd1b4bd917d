#pragma once

#include "controls/dialog_frame.h"

#include <QString>

#include <QCoroTask>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The account's own dialogs on the account page. Each shows its problems in a
// red line inside it and stays open until the service has done what was asked.
class AccountDialog : public DialogFrame {
    Q_OBJECT

public:
    explicit AccountDialog(QWidget* anchor);

    QString errorText() const;

protected:
    QLineEdit* addField(const QString& caption, const char* name, bool secret);
    QLabel* addText(const QString& text);
    // The error line and the button row: cancel, then `action`.
    QPushButton* addActions(const QString& action, const char* name, const char* kind = "primary");
    // The button that closes the dialog without doing anything.
    QPushButton* cancelButton() const { return _cancel; }
    void setError(const QString& text);
    void setBusy(bool busy);
    bool isBusy() const { return _busy; }

private:
    QLabel* _error = nullptr;
    QPushButton* _cancel = nullptr;
    QPushButton* _action = nullptr;
    bool _busy = false;
};

// A new e-mail address: a code goes to it, and the address changes once that
// code is confirmed.
class EmailChangeDialog final : public AccountDialog {
    Q_OBJECT

public:
    EmailChangeDialog(const QString& currentEmail, QWidget* anchor);

signals:
    void changed(const QString& email);

private:
    QCoro::Task<> _requestCode();
    QCoro::Task<> _confirm();

    QString _current;
    QString _newEmail;
    bool _codeSent = false;
    QLineEdit* _email = nullptr;
    QLabel* _sent = nullptr;
    QLineEdit* _code = nullptr;
    QPushButton* _step = nullptr;
};

class PasswordChangeDialog final : public AccountDialog {
    Q_OBJECT

public:
    // Without a password yet, none is asked for first.
    PasswordChangeDialog(bool hasPassword, QWidget* anchor);
    // Right after a code sign-in took over an account whose registrant's
    // password was discarded: says so, and may be put off ("Agora não").
    static PasswordChangeDialog* afterTakeOver(QWidget* anchor);

signals:
    void changed(const QString& message);

private:
    PasswordChangeDialog(bool hasPassword, const QString& title, const QString& intro, QWidget* anchor);
    QCoro::Task<> _submit();

    QLineEdit* _current = nullptr;
    QLineEdit* _new = nullptr;
    QLineEdit* _confirmation = nullptr;
};

class DeleteAccountDialog final : public AccountDialog {
    Q_OBJECT

public:
    DeleteAccountDialog(bool hasPassword, QWidget* anchor);

signals:
    // The account is gone; `summary` says what the service removed.
    void deleted(const QString& summary);

private:
    QCoro::Task<> _submit();

    QLineEdit* _password = nullptr;
    QCheckBox* _understood = nullptr;
    QPushButton* _delete = nullptr;
};
