#include "screens/pro_account_screen.h"

#include "controls/dial_code_menu.h"
#include "controls/page_background.h"
#include "controls/settings_tiles.h"
#include "controls/snack_bar.h"
#include "controls/spinner.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "models/profile_rules.h"
#include "screens/account_dialogs.h"
#include "screens/auth/auth_widgets.h"
#include "screens/home_screen.h"
#include "services/auth_service.h"
#include "services/export_service.h"
#include "services/local_database.h"
#include "services/log_line.h"
#include "theme/icons.h"
#include "theme/labels.h"
#include "theme/tokens.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Fixed width shared by the row labels, so that the values line up in one column.
constexpr int kLabelColumn = 150;

using Theme::translated;

// Starts a coroutine that nobody waits for. A QCoro task begins to run when it is called and goes
// on after its Task object is destroyed, so the local can end here; the caller gets no sign of
// completion.
void launch(QCoro::Task<>&& task)
{
    QCoro::Task<> running = std::move(task);
}

// For labels only. The edit fields get the raw value, otherwise the dash would be saved as a name.
QString orDash(const QString& value)
{
    return value.isEmpty() ? QStringLiteral("-") : value;
}

QLineEdit* field(const char* name, const QString& hint)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setPlaceholderText(hint);
    edit->setAccessibleName(hint);
    return edit;
}

} // namespace

ProAccountScreen::ProAccountScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("proAccountScreen"));
    _build();
    // The spinner shows until the data are read.
    QTimer::singleShot(0, this, [this] {
        _loadData();
        _showData();
    });
}

void ProAccountScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PageBackground::paint(painter, rect());
}

void ProAccountScreen::_build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget;
    outer->addWidget(_stack);

    auto* waiting = new QWidget;
    auto* waitingLayout = new QVBoxLayout(waiting);
    waitingLayout->addWidget(new Spinner(Colour::kSecondary, 44), 0, Qt::AlignCenter);
    _stack->addWidget(waiting);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("accountScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* canvas = new QWidget;
    auto* centre = new QHBoxLayout(canvas);
    centre->setContentsMargins(Space::kL, Space::kXXL, Space::kL, Space::kXXL);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("accountColumn"));
    content->setMaximumWidth(PageBackground::kColumnWidth);
    centre->addWidget(content);
    scroll->setWidget(canvas);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kXL);
    auto* title = new QLabel(translated("nav_account"));
    title->setObjectName(QStringLiteral("accountTitle"));
    Theme::setText(title, Font::kTitleLarge, Colour::kTextStrong);
    column->addWidget(title);
    column->addWidget(_buildPersonalDataCard());
    column->addWidget(_buildAccountSection());
    column->addStretch(1);
    _stack->addWidget(scroll);
}

QWidget* ProAccountScreen::_buildPersonalDataCard()
{
    auto* card = new Card(Card::Look::Panel);
    card->setObjectName(QStringLiteral("personalDataCard"));
    card->setPadding(Space::kXL, Space::kL);
    auto* header = new QHBoxLayout;
    header->setSpacing(Space::kS);
    header->addWidget(Icons::label(QStringLiteral("person"), Colour::kSecondary, 24));
    auto* heading = new QLabel(translated("pro_my_data"));
    Theme::setText(heading, Font::kSubtitle, Colour::kTextViolet);
    header->addWidget(heading, 1);
    _cancelButton = new QPushButton(translated("cancel"));
    _cancelButton->setObjectName(QStringLiteral("profileCancel"));
    Theme::setKind(_cancelButton, "ghost");
    _cancelButton->setVisible(false);
    connect(_cancelButton, &QPushButton::clicked, this, [this] {
        _showData();
        _setEditing(false);
    });
    header->addWidget(_cancelButton);
    _editButton = new QPushButton;
    _editButton->setObjectName(QStringLiteral("profileEdit"));
    Theme::setKind(_editButton, "ghost");
    connect(_editButton, &QPushButton::clicked, this, [this] {
        if (_editing) {
            launch(_save());
        } else {
            _setEditing(true);
        }
    });
    header->addWidget(_editButton);
    card->body()->addLayout(header);

    _readOnly = _buildReadOnlyRows();
    _editor = _buildEditor();
    card->body()->addWidget(_readOnly);
    card->body()->addWidget(_editor);
    _setEditing(false);
    return card;
}

