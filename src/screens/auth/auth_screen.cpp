#include "screens/auth/auth_screen.h"

#include "controls/accessibility.h"
#include "controls/card.h"
#include "controls/focus.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "screens/account_dialogs.h"
#include "screens/app_navigator.h"
#include "screens/auth/auth_forms.h"
#include "screens/auth/auth_widgets.h"
#include "screens/auth/biometric_prompt.h"
#include "screens/auth/code_dialog.h"
#include "services/log_line.h"
#include "theme/icons.h"
#include "theme/tokens.h"
#include "usecases/sign_in.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <QCoroTimer>

using namespace std::chrono_literals;

namespace {

constexpr int kContentWidth = 440;
constexpr int kLogoHeight = 80;
AuthScreen::Wait& waitSeam()
{
    static AuthScreen::Wait wait;
    return wait;
}

QCoro::Task<> waitFor(std::chrono::milliseconds time)
{
    if (waitSeam()) {
        co_await waitSeam()(time);
    } else {
        co_await QCoro::sleepFor(time);
    }
}

// Starts a page's asynchronous step; the step guards itself against the page going away.
void launch(QCoro::Task<>&& task)
{
    // A QCoro task starts running when it is called and carries on after its handle is destroyed,
    // so letting the handle go out of scope here does not cancel the work. Nobody waits for the
    // result, so a step has to report its own outcome on the page.
    QCoro::Task<> running = std::move(task);
}

// Tries the built-in resource first, then a file next to the executable, and draws an icon if
// neither loads. The header thus has a picture of the same height in each case.
QPixmap logo()
{
    for (const QString& path : {QStringLiteral(":/assets/images/logo.png"),
                                QCoreApplication::applicationDirPath() + QStringLiteral("/assets/images/logo.png")}) {
        const QPixmap image(path);
        if (!image.isNull()) {
            return image.scaledToHeight(kLogoHeight, Qt::SmoothTransformation);
        }
    }
    return Icons::pixmap(QStringLiteral("casino"), Theme::colour(Colour::kAmber), kLogoHeight);
}

} // namespace

AuthScreen::AuthScreen(AppNavigator& navigator, QWidget* parent)
    : QWidget(parent)
    , _navigator(navigator)
{
    setObjectName(QStringLiteral("authScreen"));
    _build();
    // Must follow _build: the coroutine runs straight on until its first real wait, and it ends by
    // using _loginForm.
    launch(_loadBiometricState());
}

void AuthScreen::_build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("authScroll"));
    // Lets the canvas grow to the height of the view. Without it the stretches above and below the
    // column would have no room to share, and the column would not be centred.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes from field to field; the area follows the focus by itself.
    scroll->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(scroll);

    // The column sits in the middle of the page, and scrolls when the page is too short for it.
    _canvas = new QWidget;
    _canvas->setObjectName(QStringLiteral("authCanvas"));
    _canvas->installEventFilter(this);
    auto* rows = new QVBoxLayout(_canvas);
    rows->setContentsMargins(Space::kXXL, Space::kXXXL, Space::kXXL, Space::kXXL);
    rows->addStretch(1);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("authColumn"));
    rows->addWidget(content);
    rows->addStretch(1);
    scroll->setWidget(_canvas);

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kL);
    column->addWidget(_buildHeader());
    column->addWidget(_buildTabs());
    column->addWidget(_buildErrorBox());
    _buildPages(column);
    _buildFocusOrder();
}

QWidget* AuthScreen::_buildHeader()
{
    auto* header = new QWidget;
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, Space::kS);
    column->setSpacing(Space::kS);
    auto* image = new QLabel;
    image->setObjectName(QStringLiteral("brandLogo"));
    image->setPixmap(logo());
    Accessibility::setDecorative(image);
    image->setAlignment(Qt::AlignCenter);
    auto* name = new QLabel(QStringLiteral("Quintara Pro"));
    name->setObjectName(QStringLiteral("brandName"));
    name->setAlignment(Qt::AlignCenter);
    Theme::setText(name, Font::kBrand, Colour::kAmber);
    column->addWidget(image);
    column->addWidget(name);
    return header;
}

