#include "screens/auth/auth_forms.h"

#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "screens/auth/auth_widgets.h"
#include "theme/icons.h"
#include "theme/labels.h"
#include "theme/tokens.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kFieldSpacing = 16;
constexpr int kButtonHeight = 50;

using Theme::translated;

QLineEdit* textField(const char* objectName, Qt::InputMethodHints hints = Qt::ImhNone)
{
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(objectName));
    field->setInputMethodHints(hints);
    field->setMinimumHeight(44);
    return field;
}

QLineEdit* passwordField(const char* objectName)
{
    QLineEdit* field = textField(objectName);
    field->setEchoMode(QLineEdit::Password);
    return field;
}

// An outlined button with its icon; `kind` is the theme's outline kind of `colour`.
QPushButton* outlinedButton(const char* objectName, const QString& text, const QString& icon, const char* kind,
                            QRgb colour, QRgb disabledColour)
{
    // The space keeps the label clear of the icon.
    auto* button = new QPushButton(Icons::icon(icon, Theme::colour(colour), Theme::colour(disabledColour)),
                                   QLatin1Char(' ') + text);
    button->setObjectName(QLatin1String(objectName));
    Theme::setKind(button, kind);
    button->setMinimumHeight(kButtonHeight - 2);
    button->setIconSize(QSize(20, 20));
    return button;
}

BusyButton* primaryButton(const char* objectName, const QString& text)
{
    auto* button = new BusyButton(text, Theme::colour(Colour::kTextOnAccent));
    button->setObjectName(QLatin1String(objectName));
    Theme::setKind(button, "accent");
    button->setStyleSheet(QStringLiteral("QPushButton { %1 }").arg(Theme::css(Font::kButtonLarge)));
    button->setMinimumHeight(kButtonHeight);
    return button;
}

QVBoxLayout* formColumn(QWidget* form)
{
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(kFieldSpacing);
    return column;
}

} // namespace

const QList<QPair<QString, QString>>& AuthRules::countryCodes()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The first entry is also the default choice of the registration menu, so
    // reordering the list changes that default.
    static const QList<QPair<QString, QString>> codes{
        {QStringLiteral("PT"), QStringLiteral("+351")}, {QStringLiteral("ES"), QStringLiteral("+34")},
        {QStringLiteral("FR"), QStringLiteral("+33")},  {QStringLiteral("DE"), QStringLiteral("+49")},
        {QStringLiteral("IT"), QStringLiteral("+39")},  {QStringLiteral("UK"), QStringLiteral("+44")},
        {QStringLiteral("US"), QStringLiteral("+1")},   {QStringLiteral("BR"), QStringLiteral("+55")},
    };
    return codes;
}

// Only the e-mail is trimmed: "  " counts as missing there, while a password of spaces counts as
// filled in. The form of the address is not checked here.
std::optional<QString> AuthRules::loginProblem(const QString& email, const QString& password)
{
    if (email.trimmed().isEmpty() || password.isEmpty()) {
        return QStringLiteral("auth_fill_all_fields");
    }
    return std::nullopt;
}

// Reports one problem at a time, and the order decides which. "abc" with "abd" is a mismatch
// although both are too short; "abc" twice reaches the length check and fails it with 3 < 6. An
// empty confirmation has no message of its own and shows up as a mismatch.
std::optional<QString> AuthRules::registrationProblem(const QString& email, const QString& password,
                                                      const QString& confirmation)
{
    if (email.trimmed().isEmpty() || password.isEmpty()) {
        return QStringLiteral("auth_fill_all_fields");
    }
    if (password != confirmation) {
        return QStringLiteral("auth_passwords_dont_match");
    }
    // QString::size() counts UTF-16 units, so a character outside the basic plane, such as most
    // emoji, counts as two. Exactly six units pass.
    if (password.size() < kMinimumPasswordLength) {
        return QStringLiteral("auth_password_too_short");
    }
    return std::nullopt;
}

std::optional<QString> AuthRules::phoneProblem(const QString& phone)
{
    const QString trimmed = phone.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    static const QRegularExpression shape(QStringLiteral("^[0-9][0-9 ]*$"));
    const qsizetype digits = std::count_if(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.isDigit(); });
    if (!shape.match(trimmed).hasMatch() || digits < 6 || digits > 15) {
        return QStringLiteral("signin_phone_invalid");
    }
    return std::nullopt;
}

