#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <optional>

class BusyButton;
class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace AuthRules {

// The dial codes offered with the phone number, as (country, code), in menu order.
const QList<QPair<QString, QString>>& countryCodes();

// The translation key of the first problem of a sign-in form, if any.
std::optional<QString> loginProblem(const QString& email, const QString& password);
// The same for the registration form, checked in order: required fields,
// matching confirmation, length.
std::optional<QString> registrationProblem(const QString& email, const QString& password, const QString& confirmation);
inline constexpr int kMinimumPasswordLength = 6;

// An optional field: its trimmed text, absent when that is empty.
std::optional<QString> optionalField(const QString& text);

// The second catalogue's key of what is wrong with a mobile number, if anything: empty is
// fine (the number is optional); otherwise digits and blanks only, 6 to 15 digits.
std::optional<QString> phoneProblem(const QString& phone);

// Marks the empty fields among `fields` as missing (drawn with a red edge) until typed into.
void markMissing(const QList<QLineEdit*>& fields);

} // namespace AuthRules

// The sign-in tab: e-mail and password, then the other ways in.
class LoginForm final : public QWidget {
    Q_OBJECT

public:
    explicit LoginForm(QWidget* parent = nullptr);

    QString email() const;
    QString password() const;
    void setLoading(bool loading);
    void setBiometricOffered(bool offered);
    // Marks the e-mail and password fields that are empty.
    void markMissing();
    // The widgets in the order Tab walks through them.
    QList<QWidget*> focusOrder() const;

signals:
    void loginRequested();
    void magicLinkRequested();
    void biometricRequested();

private:
    QWidget* _buildDivider();

    QLineEdit* _email = nullptr;
    QLineEdit* _password = nullptr;
    BusyButton* _login = nullptr;
    QPushButton* _magicLink = nullptr;
    QPushButton* _biometric = nullptr;
};

// The registration tab.
class RegisterForm final : public QWidget {
    Q_OBJECT

public:
    explicit RegisterForm(QWidget* parent = nullptr);

    QString email() const;
    QString password() const;
    QString confirmation() const;
    QString firstName() const;
    QString lastName() const;
    QString phone() const;
    // Marks the e-mail, password and confirmation fields that are empty.
    void markMissing();
    // The dial code of the chosen menu entry ("+351" until another is chosen).
    QString countryCode() const;
    void setLoading(bool loading);
    QList<QWidget*> focusOrder() const;

signals:
    void registerRequested();

private:
    QWidget* _buildNames();
    QWidget* _buildPhone();

    QLineEdit* _firstName = nullptr;
    QLineEdit* _lastName = nullptr;
    QLineEdit* _email = nullptr;
    QComboBox* _country = nullptr;
    QLineEdit* _phone = nullptr;
    QLineEdit* _password = nullptr;
    QLineEdit* _confirmation = nullptr;
    BusyButton* _register = nullptr;
};
