#include "screens/auth/code_dialog.h"

#include "controls/accessibility.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "theme/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kDialogWidth = 380;
} // namespace

CodeDialog::CodeDialog(QWidget* anchor)
    : DialogFrame(anchor)
{
    setObjectName(QStringLiteral("codeDialog"));
    setDismissible(false);
    setCardWidth(kDialogWidth);
    addTitle(AppTranslations::get(QStringLiteral("auth_check_email")), QStringLiteral("mail"), Colour::kAmber)
        ->setObjectName(QStringLiteral("codeTitle"));

    auto* text = new QLabel(AppTexts::get("signin_code_prompt"));
    text->setObjectName(QStringLiteral("codeText"));
    text->setWordWrap(true);
    Theme::setText(text, Font::kBody, Colour::kTextSoft);
    body()->addWidget(text);

    _code = new QLineEdit;
    _code->setObjectName(QStringLiteral("codeField"));
    _code->setAccessibleName(AppTexts::get("a11y_code_field"));
    _code->setAlignment(Qt::AlignCenter);
    _code->setMaxLength(kCodeLength);
    // A hint only: the server decides what a valid code is.
    _code->setInputMethodHints(Qt::ImhDigitsOnly);
    _code->setStyleSheet(QStringLiteral("QLineEdit#codeField { color: %1; %2 }")
                             .arg(Theme::css(Colour::kAmber), Theme::css(Font::kFigure)));
    QFont digits = _code->font();
    digits.setLetterSpacing(QFont::AbsoluteSpacing, 10);
    _code->setFont(digits);
    _code->setMinimumHeight(60);
    body()->addWidget(_code);

    _error = new QLabel;
    _error->setObjectName(QStringLiteral("codeError"));
    _error->setWordWrap(true);
    _error->setAlignment(Qt::AlignCenter);
    Theme::setText(_error, Font::kBodySmall, Colour::kErrorText);
    _error->setVisible(false);
    body()->addWidget(_error);

    _buildButtons();
    connect(_code, &QLineEdit::textChanged, this, &CodeDialog::_onCodeChanged);
}

void CodeDialog::_buildButtons()
{
    _cancel = new QPushButton(AppTranslations::get(QStringLiteral("cancel")));
    _cancel->setObjectName(QStringLiteral("codeCancel"));
    Theme::setKind(_cancel, "ghost");
    _confirm = new QPushButton(AppTranslations::get(QStringLiteral("confirm")));
    _confirm->setObjectName(QStringLiteral("codeConfirm"));
    Theme::setKind(_confirm, "accent");
    // The field starts empty and no change has been signalled yet, so the button has to be
    // disabled by hand here.
    _confirm->setEnabled(false);
    QHBoxLayout* row = addButtonRow();
    row->addStretch(1);
    row->addWidget(_cancel);
    row->addWidget(_confirm);

    connect(_cancel, &QPushButton::clicked, this, [this] {
        // The signal goes out before the dialog is finished, so directly connected listeners run
        // while it is still open and can read code().
        emit cancelled();
        done(Rejected);
    });
    // An unchanged text sends no change signal, so after a refusal this button is the way to try
    // the same code again.
    connect(_confirm, &QPushButton::clicked, this, [this] { emit codeEntered(_code->text()); });
}

void CodeDialog::_onCodeChanged(const QString& code)
{
    // The old error goes first; if it were cleared after codeEntered, a refusal set at once by a
    // listener would be wiped out.
    if (_error->isVisible()) {
        setCodeError(QString());
    }
    _confirm->setEnabled(code.size() == kCodeLength);
    // The field's maximum length equals kCodeLength, so five characters only keep the button
    // disabled, while the sixth enables it and sends the code. Replacing a character in a full
    // field sends it again.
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
    if (!error.isEmpty()) {
        Accessibility::announce(_error);
    }
}

// Has no button or timer of its own, so whoever opens it must also close it.
LoginConfirmedDialog::LoginConfirmedDialog(QWidget* anchor)
    : DialogFrame(anchor)
{
    setObjectName(QStringLiteral("loginConfirmedDialog"));
    setDismissible(false);
    setCardWidth(kDialogWidth);
    card()->setPadding(Space::kXXL, Space::kXXXL);

    auto* icon = Icons::label(QStringLiteral("check_circle"), Colour::kSuccess, 64);
    body()->addWidget(icon, 0, Qt::AlignHCenter);
    auto* title = new QLabel(AppTexts::get("signin_confirmed_title"));
    title->setObjectName(QStringLiteral("confirmedTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    Theme::setText(title, Font::kTitle, Colour::kAmber);
    body()->addWidget(title);
    auto* text = new QLabel(AppTexts::get("signin_confirmed_entering"));
    text->setObjectName(QStringLiteral("confirmedText"));
    text->setAlignment(Qt::AlignCenter);
    Theme::setText(text, Font::kBody, Colour::kTextSoft);
    body()->addWidget(text);
}
