#include "screens/account_dialogs.h"

#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "models/profile_rules.h"
#include "screens/auth/auth_forms.h"
#include "screens/auth/auth_widgets.h"
#include "services/auth_service.h"
#include "theme/icons.h"
#include "theme/labels.h"
#include "theme/tokens.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Theme::translated;

// A click handler cannot await the task, so the handle is taken over and dropped on return. A
// QCoro coroutine starts at once and runs on to its end without its handle; it must therefore
// check by itself that its dialog has outlived the wait.
void launch(QCoro::Task<>&& task)
{
    QCoro::Task<> running = std::move(task);
}

// "3 sessões, 12 chaves": what a deletion removed, in the current language.
QString removedSummary(const QList<QPair<QString, qint64>>& removed)
{
    QStringList parts;
    for (const auto& [kind, count] : removed) {
        // A kind without a text comes back from AppTexts::get() as the bare key, and the raw kind
        // is shown instead: with no text for profile_removed_sessions, the pair (sessions, 3)
        // gives "sessions: 3".
        const QString key = QStringLiteral("profile_removed_") + kind;
        const QString text = AppTexts::get(key, {{"count", QString::number(count)}});
        parts.append(text == key ? kind + QStringLiteral(": ") + QString::number(count) : text);
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

AccountDialog::AccountDialog(QWidget* anchor)
    : DialogFrame(anchor)
{
    setCardWidth(440);
}

// isVisible() is also false while the dialog is not on screen, so a text is reported only while
// the user can see it. Before addActions() there is no label, and the answer is empty.
QString AccountDialog::errorText() const
{
    return _error && _error->isVisible() ? _error->text() : QString();
}

QLineEdit* AccountDialog::addField(const QString& caption, const char* name, bool secret)
{
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    if (secret) {
        field->setEchoMode(QLineEdit::Password);
        addVisibilityToggle(field, {field}, QLatin1String(name) + QStringLiteral("Toggle"));
    }
    body()->addWidget(captioned(caption, field));
    return field;
}

QLabel* AccountDialog::addText(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    Theme::setText(label, Font::kBody, Colour::kTextSoft);
    body()->addWidget(label);
    return label;
}

QPushButton* AccountDialog::addActions(const QString& action, const char* name, const char* kind)
{
    _error = new QLabel;
    _error->setObjectName(QStringLiteral("accountDialogError"));
    _error->setWordWrap(true);
    Theme::setText(_error, Font::kBodySmall, Colour::kErrorText);
    _error->setVisible(false);
    body()->addWidget(_error);
    QHBoxLayout* row = addButtonRow();
    auto* cancel = new QPushButton(translated("cancel"));
    _cancel = cancel;
    cancel->setObjectName(QStringLiteral("accountDialogCancel"));
    Theme::setKind(cancel, "ghost");
    connect(cancel, &QPushButton::clicked, this, &DialogFrame::reject);
    _action = new QPushButton(action);
    _action->setObjectName(QLatin1String(name));
    Theme::setKind(_action, kind);
    row->addStretch(1);
    row->addWidget(cancel);
    row->addWidget(_action);
    setDefaultButton(_action);
    return _action;
}

void AccountDialog::setError(const QString& text)
{
    _error->setText(text);
    _error->setVisible(!text.isEmpty());
}

// Only the action button is blocked. Cancel keeps working during a request, so the dialog can be
// closed while its coroutine waits. Needs addActions() to have run.
void AccountDialog::setBusy(bool busy)
{
    _busy = busy;
    _action->setEnabled(!busy);
}

EmailChangeDialog::EmailChangeDialog(const QString& currentEmail, QWidget* anchor)
    : AccountDialog(anchor)
    , _current(currentEmail)
{
    setObjectName(QStringLiteral("emailChangeDialog"));
    addTitle(AppTexts::get("profile_email_change_title"), QStringLiteral("alternate_email"), Colour::kSecondary);
    addText(AppTexts::get("profile_email_change_intro"));
    _email = addField(AppTexts::get("profile_new_email"), "newEmail", false);
    _email->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    _sent = addText(QString());
    _sent->setObjectName(QStringLiteral("emailCodeSent"));
    _sent->setVisible(false);
    _code = new QLineEdit;
    _code->setObjectName(QStringLiteral("emailCode"));
    _code->setMaxLength(6);
    _code->setAlignment(Qt::AlignCenter);
    _code->setInputMethodHints(Qt::ImhDigitsOnly);
    _code->setPlaceholderText(QStringLiteral("••••••"));
    _code->setVisible(false);
    body()->addWidget(_code);
    _step = addActions(AppTexts::get("profile_send_code"), "emailAction");
    // One button serves both steps: _codeSent is read at each click, so the same connection first
    // asks for a code and later confirms it.
    connect(_step, &QPushButton::clicked, this, [this] { launch(_codeSent ? _confirm() : _requestCode()); });
}

QCoro::Task<> EmailChangeDialog::_requestCode()
{
    if (isBusy()) {
        co_return;
    }
    const QString email = _email->text().trimmed().toLower();
    if (!ProfileRules::isEmailAddress(email)) {
        setError(AppTexts::get("profile_email_invalid"));
        co_return;
    }
    // The entry is lower case by now but the current address may not be; a case-sensitive
    // comparison would let a mere change of capitals through.
    if (email.compare(_current, Qt::CaseInsensitive) == 0) {
        setError(AppTexts::get("profile_email_same"));
        co_return;
    }
    setError(QString());
    setBusy(true);
    // Taken before the wait, while the dialog is certainly alive. Once the coroutine resumes, no
    // member may be touched before this pointer has been tested.
    const QPointer<EmailChangeDialog> self(this);
    const AuthResult result =
        co_await AuthService::instance().requestEmailChange(email, AppTranslations::currentLanguage());
    if (!self) {
        co_return;
    }
    setBusy(false);
    if (!result.success) {
        setError(result.message.value_or(AppTexts::get("profile_email_refused")));
        co_return;
    }
    // From here on the address is fixed: the field is disabled, and _confirm() sends _newEmail
    // rather than what the field holds. Nothing resets _codeSent, so another address takes a new
    // dialog.
    _newEmail = email;
    _codeSent = true;
    _email->setEnabled(false);
    _sent->setText(result.message.value_or(AppTexts::get("profile_code_sent", {{"email", email}})));
    _sent->setVisible(true);
    _code->setVisible(true);
    _code->setFocus();
    _step->setText(AppTexts::get("profile_confirm_code"));
}

QCoro::Task<> EmailChangeDialog::_confirm()
{
    if (isBusy()) {
        co_return;
    }
    // The field stops at 6 characters but takes spaces too, so the length is checked after
    // trimming: a space and five digits fill it, leave 5, and are turned down without a request.
    const QString code = _code->text().trimmed();
    if (code.size() != 6) {
        setError(AppTexts::get("profile_code_incomplete"));
        co_return;
    }
    setError(QString());
    setBusy(true);
    const QPointer<EmailChangeDialog> self(this);
    const AuthResult result = co_await AuthService::instance().confirmEmailChange(_newEmail, code);
    if (!self) {
        co_return;
    }
    setBusy(false);
    if (!result.success) {
        setError(result.message.value_or(AppTexts::get("profile_code_refused")));
        _code->selectAll();
        co_return;
    }
    emit changed(_newEmail);
    accept();
}

PasswordChangeDialog::PasswordChangeDialog(bool hasPassword, QWidget* anchor)
    : PasswordChangeDialog(hasPassword, AppTexts::get("profile_password_title"),
                           AppTexts::get("profile_password_first"), anchor)
{
}

PasswordChangeDialog* PasswordChangeDialog::afterTakeOver(QWidget* anchor)
{
    auto* dialog = new PasswordChangeDialog(false, AppTexts::get("signin_password_choose_title"),
                                            AppTexts::get("signin_password_discarded"), anchor);
    dialog->cancelButton()->setText(AppTexts::get("signin_password_later"));
    return dialog;
}

PasswordChangeDialog::PasswordChangeDialog(bool hasPassword, const QString& title, const QString& intro,
                                           QWidget* anchor)
    : AccountDialog(anchor)
{
    setObjectName(QStringLiteral("passwordChangeDialog"));
    addTitle(title, QStringLiteral("lock_reset"), Colour::kSecondary);
    if (hasPassword) {
        _current = addField(AppTexts::get("profile_current_password"), "currentPassword", true);
    } else {
        addText(intro)->setObjectName(QStringLiteral("passwordIntro"));
    }
    _new = addField(AppTexts::get("profile_new_password"), "newPassword", true);
    _confirmation = addField(translated("auth_confirm_password"), "confirmNewPassword", true);
    QPushButton* save = addActions(AppTexts::get("profile_password_save"), "passwordSave");
    connect(save, &QPushButton::clicked, this, [this] { launch(_submit()); });
}

QCoro::Task<> PasswordChangeDialog::_submit()
{
    if (isBusy()) {
        co_return;
    }
    const std::optional<QString> current = _current ? std::optional<QString>(_current->text()) : std::nullopt;
    // The same rule as the registration form, so the service never refuses what the form accepts.
    if ((current && current->isEmpty()) || _new->text().isEmpty()) {
        setError(translated("auth_fill_all_fields"));
        co_return;
    }
    if (const auto problem = AuthRules::registrationProblem(QStringLiteral("-"), _new->text(), _confirmation->text())) {
        setError(AppTranslations::get(*problem));
        co_return;
    }
    setError(QString());
    setBusy(true);
    const QPointer<PasswordChangeDialog> self(this);
    const AuthResult result = co_await AuthService::instance().changePassword(current, _new->text());
    if (!self) {
        co_return;
    }
    setBusy(false);
    if (!result.success) {
        setError(result.message.value_or(AppTexts::get("profile_password_refused")));
        co_return;
    }
    emit changed(result.message.value_or(AppTexts::get("profile_password_changed")));
    accept();
}

DeleteAccountDialog::DeleteAccountDialog(bool hasPassword, QWidget* anchor)
    : AccountDialog(anchor)
{
    setObjectName(QStringLiteral("deleteAccountDialog"));
    addTitle(AppTexts::get("profile_delete_title"), QStringLiteral("delete_forever"), Colour::kDanger);
    addText(AppTexts::get("profile_delete_intro"));
    if (hasPassword) {
        _password = addField(translated("auth_password"), "deletePassword", true);
    }
    _understood = new QCheckBox(AppTexts::get("profile_delete_understood"));
    _understood->setObjectName(QStringLiteral("deleteUnderstood"));
    body()->addWidget(_understood);
    _delete = addActions(AppTexts::get("profile_delete_button"), "deleteConfirm", "danger");
    _delete->setEnabled(false);
    connect(_understood, &QCheckBox::toggled, this, [this](bool on) { _delete->setEnabled(on && !isBusy()); });
    connect(_delete, &QPushButton::clicked, this, [this] { launch(_submit()); });
}

QCoro::Task<> DeleteAccountDialog::_submit()
{
    if (isBusy() || !_understood->isChecked()) {
        co_return;
    }
    if (_password && _password->text().isEmpty()) {
        setError(translated("auth_fill_all_fields"));
        co_return;
    }
    setError(QString());
    setBusy(true);
    const QPointer<DeleteAccountDialog> self(this);
    const AccountDeletion result = co_await AuthService::instance().deleteAccount(
        _password ? std::optional<QString>(_password->text()) : std::nullopt);
    if (!self) {
        co_return;
    }
    setBusy(false);
    if (!result.success) {
        setError(result.message);
        co_return;
    }
    emit deleted(result.removed.isEmpty()
                     ? result.message
                     : AppTexts::get("profile_deleted_summary", {{"items", removedSummary(result.removed)}}));
    accept();
}
