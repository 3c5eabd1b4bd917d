#include "screens/auth/auth_screen.h"

#include "i18n/translations.h"
#include "screens/app_navigator.h"
#include "screens/auth/auth_forms.h"
#include "screens/auth/auth_widgets.h"
#include "screens/auth/biometric_prompt.h"
#include "screens/auth/code_dialog.h"
#include "services/biometric_service.h"
#include "services/log_line.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <QCoroTimer>

using namespace std::chrono_literals;

namespace {

constexpr int kContentWidth = 440;
constexpr int kLogoHeight = 80;
// How long "Login Confirmado!" stays before the shell opens.
constexpr auto kConfirmationTime = 1500ms;

// Starts a page's asynchronous step; the step guards itself against the page going away.
void launch(QCoro::Task<>&& task)
{
    QCoro::Task<> running = std::move(task);
}

QString pageStyle()
{
    return QStringLiteral(
               "QLabel#brandName { color: %1; font-size: 28px; font-weight: 700; }"
               "QWidget#authTabsBox { background: rgba(255,255,255,15); border-radius: 12px; }"
               "QTabBar { background: transparent; }"
               "QTabBar::tab { background: transparent; color: %4; border: none; border-radius: 9px;"
               "  padding: 9px 12px; margin: 4px; font-size: 15px; font-weight: 600; }"
               "QTabBar::tab:selected { background: %1; color: black; }"
               "QFrame#authError { background: rgba(244,67,54,28); border: 1px solid rgba(244,67,54,80);"
               "  border-radius: 10px; }"
               "QLabel#authErrorText { color: %3; font-size: 14px; background: transparent; border: none; }"
               "QScrollArea, QWidget#authPageViewport, LoginForm, RegisterForm { background: transparent; }"
               "QLabel#fieldCaption { color: %4; font-size: 13px; }"
               "QLineEdit, QComboBox { background: rgba(255,255,255,13); color: white;"
               "  border: 1px solid rgba(255,255,255,45); border-radius: 12px; padding: 8px 12px; font-size: 15px;"
               "  lineedit-password-character: 8226; }"
               "QLineEdit:focus, QComboBox:focus { border: 1px solid %1; }"
               "QComboBox { padding-right: 30px; }"
               "QComboBox::drop-down { border: none; background: transparent; width: 26px; }"
               "QComboBox QAbstractItemView { background: #1A2744; color: white; selection-background-color: %1;"
               "  selection-color: black; }"
               "QPushButton#loginButton, QPushButton#registerButton { background: %1; color: black; border: none;"
               "  border-radius: 12px; font-size: 16px; font-weight: 700; }"
               "QPushButton#loginButton:hover, QPushButton#registerButton:hover { background: #FFCA28; }"
               "QPushButton#loginButton:disabled, QPushButton#registerButton:disabled {"
               "  background: rgba(255,193,7,150); color: black; }"
               "QPushButton#magicLinkButton { background: transparent; color: %1; border: 1px solid %1;"
               "  border-radius: 12px; font-size: 15px; font-weight: 600; }"
               "QPushButton#magicLinkButton:hover { background: rgba(255,193,7,20); }"
               "QPushButton#magicLinkButton:disabled { color: rgba(255,193,7,100); border-color: rgba(255,193,7,100); }"
               "QPushButton#biometricButton { background: transparent; color: %2; border: 1px solid %2;"
               "  border-radius: 12px; font-size: 15px; font-weight: 600; }"
               "QPushButton#biometricButton:hover { background: rgba(76,175,80,20); }"
               "QPushButton#biometricButton:disabled { color: rgba(76,175,80,100); border-color: rgba(76,175,80,100); }"
               "QFrame#dividerLine { background: rgba(255,255,255,40); border: none; }"
               "QLabel#dividerText { color: rgba(255,255,255,130); font-size: 13px; }")
        .arg(AuthColors::css(AuthColors::kAmber), AuthColors::css(AuthColors::kGreen),
             AuthColors::css(AuthColors::kRed), AuthColors::css(AuthColors::kLightText));
}

QPixmap logo()
{
    for (const QString& path : {QStringLiteral(":/assets/images/logo.png"),
                                QCoreApplication::applicationDirPath() + QStringLiteral("/assets/images/logo.png")}) {
        const QPixmap image(path);
        if (!image.isNull()) {
            return image.scaledToHeight(kLogoHeight, Qt::SmoothTransformation);
        }
    }
    return authPixmap(AuthGlyph::Dice, QColor::fromRgba(AuthColors::kAmber), kLogoHeight);
}

QScrollArea* scrolling(QWidget* content)
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes from field to field; the area follows the focus by itself.
    area->setFocusPolicy(Qt::NoFocus);
    area->viewport()->setObjectName(QStringLiteral("authPageViewport"));
    area->setWidget(content);
    return area;
}

} // namespace