void AuthRules::markMissing(const QList<QLineEdit*>& fields)
{
    for (QLineEdit* field : fields) {
        const bool missing = field->text().trimmed().isEmpty();
        field->setProperty("missing", missing);
        field->style()->unpolish(field);
        field->style()->polish(field);
        if (missing) {
            QObject::connect(
                field, &QLineEdit::textEdited, field,
                [field] {
                    field->setProperty("missing", false);
                    field->style()->unpolish(field);
                    field->style()->polish(field);
                },
                Qt::SingleShotConnection);
        }
    }
}

// Lets callers tell "not given" from a value: "  Ana " becomes "Ana", while "   " becomes nullopt.
std::optional<QString> AuthRules::optionalField(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

LoginForm::LoginForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("loginForm"));
    QVBoxLayout* column = formColumn(this);

    _email = textField("loginEmail", Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    _password = passwordField("loginPassword");
    addVisibilityToggle(_password, {_password}, QStringLiteral("loginPasswordToggle"));
    _login = primaryButton("loginButton", translated("auth_login"));
    _magicLink = outlinedButton("magicLinkButton", translated("auth_magic_link"), QStringLiteral("mail"),
                                "accentOutline", Colour::kAmber, Colour::kAmberMuted);
    _biometric =
        outlinedButton("biometricButton", AppTexts::get("signin_biometric_button"), QStringLiteral("fingerprint"),
                       "successOutline", Colour::kSuccess, Colour::kSuccessMuted);
    // Hidden until the owner calls setBiometricOffered, because whether the device supports it is
    // only known after an asynchronous query.
    _biometric->setVisible(false);

    column->addWidget(captioned(translated("auth_email"), _email));
    column->addWidget(captioned(translated("auth_password"), _password));
    column->addSpacing(8);
    column->addWidget(_login);
    column->addWidget(_buildDivider());
    column->addWidget(_magicLink);
    column->addWidget(_biometric);
    // Takes up the spare height, so the fields stay together at the top.
    column->addStretch(1);

    // Return asks for a sign-in from either field, even with the other still empty; the owner's
    // check catches that case.
    for (QLineEdit* field : {_email, _password}) {
        connect(field, &QLineEdit::returnPressed, this, &LoginForm::loginRequested);
    }
    connect(_login, &QPushButton::clicked, this, &LoginForm::loginRequested);
    connect(_magicLink, &QPushButton::clicked, this, &LoginForm::magicLinkRequested);
    connect(_biometric, &QPushButton::clicked, this, &LoginForm::biometricRequested);
}

QWidget* LoginForm::_buildDivider()
{
    auto* divider = new QWidget;
    auto* row = new QHBoxLayout(divider);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(12);
    // A widget can sit in one place only, so each side of the label needs a frame of its own.
    // Their equal stretch keeps the label in the middle.
    const auto line = [] {
        auto* rule = new QFrame;
        rule->setObjectName(QStringLiteral("dividerLine"));
        rule->setFixedHeight(1);
        rule->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(Theme::css(Colour::kDivider)));
        return rule;
    };
    auto* label = new QLabel(translated("auth_or"));
    label->setObjectName(QStringLiteral("dividerText"));
    Theme::setText(label, Font::kBodySmall, Colour::kTextSecondary);
    row->addWidget(line(), 1);
    row->addWidget(label);
    row->addWidget(line(), 1);
    return divider;
}

QString LoginForm::email() const
{
    return _email->text();
}

QString LoginForm::password() const
{
    return _password->text();
}

// Blocks the buttons but leaves the fields enabled, so Return can still emit loginRequested during
// a request. The owner has to ignore it then.
void LoginForm::setLoading(bool loading)
{
    _login->setBusy(loading);
    // The cast gives the braced list a single element type; with a BusyButton pointer among
    // QPushButton pointers it could not be deduced.
    for (QPushButton* button : {static_cast<QPushButton*>(_login), _magicLink, _biometric}) {
        button->setEnabled(!loading);
    }
}

void LoginForm::setBiometricOffered(bool offered)
{
    _biometric->setVisible(offered);
}