// Returns the row and hands the new value label back through the reference, so that the caller's
// member points at it and _showData can fill it later.
QWidget* ProAccountScreen::_buildRow(const QString& label, QLabel*& value)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, Space::kXS, 0, Space::kXS);
    auto* name = new QLabel(label);
    name->setFixedWidth(kLabelColumn);
    name->setWordWrap(true);
    Theme::setText(name, Font::kBody, Colour::kTextSecondary);
    value = new QLabel;
    value->setWordWrap(true);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Theme::setText(value, Font::kBodyStrong, Colour::kTextStrong);
    layout->addWidget(name, 0, Qt::AlignTop);
    layout->addWidget(value, 1);
    return row;
}

QWidget* ProAccountScreen::_buildReadOnlyRows()
{
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, Space::kS, 0, 0);
    column->setSpacing(Space::kXS);
    column->addWidget(_buildRow(translated("pro_first_name"), _firstNameValue));
    column->addWidget(_buildRow(translated("pro_last_name"), _lastNameValue));
    column->addWidget(_buildRow(translated("email"), _emailValue));
    column->addWidget(_buildRow(translated("pro_phone_number"), _phoneValue));
    _firstNameValue->setObjectName(QStringLiteral("firstNameValue"));
    _lastNameValue->setObjectName(QStringLiteral("lastNameValue"));
    _emailValue->setObjectName(QStringLiteral("emailValue"));
    _phoneValue->setObjectName(QStringLiteral("phoneValue"));
    return rows;
}

QWidget* ProAccountScreen::_buildEditor()
{
    auto* editor = new QWidget;
    auto* grid = new QGridLayout(editor);
    grid->setContentsMargins(0, Space::kS, 0, 0);
    grid->setHorizontalSpacing(Space::kM);
    grid->setVerticalSpacing(Space::kM);
    _firstNameField = field("firstNameField", translated("pro_first_name"));
    _lastNameField = field("lastNameField", translated("pro_last_name"));
    grid->addWidget(captioned(translated("pro_first_name"), _firstNameField), 0, 0);
    grid->addWidget(captioned(translated("pro_last_name"), _lastNameField), 0, 1);

    // The e-mail is the account's identity: it changes only through a confirmed code.
    auto* emailRow = new QWidget;
    auto* emailLayout = new QHBoxLayout(emailRow);
    emailLayout->setContentsMargins(0, 0, 0, 0);
    _emailField = new QLabel;
    _emailField->setObjectName(QStringLiteral("emailField"));
    _emailField->setWordWrap(true);
    Theme::setText(_emailField, Font::kBodyStrong, Colour::kTextStrong);
    auto* change = new QPushButton(AppTexts::get("profile_change_email"));
    change->setObjectName(QStringLiteral("changeEmailButton"));
    Theme::setKind(change, "outline");
    connect(change, &QPushButton::clicked, this, &ProAccountScreen::_changeEmail);
    emailLayout->addWidget(_emailField, 1);
    emailLayout->addWidget(change);
    auto* emailCaption = new QLabel(translated("email"));
    emailCaption->setBuddy(change);
    Theme::setText(emailCaption, Font::kCaption, Colour::kTextSoft);
    grid->addWidget(emailCaption, 1, 0, 1, 2);
    grid->addWidget(emailRow, 2, 0, 1, 2);

    _dialCode = new DialCodeMenu;
    _phoneField = field("phoneField", translated("pro_phone_number"));
    _phoneField->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    auto* phoneRow = new QWidget;
    auto* phoneLayout = new QHBoxLayout(phoneRow);
    phoneLayout->setContentsMargins(0, 0, 0, 0);
    phoneLayout->setSpacing(Space::kM);
    phoneLayout->addWidget(_dialCode);
    phoneLayout->addWidget(_phoneField, 1);
    auto* phoneCaption = new QLabel(translated("pro_phone_number"));
    phoneCaption->setBuddy(_phoneField);
    Theme::setText(phoneCaption, Font::kCaption, Colour::kTextSoft);
    grid->addWidget(phoneCaption, 3, 0, 1, 2);
    grid->addWidget(phoneRow, 4, 0, 1, 2);
    return editor;
}