QWidget* AuthScreen::_buildTabs()
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("authTabsBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("QWidget#authTabsBox { background: %1; border-radius: %2px; }")
                           .arg(Theme::css(Colour::kChip))
                           .arg(Radius::kControl));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(Space::kXXS, Space::kXXS, Space::kXXS, Space::kXXS);
    _tabs = new QTabBar;
    _tabs->setObjectName(QStringLiteral("authTabs"));
    _tabs->setAccessibleName(AppTexts::get("a11y_sections"));
    Theme::setKind(_tabs, "accent");
    _tabs->setExpanding(true);
    _tabs->setDrawBase(false);
    _tabs->setDocumentMode(true);
    _tabs->addTab(AppTranslations::get(QStringLiteral("auth_login")));
    _tabs->addTab(AppTranslations::get(QStringLiteral("auth_register")));
    row->addWidget(_tabs);
    connect(_tabs, &QTabBar::currentChanged, this, [this](int index) {
        _loginForm->setVisible(index == 0);
        _registerForm->setVisible(index == 1);
        _setError(std::nullopt);
    });
    return box;
}

QWidget* AuthScreen::_buildErrorBox()
{
    auto* box = new Card(Card::Look::Tinted);
    box->setObjectName(QStringLiteral("authError"));
    box->setTint(Colour::kDanger);
    box->setPadding(Space::kM, Space::kM - 2);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kM - 2);
    row->addWidget(Icons::label(QStringLiteral("error"), Colour::kDanger, 20), 0, Qt::AlignTop);
    _errorText = new QLabel;
    _errorText->setObjectName(QStringLiteral("authErrorText"));
    _errorText->setWordWrap(true);
    _errorText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Theme::setText(_errorText, Font::kBody, Colour::kErrorText);
    row->addWidget(_errorText, 1);
    box->body()->addLayout(row);
    // A hidden widget takes no room in its layout, so the form moves down only when there is an
    // error to show.
    box->setVisible(false);
    _errorBox = box;
    return box;
}

// Both forms stay in the column and only their visibility changes, so text typed in one is still
// there after a look at the other tab.
void AuthScreen::_buildPages(QVBoxLayout* column)
{
    _loginForm = new LoginForm;
    _registerForm = new RegisterForm;
    _registerForm->setVisible(false);
    column->addWidget(_loginForm);
    column->addWidget(_registerForm);

    connect(_loginForm, &LoginForm::loginRequested, this, [this] { launch(_login()); });
    connect(_loginForm, &LoginForm::magicLinkRequested, this, [this] { launch(_requestCode()); });
    connect(_loginForm, &LoginForm::biometricRequested, this, [this] { launch(_biometricLogin()); });
    connect(_registerForm, &RegisterForm::registerRequested, this, [this] { launch(_register()); });
}

void AuthScreen::_buildFocusOrder()
{
    QList<QWidget*> chain{_tabs};
    chain << _loginForm->focusOrder() << _registerForm->focusOrder();
    // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs: the
    // tab bar, 5 login widgets and 8 registration widgets make 14 entries and 13 links. The hidden
    // form is skipped when Tab is pressed.
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

bool AuthScreen::eventFilter(QObject* watched, QEvent* event)
{
    // On a canvas 1280 wide each side gets (1280 - 440) / 2 = 420. At 400 wide the formula gives
    // -20, so the kXXL minimum applies and the column becomes narrower than 440 instead.
    if (watched == _canvas && event->type() == QEvent::Resize) {
        // The column keeps its width and stays in the middle of wider pages.
        const int side = std::max(Space::kXXL, (_canvas->width() - kContentWidth) / 2);
        const QMargins margins = _canvas->layout()->contentsMargins();
        _canvas->layout()->setContentsMargins(side, margins.top(), side, margins.bottom());
    }
    return QWidget::eventFilter(watched, event);
}

void AuthScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first showing moves the focus; when the page is shown again, the focus stays where
    // the user left it.
    if (!_focusPlaced) {
        _focusPlaced = true;
        // After whoever showed the page has set its own focus.
        QTimer::singleShot(0, this, [this] { Focus::moveToFirstField(_loginForm); });
    }
}

void AuthScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Built from the current height at each paint, so the gradient spans the whole page after a
    // resize.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, Theme::colour(Colour::kSignInTop));
    gradient.setColorAt(1, Theme::colour(Colour::kSurfaceHigh));
    painter.fillRect(rect(), gradient);
}

// The flag is needed besides the disabled buttons, because Return in a field still emits a request
// while they are disabled.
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
    if (_error) {
        Accessibility::announce(_errorText);
    }
}

void AuthScreen::_setErrorKey(const QString& key)
{
    _setError(AppTranslations::get(key));
}

QCoro::Task<> AuthScreen::_loadBiometricState()
{
    const QPointer<AuthScreen> self(this);
    const bool offered = co_await SignIn::biometricsOffered();
    if (!self) {
        co_return;
    }
    _loginForm->setBiometricOffered(offered);
    _biometricKnown = true;
}

void AuthScreen::setWaitForTests(Wait wait)
{
    waitSeam() = std::move(wait);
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
        _loginForm->markMissing();
        co_return;
    }
    _setLoading(true);
    _setError(std::nullopt);
    const QPointer<AuthScreen> self(this);
    const AuthResult result = co_await SignIn::withPassword(email, password);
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
        if (*problem == u"auth_fill_all_fields") {
            _registerForm->markMissing();
        }
        co_return;
    }
    if (const auto problem = AuthRules::phoneProblem(form.phone())) {
        _setError(AppTexts::get(*problem));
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
    const AuthResult result = co_await SignIn::registerAccount(std::move(registration));
    if (!self) {
        co_return;
    }
    _setLoading(false);
    co_await _finishSignIn(result, email, QStringLiteral("[AuthScreen] Register success"));
}

// The common end of password login and registration. A failure shows the service's message and
// leaves the page ready for another try; a success goes to the shell, by way of the biometric
// setup prompt if there is a token.
QCoro::Task<> AuthScreen::_finishSignIn(AuthResult result, QString email, QString logText)
{
    if (!result.success) {
        _setError(result.message);
        co_return;
    }
    // Set before the prompt, because the buttons are enabled again by now and a click or Return
    // during the prompt would otherwise start another sign-in.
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
    const AuthResult result = co_await SignIn::requestCode(email, AppTranslations::currentLanguage());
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
    // Each code entered starts its own check with the address captured here, so editing the e-mail
    // field later does not affect it.
    connect(dialog, &CodeDialog::codeEntered, this,
            [this, email](const QString& code) { launch(_verifyCode(email, code)); });
    // Cancelling is one of the two ways out of the loading state that _requestCode left set; the
    // other is the end of _verifyCode.
    connect(dialog, &CodeDialog::cancelled, this, [this] { _setLoading(false); });
    dialog->open();
}

QCoro::Task<> AuthScreen::_verifyCode(QString email, QString code)
{
    const QPointer<AuthScreen> self(this);
    const AuthResult result = co_await SignIn::withCode(email, code);
    if (!self || _signedIn) {
        co_return;
    }
    if (!result.success || !result.token) {
        if (_codeDialog) {
            _codeDialog->setCodeError(result.message.value_or(AppTexts::get("signin_code_invalid")));
        }
        co_return;
    }
    _signedIn = true;
    if (_codeDialog) {
        _codeDialog->done(DialogFrame::Accepted);
    }
    const QPointer<LoginConfirmedDialog> confirmed = new LoginConfirmedDialog(this);
    confirmed->open();
    co_await waitFor(kConfirmationTime);
    if (!self) {
        co_return;
    }
    if (confirmed) {
        confirmed->done(DialogFrame::Accepted);
    }
    if (result.passwordDiscarded) {
        // The registrant's password is gone: the owner chooses one now, or later on the account page.
        co_await DialogFrame::ask(PasswordChangeDialog::afterTakeOver(this));
        if (!self) {
            co_return;
        }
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
    const AuthResult restored = co_await SignIn::withBiometrics();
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

// The last step of every successful sign-in, so callers must return right after it without
// touching the page.
void AuthScreen::_enterShell()
{
    // The navigator may replace (and delete) this page: nothing may follow.
    _navigator.showShell();
}