AuthScreen::AuthScreen(AppNavigator& navigator, QWidget* parent)
    : QWidget(parent)
    , _navigator(navigator)
{
    setObjectName(QStringLiteral("authScreen"));
    setStyleSheet(pageStyle());
    _build();
    launch(_loadBiometricState());
}

void AuthScreen::_build()
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(24, 32, 24, 16);
    auto* content = new QWidget;
    content->setMaximumWidth(kContentWidth);
    outer->addWidget(content, 1, Qt::AlignHCenter);

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(_buildHeader());
    column->addWidget(_buildTabs());
    column->addWidget(_buildErrorBox());
    column->addWidget(_buildPages(), 1);
    _buildFocusOrder();
}

QWidget* AuthScreen::_buildHeader()
{
    auto* header = new QWidget;
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(8);
    auto* image = new QLabel;
    image->setObjectName(QStringLiteral("brandLogo"));
    image->setPixmap(logo());
    image->setAlignment(Qt::AlignCenter);
    auto* name = new QLabel(QStringLiteral("Quintara Pro"));
    name->setObjectName(QStringLiteral("brandName"));
    name->setAlignment(Qt::AlignCenter);
    column->addWidget(image);
    column->addWidget(name);
    return header;
}

QWidget* AuthScreen::_buildTabs()
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("authTabsBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    _tabs = new QTabBar;
    _tabs->setObjectName(QStringLiteral("authTabs"));
    _tabs->setExpanding(true);
    _tabs->setDrawBase(false);
    _tabs->setDocumentMode(true);
    _tabs->addTab(AppTranslations::get(QStringLiteral("auth_login")));
    _tabs->addTab(AppTranslations::get(QStringLiteral("auth_register")));
    row->addWidget(_tabs);
    connect(_tabs, &QTabBar::currentChanged, this, [this](int index) {
        _pages->setCurrentIndex(index);
        _setError(std::nullopt);
    });
    return box;
}

QWidget* AuthScreen::_buildErrorBox()
{
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("authError"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    auto* icon = new QLabel;
    icon->setPixmap(authPixmap(AuthGlyph::Error, QColor::fromRgba(AuthColors::kRed), 20));
    icon->setAlignment(Qt::AlignTop);
    _errorText = new QLabel;
    _errorText->setObjectName(QStringLiteral("authErrorText"));
    _errorText->setWordWrap(true);
    _errorText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(icon);
    row->addWidget(_errorText, 1);
    box->setVisible(false);
    _errorBox = box;
    return box;
}

QWidget* AuthScreen::_buildPages()
{
    _loginForm = new LoginForm;
    _registerForm = new RegisterForm;
    _pages = new QStackedWidget;
    _pages->setObjectName(QStringLiteral("authPages"));
    _pages->addWidget(scrolling(_loginForm));
    _pages->addWidget(scrolling(_registerForm));

    connect(_loginForm, &LoginForm::loginRequested, this, [this] { launch(_login()); });
    connect(_loginForm, &LoginForm::magicLinkRequested, this, [this] { launch(_requestCode()); });
    connect(_loginForm, &LoginForm::biometricRequested, this, [this] { launch(_biometricLogin()); });
    connect(_registerForm, &RegisterForm::registerRequested, this, [this] { launch(_register()); });
    return _pages;
}

void AuthScreen::_buildFocusOrder()
{
    QList<QWidget*> chain{_tabs};
    chain << _loginForm->focusOrder() << _registerForm->focusOrder();
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

void AuthScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor::fromRgba(AuthColors::kGradientTop));
    gradient.setColorAt(1, QColor::fromRgba(AuthColors::kGradientBottom));
    painter.fillRect(rect(), gradient);
}

void AuthScreen::_setLoading(bool loading)
{
    _loading = loading;
    _loginForm->setLoading(loading);
    _registerForm->setLoading(loading);
}

void AuthScreen::_setError(std::optional<QString> message)
{
    _error = std::move(message);
    _errorText->setText(_error.value_or(QString()));
    _errorBox->setVisible(_error.has_value());
}

void AuthScreen::_setErrorKey(const QString& key)
{
    _setError(AppTranslations::get(key));
}

QCoro::Task<> AuthScreen::_loadBiometricState()
{
    const QPointer<AuthScreen> self(this);
    const bool supported = co_await BiometricService::instance().isSupported();
    const bool enabled = BiometricService::instance().isEnabled();
    if (!self) {
        co_return;
    }
    _biometricSupported = supported;
    _biometricEnabled = enabled;
    _loginForm->setBiometricOffered(_biometricSupported && _biometricEnabled);
}

QCoro::Task<> AuthScreen::_login()
{
    if (_loading || _signedIn) {
        co_return;
    }
    const QString email = _loginForm->email().trimmed();
    const QString password = _loginForm->password();
    if (const auto problem = AuthRules::loginProblem(email, password)) {
        _setErrorKey(*problem);
        co_return;
    }
    _setLoading(true);
    _setError(std::nullopt);
    const QPointer<AuthScreen> self(this);
    const AuthResult result = co_await AuthService::instance().login(email, password);
    if (!self) {
        co_return;
    }
    _setLoading(false);
    co_await _finishSignIn(result, email, QStringLiteral("[AuthScreen] Login success"));
}