QWidget* ProAccountScreen::_buildAccountSection()
{
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kM - 2);
    column->addWidget(SettingsTiles::sectionTitle(QStringLiteral("🔐"), AppTexts::get("profile_account_section")));
    auto* password = new ActionCard(QStringLiteral("lock_reset"), AppTexts::get("profile_password_title"),
                                    AppTexts::get("profile_password_subtitle"));
    password->setObjectName(QStringLiteral("changePasswordCard"));
    connect(password, &ActionCard::clicked, this, &ProAccountScreen::_changePassword);
    // Kept as a member, unlike the other two cards, because _downloadData disables it while a
    // request runs.
    _downloadCard = new ActionCard(QStringLiteral("download"), AppTexts::get("profile_download_title"),
                                   AppTexts::get("profile_download_subtitle"));
    _downloadCard->setObjectName(QStringLiteral("downloadDataCard"));
    connect(_downloadCard, &ActionCard::clicked, this, [this] { launch(_downloadData()); });
    auto* remove = new ActionCard(QStringLiteral("delete_forever"), AppTexts::get("profile_delete_title"),
                                  AppTexts::get("profile_delete_subtitle"));
    remove->setObjectName(QStringLiteral("deleteAccountCard"));
    remove->setIconColour(Colour::kDanger);
    connect(remove, &ActionCard::clicked, this, &ProAccountScreen::_deleteAccount);
    column->addWidget(password);
    column->addWidget(_downloadCard);
    column->addWidget(remove);
    return section;
}

void ProAccountScreen::_loadData()
{
    try {
        LocalDatabase& database = LocalDatabase::instance();
        database.init();
        _email = database.setting(Settings::kUserEmail);
        _firstName = database.setting(Settings::kUserFirstName);
        _lastName = database.setting(Settings::kUserLastName);
        _phone = database.setting(Settings::kUserPhone);
        if (const QString code = database.getSetting(Settings::kUserCountryCode).value_or(QString()); !code.isEmpty()) {
            _countryCode = code;
        }
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[Account] Personal data unavailable: ") + errorText(error));
        SnackBar::show(this, AppTexts::get("profile_read_failed", {{"error", errorText(error)}}),
                       SnackBar::Kind::Error);
    }
    _loading = false;
    _stack->setCurrentIndex(1);
}

void ProAccountScreen::_showData()
{
    _firstNameValue->setText(orDash(_firstName));
    _lastNameValue->setText(orDash(_lastName));
    _emailValue->setText(orDash(_email));
    // Without a number the dial code alone would read as one.
    _phoneValue->setText(_phone.isEmpty() ? orDash(_phone) : _countryCode + QLatin1Char(' ') + _phone);
    _firstNameField->setText(_firstName);
    _lastNameField->setText(_lastName);
    _emailField->setText(orDash(_email));
    _phoneField->setText(_phone);
    _dialCode->setCode(_countryCode);
}

void ProAccountScreen::_setEditing(bool editing)
{
    _editing = editing;
    // Only the one shown takes room in the card.
    _readOnly->setVisible(!editing);
    _editor->setVisible(editing);
    _cancelButton->setVisible(editing);
    _editButton->setText(editing ? translated("save") : translated("pro_edit"));
    const QRgb colour = editing ? Colour::kSave : Colour::kTextViolet;
    _editButton->setIcon(
        Icons::icon(editing ? QStringLiteral("check") : QStringLiteral("edit"), Theme::colour(colour)));
    _editButton->setStyleSheet(QStringLiteral("QPushButton#profileEdit { color: %1; }").arg(Theme::css(colour)));
    if (editing) {
        _firstNameField->setFocus();
    }
}

