#pragma once

#include "services/auth_service.h"

#include <QPointer>
#include <QWidget>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class AppNavigator;
class CodeDialog;
class LoginForm;
class QLabel;
class QVBoxLayout;
class QTabBar;
class RegisterForm;

// The page shown while nobody is signed in: sign-in by password, by a code
// sent by e-mail or by Windows Hello, and registration. Every way in that
// succeeds hands over to the navigation shell.
class AuthScreen final : public QWidget {
    Q_OBJECT

public:
    explicit AuthScreen(AppNavigator& navigator, QWidget* parent = nullptr);

    bool isLoading() const { return _loading; }
    std::optional<QString> errorMessage() const { return _error; }
    // Whether Windows Hello's availability has been asked (the button shows only then).
    bool biometricStateKnown() const { return _biometricKnown; }

    // How long "Login Confirmado!" stays before the shell opens.
    static constexpr std::chrono::milliseconds kConfirmationTime{1500};
    // Test seam: how the page waits (the program sleeps); nullptr restores the sleep.
    using Wait = std::function<QCoro::Task<>(std::chrono::milliseconds)>;
    static void setWaitForTests(Wait wait);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _build();
    QWidget* _buildHeader();
    QWidget* _buildTabs();
    QWidget* _buildErrorBox();
    void _buildPages(QVBoxLayout* column);
    void _buildFocusOrder();

    void _setLoading(bool loading);
    void _setError(std::optional<QString> message);
    void _setErrorKey(const QString& key);

    QCoro::Task<> _loadBiometricState();
    QCoro::Task<> _login();
    QCoro::Task<> _register();
    QCoro::Task<> _requestCode();
    QCoro::Task<> _verifyCode(QString email, QString code);
    QCoro::Task<> _biometricLogin();
    // After a password sign-in or a registration: the error, or the biometric
    // invitation and then the shell.
    QCoro::Task<> _finishSignIn(AuthResult result, QString email, QString logLine);
    void _openCodeDialog(const QString& email);
    void _enterShell();

    AppNavigator& _navigator;
    QWidget* _canvas = nullptr;
    QTabBar* _tabs = nullptr;
    QWidget* _errorBox = nullptr;
    QLabel* _errorText = nullptr;
    LoginForm* _loginForm = nullptr;
    RegisterForm* _registerForm = nullptr;
    QPointer<CodeDialog> _codeDialog;

    bool _loading = false;
    bool _biometricKnown = false;
    std::optional<QString> _error;
    // Set once a way in succeeded: nothing else is started on the way to the shell.
    bool _signedIn = false;
    bool _focusPlaced = false;
};