QCoro::Task<> AuthScreen::_register()
{
    if (_loading || _signedIn) {
        co_return;
    }
    const RegisterForm& form = *_registerForm;
    if (const auto problem = AuthRules::registrationProblem(form.email(), form.password(), form.confirmation())) {
        _setErrorKey(*problem);
        co_return;
    }
    _setLoading(true);
    _setError(std::nullopt);
    RegistrationForm registration{form.email().trimmed(),
                                  form.password(),
                                  AuthRules::optionalField(form.firstName()),
                                  AuthRules::optionalField(form.lastName()),
                                  AuthRules::optionalField(form.phone()),
                                  form.countryCode()};
    const QString email = registration.email;
    const QPointer<AuthScreen> self(this);
    const AuthResult result = co_await AuthService::instance().registerUser(std::move(registration));
    if (!self) {
        co_return;
    }
    _setLoading(false);
    co_await _finishSignIn(result, email, QStringLiteral("[AuthScreen] Register success"));
}

QCoro::Task<> AuthScreen::_finishSignIn(AuthResult result, QString email, QString logText)
{
    if (!result.success) {
        _setError(result.message);
        co_return;
    }
    _signedIn = true;
    logLine(logText);
    if (result.token) {
        const QPointer<AuthScreen> self(this);
        co_await showBiometricSetupPrompt(this, email, *result.token);
        if (!self) {
            co_return;
        }
    }
    _enterShell();
}

QCoro::Task<> AuthScreen::_requestCode()
{
    if (_loading || _signedIn) {
        co_return;
    }
    const QString email = _loginForm->email().trimmed();
    if (email.isEmpty()) {
        _setErrorKey(QStringLiteral("auth_enter_email_first"));
        co_return;
    }
    _setLoading(true);
    _setError(std::nullopt);
    const QPointer<AuthScreen> self(this);
    const AuthResult result =
        co_await AuthService::instance().requestMagicLink(email, AppTranslations::currentLanguage());
    if (!self) {
        co_return;
    }
    if (result.success && result.requestId) {
        // Loading stays set while the code is asked for.
        _openCodeDialog(email);
        co_return;
    }
    _setLoading(false);
    _setError(result.message);
}

void AuthScreen::_openCodeDialog(const QString& email)
{
    auto* dialog = new CodeDialog(this);
    _codeDialog = dialog;
    connect(dialog, &CodeDialog::codeEntered, this,
            [this, email](const QString& code) { launch(_verifyCode(email, code)); });
    connect(dialog, &CodeDialog::cancelled, this, [this] { _setLoading(false); });
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->open();
}

QCoro::Task<> AuthScreen::_verifyCode(QString email, QString code)
{
    const QPointer<AuthScreen> self(this);
    const AuthResult result = co_await AuthService::instance().verifyCode(email, code);
    if (!self || _signedIn) {
        co_return;
    }
    if (!result.success || !result.token) {
        if (_codeDialog) {
            _codeDialog->setCodeError(result.message.value_or(QStringLiteral("Código inválido")));
        }
        co_return;
    }
    _signedIn = true;
    if (_codeDialog) {
        _codeDialog->done(QDialog::Accepted);
    }
    const QPointer<LoginConfirmedDialog> confirmed = new LoginConfirmedDialog(this);
    confirmed->open();
    co_await QCoro::sleepFor(kConfirmationTime);
    if (!self) {
        co_return;
    }
    if (confirmed) {
        confirmed->done(QDialog::Accepted);
        confirmed->deleteLater();
    }
    _setLoading(false);
    _enterShell();
}

QCoro::Task<> AuthScreen::_biometricLogin()
{
    if (_loading || _signedIn) {
        co_return;
    }
    _setLoading(true);
    _setError(std::nullopt);
    const QPointer<AuthScreen> self(this);
    const BiometricLoginResult verified = co_await BiometricService::instance().login();
    if (!self) {
        co_return;
    }
    if (!verified.success || !verified.token) {
        _setLoading(false);
        _setError(verified.error);
        co_return;
    }
    // The kept token becomes the session again once the server still accepts it.
    const QString email = BiometricService::instance().getSavedEmail().value_or(QString());
    const AuthResult restored = co_await AuthService::instance().restoreSession(email, *verified.token);
    if (!self) {
        co_return;
    }
    _setLoading(false);
    if (!restored.success) {
        _setError(restored.message);
        co_return;
    }
    _signedIn = true;
    logLine(QStringLiteral("[AuthScreen] Biometric login success"));
    _enterShell();
}

void AuthScreen::_enterShell()
{
    // The navigator may replace (and delete) this page: nothing may follow.
    _navigator.showShell();
}
