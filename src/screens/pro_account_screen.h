#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoroTask>

class ActionCard;
class DialCodeMenu;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// The account page: the user's personal data, shown and edited, and the
// account itself — e-mail, password, a copy of everything the service holds,
// and deletion. The data are the account's: saving goes through the service
// and then into the settings box.
class ProAccountScreen final : public QWidget {
    Q_OBJECT

public:
    explicit ProAccountScreen(QWidget* parent = nullptr);

    bool isLoading() const { return _loading; }
    bool isEditing() const { return _editing; }
    QString countryCode() const { return _countryCode; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _build();
    QWidget* _buildPersonalDataCard();
    QWidget* _buildReadOnlyRows();
    QWidget* _buildEditor();
    QWidget* _buildAccountSection();
    QWidget* _buildRow(const QString& label, QLabel*& value);

    void _loadData();
    void _showData();
    void _setEditing(bool editing);
    QCoro::Task<> _save();
    QCoro::Task<> _downloadData();
    void _changeEmail();
    void _changePassword();
    void _deleteAccount();
    bool _hasPassword() const;

    bool _loading = true;
    bool _editing = false;
    bool _saving = false;
    QString _firstName;
    QString _lastName;
    QString _email;
    QString _phone;
    QString _countryCode = QStringLiteral("+351");

    QStackedWidget* _stack = nullptr; // spinner, then the page
    QWidget* _readOnly = nullptr;
    QWidget* _editor = nullptr;
    QPushButton* _editButton = nullptr;
    QPushButton* _cancelButton = nullptr;
    QLabel* _firstNameValue = nullptr;
    QLabel* _lastNameValue = nullptr;
    QLabel* _emailValue = nullptr;
    QLabel* _phoneValue = nullptr;
    QLineEdit* _firstNameField = nullptr;
    QLineEdit* _lastNameField = nullptr;
    QLabel* _emailField = nullptr;
    QLineEdit* _phoneField = nullptr;
    DialCodeMenu* _dialCode = nullptr;
    ActionCard* _downloadCard = nullptr;
};