void LoginForm::markMissing()
{
    AuthRules::markMissing({_email, _password});
}

// The biometric button is listed even while hidden, because Qt passes over hidden widgets when Tab
// is pressed. The chain therefore needs no rebuilding when the button appears.
QList<QWidget*> LoginForm::focusOrder() const
{
    return {_email, _password, _login, _magicLink, _biometric};
}

RegisterForm::RegisterForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("registerForm"));
    QVBoxLayout* column = formColumn(this);

    _firstName = textField("registerFirstName");
    _lastName = textField("registerLastName");
    _email = textField("registerEmail", Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    _phone = textField("registerPhone", Qt::ImhDialableCharactersOnly);
    // Digits and blanks: letters never reach the number.
    _phone->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,20}")), _phone));
    _password = passwordField("registerPassword");
    _confirmation = passwordField("registerConfirmPassword");
    addVisibilityToggle(_password, {_password, _confirmation}, QStringLiteral("registerPasswordToggle"));
    _register = primaryButton("registerButton", translated("auth_register"));

    column->addWidget(_buildNames());
    column->addWidget(captioned(translated("auth_email"), _email));
    column->addWidget(_buildPhone());
    column->addWidget(captioned(translated("auth_password"), _password));
    column->addWidget(captioned(translated("auth_confirm_password"), _confirmation));
    column->addSpacing(8);
    column->addWidget(_register);
    column->addStretch(1);

    for (QLineEdit* field : {_firstName, _lastName, _email, _phone, _password, _confirmation}) {
        connect(field, &QLineEdit::returnPressed, this, &RegisterForm::registerRequested);
    }
    connect(_register, &QPushButton::clicked, this, &RegisterForm::registerRequested);
}

void RegisterForm::markMissing()
{
    AuthRules::markMissing({_email, _password, _confirmation});
}

QWidget* RegisterForm::_buildNames()
{
    auto* names = new QWidget;
    auto* row = new QHBoxLayout(names);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // Both names get the same stretch, so they share the row's width evenly.
    row->addWidget(captioned(translated("auth_first_name"), _firstName), 1);
    row->addWidget(captioned(translated("auth_last_name"), _lastName), 1);
    return names;
}

QWidget* RegisterForm::_buildPhone()
{
    _country = new QComboBox;
    _country->setObjectName(QStringLiteral("registerCountry"));
    _country->setAccessibleName(AppTexts::get("a11y_dial_code"));
    _country->setMinimumHeight(44);
    for (const auto& [country, code] : AuthRules::countryCodes()) {
        _country->addItem(country + QLatin1Char(' ') + code, code);
    }

    auto* phone = new QWidget;
    auto* row = new QHBoxLayout(phone);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* countryBox = new QWidget;
    auto* countryColumn = new QVBoxLayout(countryBox);
    countryColumn->setContentsMargins(0, 0, 0, 0);
    countryColumn->addStretch(1);
    countryColumn->addWidget(_country);
    row->addWidget(countryBox);
    row->addWidget(captioned(translated("auth_phone"), _phone), 1);
    return phone;
}

// The getters return the text as typed; trimming and turning blanks into absent values are left to
// the caller.
QString RegisterForm::email() const
{
    return _email->text();
}

QString RegisterForm::password() const
{
    return _password->text();
}

QString RegisterForm::confirmation() const
{
    return _confirmation->text();
}

QString RegisterForm::firstName() const
{
    return _firstName->text();
}

QString RegisterForm::lastName() const
{
    return _lastName->text();
}

QString RegisterForm::phone() const
{
    return _phone->text();
}

// A combo box selects its first entry as soon as one is added, so there is a current entry even if
// the user never opens the menu.
QString RegisterForm::countryCode() const
{
    return _country->currentData().toString();
}

// As in LoginForm, the fields stay enabled and Return can still emit registerRequested while a
// request runs.
void RegisterForm::setLoading(bool loading)
{
    _register->setBusy(loading);
    _register->setEnabled(!loading);
}

// Follows the layout from top to bottom and left to right; a field added to the form has to be
// added here at the matching place.
QList<QWidget*> RegisterForm::focusOrder() const
{
    return {_firstName, _lastName, _email, _country, _phone, _password, _confirmation, _register};
}
