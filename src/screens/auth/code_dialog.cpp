#include "screens/auth/code_dialog.h"

#include "i18n/translations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kDialogWidth = 360;

QString dialogStyle()
{
    return QStringLiteral(
               "QDialog { background: transparent; }"
               "QLabel#codeTitle { color: white; font-size: 18px; font-weight: 700; }"
               "QLabel#codeText { color: %1; font-size: 14px; }"
               "QLineEdit#codeField { background: rgba(255,255,255,13); border: 1px solid rgba(255,193,7,90);"
               "  border-radius: 12px; color: %2; font-size: 28px; font-weight: 700; padding: 10px; }"
               "QLineEdit#codeField:focus { border: 2px solid %2; }"
               "QLabel#codeError { color: %3; font-size: 13px; }"
               "QPushButton#codeCancel { background: transparent; color: %1; border: none; padding: 10px 16px; }"
               "QPushButton#codeCancel:hover { color: white; }"
               "QPushButton#codeConfirm { background: %2; color: black; border: none; border-radius: 10px;"
               "  padding: 10px 20px; font-weight: 700; }"
               "QPushButton#codeConfirm:disabled { background: rgba(255,193,7,60); color: rgba(0,0,0,140); }"
               "QLabel#confirmedTitle { color: %2; font-size: 22px; font-weight: 800; }"
               "QLabel#confirmedText { color: %1; font-size: 14px; }")
        .arg(AuthColors::css(AuthColors::kLightText), AuthColors::css(AuthColors::kAmber),
             AuthColors::css(AuthColors::kRed));
}

} // namespace

CodeDialog::CodeDialog(QWidget* parent)
    : AuthDialog(parent)
{
    setObjectName(QStringLiteral("codeDialog"));
    setStyleSheet(dialogStyle());
    setFixedWidth(kDialogWidth);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->setSpacing(14);

    auto* text = new QLabel(QStringLiteral("Introduz o código de 6 dígitos enviado para o teu email:"));
    text->setObjectName(QStringLiteral("codeText"));
    text->setWordWrap(true);

    _code = new QLineEdit;
    _code->setObjectName(QStringLiteral("codeField"));
    _code->setAlignment(Qt::AlignCenter);
    _code->setMaxLength(kCodeLength);
    // A hint only: the server decides what a valid code is.
    _code->setInputMethodHints(Qt::ImhDigitsOnly);
    QFont digits = _code->font();
    digits.setLetterSpacing(QFont::AbsoluteSpacing, 10);
    _code->setFont(digits);

    _error = new QLabel;
    _error->setObjectName(QStringLiteral("codeError"));
    _error->setWordWrap(true);
    _error->setAlignment(Qt::AlignCenter);
    _error->setVisible(false);

    column->addWidget(_buildTitle());
    column->addWidget(text);
    column->addWidget(_code);
    column->addWidget(_error);
    column->addWidget(_buildButtons());

    connect(_code, &QLineEdit::textChanged, this, &CodeDialog::_onCodeChanged);
    _code->setFocus();
}

QWidget* CodeDialog::_buildTitle()
{
    auto* title = new QWidget;
    auto* row = new QHBoxLayout(title);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto* icon = new QLabel;
    icon->setPixmap(authPixmap(AuthGlyph::Envelope, QColor::fromRgba(AuthColors::kAmber), 26));
    auto* label = new QLabel(AppTranslations::get(QStringLiteral("auth_check_email")));
    label->setObjectName(QStringLiteral("codeTitle"));
    label->setWordWrap(true);
    row->addWidget(icon);
    row->addWidget(label, 1);
    return title;
}

QWidget* CodeDialog::_buildButtons()
{
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 6, 0, 0);
    row->addStretch(1);
    _cancel = new QPushButton(AppTranslations::get(QStringLiteral("cancel")));
    _cancel->setObjectName(QStringLiteral("codeCancel"));
    _cancel->setAutoDefault(false);
    _confirm = new QPushButton(QStringLiteral("Confirmar"));
    _confirm->setObjectName(QStringLiteral("codeConfirm"));
    _confirm->setDefault(true);
    _confirm->setEnabled(false);
    row->addWidget(_cancel);
    row->addWidget(_confirm);

    connect(_cancel, &QPushButton::clicked, this, [this] {
        emit cancelled();
        done(QDialog::Rejected);
    });
    connect(_confirm, &QPushButton::clicked, this, [this] { emit codeEntered(_code->text()); });
    return buttons;
}

void CodeDialog::_onCodeChanged(const QString& code)
{
    if (_error->isVisible()) {
        setCodeError(QString());
    }
    _confirm->setEnabled(code.size() == kCodeLength);
    if (code.size() == kCodeLength) {
        emit codeEntered(code);
    }
}

QString CodeDialog::code() const
{
    return _code->text();
}

void CodeDialog::setCodeError(const QString& error)
{
    _error->setText(error);
    _error->setVisible(!error.isEmpty());
    adjustSize();
}

LoginConfirmedDialog::LoginConfirmedDialog(QWidget* parent)
    : AuthDialog(parent)
{
    setObjectName(QStringLiteral("loginConfirmedDialog"));
    setStyleSheet(dialogStyle());
    setFixedWidth(kDialogWidth);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 32, 24, 32);
    column->setSpacing(12);
    auto* icon = new QLabel;
    icon->setPixmap(authPixmap(AuthGlyph::CheckCircle, QColor::fromRgba(AuthColors::kGreen), 64));
    icon->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(QStringLiteral("Login Confirmado!"));
    title->setObjectName(QStringLiteral("confirmedTitle"));
    title->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(QStringLiteral("A entrar na aplicação..."));
    text->setObjectName(QStringLiteral("confirmedText"));
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    column->addWidget(title);
    column->addWidget(text);
}