QCoro::Task<> ProAccountScreen::_save()
{
    if (_saving) {
        co_return;
    }
    ProfileChange change{_firstNameField->text().trimmed(), _lastNameField->text().trimmed(),
                         _phoneField->text().trimmed(), _dialCode->code()};
    if (const auto problem =
            ProfileRules::profileProblem(change.firstName, change.lastName, change.phone, change.countryCode)) {
        SnackBar::show(this, *problem, SnackBar::Kind::Error);
        co_return;
    }
    _saving = true;
    _editButton->setEnabled(false);
    const QPointer<ProAccountScreen> self(this);
    const AuthResult result = co_await AuthService::instance().updateProfile(change);
    if (!self) {
        co_return;
    }
    _saving = false;
    _editButton->setEnabled(true);
    if (!result.success) {
        // Nothing was kept: the form stays open with what was typed.
        SnackBar::show(this, result.message.value_or(AppTexts::get("profile_save_refused")), SnackBar::Kind::Error,
                       6000);
        co_return;
    }
    _loadData();
    _showData();
    _setEditing(false);
    SnackBar::show(this, translated("pro_data_saved"), SnackBar::Kind::Success);
}

// Tells the dialogs whether the account has a password. Only a cached user whose hasPassword is
// explicitly false gives false; with no cached user, or with the value unknown, the answer is
// true.
bool ProAccountScreen::_hasPassword() const
{
    const auto user = AuthService::instance().getCachedUser();
    return !user || user->hasPassword.value_or(true);
}

void ProAccountScreen::_changeEmail()
{
    auto* dialog = new EmailChangeDialog(_email, this);
    connect(dialog, &EmailChangeDialog::changed, this, [this](const QString& email) {
        _loadData();
        _showData();
        SnackBar::show(this, AppTexts::get("profile_email_changed", {{"email", email}}), SnackBar::Kind::Success);
    });
    dialog->open();
}

void ProAccountScreen::_changePassword()
{
    auto* dialog = new PasswordChangeDialog(_hasPassword(), this);
    connect(dialog, &PasswordChangeDialog::changed, this,
            [this](const QString& message) { SnackBar::show(this, message, SnackBar::Kind::Success); });
    dialog->open();
}

void ProAccountScreen::_deleteAccount()
{
    auto* dialog = new DeleteAccountDialog(_hasPassword(), this);
    connect(dialog, &DeleteAccountDialog::deleted, this, [this](const QString& summary) {
        SnackBar::show(this, summary, SnackBar::Kind::Success, 8000);
        // The account is gone: back to the sign-in page (this page goes with the shell).
        if (HomeScreen* shell = HomeScreen::of(this)) {
            QTimer::singleShot(0, shell, &HomeScreen::showSignIn);
        }
    });
    dialog->open();
}

QCoro::Task<> ProAccountScreen::_downloadData()
{
    if (!_downloadCard->isEnabled()) {
        co_return;
    }
    _downloadCard->setEnabled(false);
    const QPointer<ProAccountScreen> self(this);
    const AccountData account = co_await AuthService::instance().downloadAccountData();
    if (!self) {
        co_return;
    }
    _downloadCard->setEnabled(true);
    if (!account.success) {
        SnackBar::show(this, account.message, SnackBar::Kind::Error, 6000);
        co_return;
    }
    if (const auto path = ExportService::instance().exportAccountData(account.json)) {
        SnackBar::show(this, AppTexts::get("profile_download_saved", {{"path", *path}}), SnackBar::Kind::Success, 8000);
    } else {
        SnackBar::show(this, AppTexts::get("profile_download_not_written"), SnackBar::Kind::Error, 6000);
    }
}
