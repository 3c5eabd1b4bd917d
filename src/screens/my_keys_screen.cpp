#include "screens/my_keys_screen.h"

#include "controls/busy_indicator.h"
#include "controls/card.h"
#include "controls/key_check_panel.h"
#include "controls/personal_key_card.h"
#include "controls/personal_key_dialogs.h"
#include "controls/results_notice.h"
#include "controls/snack_bar.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "services/api_service.h"
#include "services/draw_history_service.h"
#include "services/local_database.h"
#include "services/log_line.h"
#include "theme/icons.h"
#include "theme/labels.h"
#include "theme/tokens.h"
#include "usecases/check_key.h"
#include "usecases/personal_keys.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kWideWidth = 600;
// Room under the last card so that the floating button never covers it.
constexpr int kAddButtonRoom = 88;

using Theme::translated;

using Theme::textLabel;

} // namespace

MyKeysScreen::MyKeysScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("myKeysScreen"));
    setAutoFillBackground(true);
    _build();
    // The key checks follow the kept history: a sync that adds draws updates them.
    const auto recheck = [this] {
        for (KeyCheckPanel* panel : findChildren<KeyCheckPanel*>()) {
            panel->refresh();
        }
    };
    DrawHistoryService& history = DrawHistoryService::instance();
    connect(&history, &DrawHistoryService::historyChanged, this, recheck);
    connect(&history, &DrawHistoryService::syncFinished, this, recheck);
    initState();
}

void MyKeysScreen::initState()
{
    _loadFavorites();
}

QCoro::Task<> MyKeysScreen::_loadFavorites()
{
    QPointer self(this);
    _loading = true;
    _showBody();
    QList<FavoriteKey> keys;
    QStringList unreadable;
    bool failed = false;
    try {
        keys = LocalDatabase::instance().getFavoriteKeys(&unreadable);
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[MyKeys] Error loading personal keys: ") + errorText(error));
        failed = true;
    }
    std::optional<DrawRecord> latest;
    const std::optional<QList<DrawRecord>> draws = co_await ApiService::instance().getDrawsList(1);
    if (!self) {
        co_return;
    }
    if (draws && !draws->isEmpty()) {
        latest = draws->first();
        QStringList names;
        const OrderedRecord stored = latest->toStored();
        for (const auto& entry : stored.entries()) {
            names.append(entry.name);
        }
        logLine(QStringLiteral("[MyKeys] Last draw keys: (") + names.join(QStringLiteral(", ")) + QLatin1Char(')'));
        logLine(
            QStringLiteral("[MyKeys] Draw numbers: [%1], stars: [%2]")
                .arg(joinInts(latest->numbers, QStringLiteral(", ")), joinInts(latest->stars, QStringLiteral(", "))));
    }
    _keys = keys;
    _latestDraw = latest;
    _unreadable = static_cast<int>(unreadable.size());
    _loadFailed = failed;
    _loading = false;
    _showBody();
    if (!_keys.isEmpty()) {
        // Reported in the background; the page ignores the answer.
        PersonalKeys::report(_keys);
    }
}

bool MyKeysScreen::_store(const std::function<void()>& change)
{
    try {
        change();
        return true;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[MyKeys] Error saving personal keys: ") + errorText(error));
        SnackBar::show(this, AppTexts::get("mykeys_change_failed"), SnackBar::Kind::Warning);
        return false;
    }
}

QCoro::Task<> MyKeysScreen::_addNewKey()
{
    QPointer self(this);
    const std::optional<FavoriteKey> key = co_await AddKeyDialog::ask(this);
    if (!self || !key) {
        co_return;
    }
    if (!_store([&] { LocalDatabase::instance().saveFavoriteKey(*key); })) {
        co_return;
    }
    co_await _loadFavorites();
    if (!self) {
        co_return;
    }
    SnackBar::show(this, translated("my_keys_added"), SnackBar::Kind::Success);
}

// Takes the key by value: the coroutine outlives the signal that passed it, and the reload deletes
// the card it came from. The same holds for _deleteKey.
QCoro::Task<> MyKeysScreen::_editKeyName(FavoriteKey key)
{
    QPointer self(this);
    const std::optional<QString> name = co_await KeyNameDialog::ask(this, key.name());
    if (!self || !name) {
        co_return;
    }
    // No answer has already ended the method with nothing changed; an empty answer comes this far
    // and is handed to copyWith as nullopt, not as an empty string.
    const FavoriteKey renamed = key.copyWith(name->isEmpty() ? std::nullopt : name);
    if (!_store([&] { LocalDatabase::instance().saveFavoriteKey(renamed); })) {
        co_return;
    }
    co_await _loadFavorites();
}

QCoro::Task<> MyKeysScreen::_deleteKey(FavoriteKey key)
{
    QPointer self(this);
    const int answer = co_await DialogFrame::ask(new DeleteKeyDialog(this, key));
    if (!self || answer != DialogFrame::Accepted) {
        co_return;
    }
    if (!_store([&] { LocalDatabase::instance().deleteFavoriteKey(key.id()); })) {
        co_return;
    }
    co_await _loadFavorites();
    if (!self) {
        co_return;
    }
    SnackBar::show(this, translated("my_keys_deleted"), SnackBar::Kind::Success);
}

void MyKeysScreen::_build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("myKeysScroll"));
    // The page scrolls with the focus (and PageUp/PageDown); the area itself is no Tab stop.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("myKeysPage"));
    _column = new QVBoxLayout(page);
    _column->setSpacing(Space::kL);
    _title = textLabel(QStringLiteral("⭐ ") + translated("my_keys_title"), Font::kTitleLarge, Colour::kTextStrong,
                       QStringLiteral("myKeysTitle"));
    _column->addWidget(_title);
    _body = new QWidget;
    _column->addWidget(_body, 1);
    scroll->setWidget(page);

    _add = new QPushButton(translated("my_keys_add"), this);
    _add->setObjectName(QStringLiteral("addKeyButton"));
    _add->setIcon(Icons::icon(QStringLiteral("add"), Theme::colour(Colour::kTextOnPrimary)));
    _add->setCursor(Qt::PointingHandCursor);
    Theme::setKind(_add, "gradient");
    connect(_add, &QPushButton::clicked, this, [this] { _addNewKey(); });
    _add->raise();
    _applyWidth();
}

void MyKeysScreen::_showBody()
{
    QWidget* body = _buildBody();
    delete _column->replaceWidget(_body, body);
    delete _body;
    _body = body;
}

// An empty list alone does not mean that the user has no keys. While loading it gives the spinner;
// after a failed read or with unreadable keys it gives the list, which then holds just the notice.
// With no readable key and _unreadable at 2, for example, the page shows the notice for 2 keys and
// not the empty state.
QWidget* MyKeysScreen::_buildBody()
{
    if (_loading && _keys.isEmpty()) {
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("myKeysLoading"));
        auto* column = new QVBoxLayout(box);
        column->addStretch(1);
        column->addWidget(new BusyIndicator(32, Colour::kSecondary), 0, Qt::AlignHCenter);
        // One part of the free height goes above and two below: 300 spare pixels split into 100
        // and 200.
        column->addStretch(2);
        return box;
    }
    if (_keys.isEmpty() && !_loadFailed && _unreadable == 0) {
        return _buildEmptyState();
    }
    return _buildKeysList();
}

QWidget* MyKeysScreen::_buildEmptyState()
{
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("myKeysEmpty"));
    auto* column = new QVBoxLayout(box);
    column->setSpacing(Space::kM);
    column->addStretch(1);
    column->addWidget(Icons::label(QStringLiteral("star_border"), Colour::kTextSecondary, 72), 0, Qt::AlignHCenter);
    auto* title = textLabel(translated("my_keys_empty_title"), Font::kHeadline, Colour::kTextStrong,
                            QStringLiteral("myKeysEmptyTitle"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto* subtitle = textLabel(translated("my_keys_empty_subtitle"), Font::kBody, Colour::kTextSecondary,
                               QStringLiteral("myKeysEmptySubtitle"));
    subtitle->setAlignment(Qt::AlignCenter);
    column->addWidget(subtitle);
    column->addStretch(2);
    return box;
}

QWidget* MyKeysScreen::_buildUnreadableNotice()
{
    auto* notice = new Card(Card::Look::Tinted);
    notice->setObjectName(QStringLiteral("myKeysNotice"));
    notice->setTint(Colour::kWarning);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kS);
    row->addWidget(Icons::label(QStringLiteral("error_outline"), Colour::kWarning, 20), 0, Qt::AlignTop);
    QString text;
    // A failed read is reported first, whatever the count. After that, 1 has its own wording, and
    // 3, say, is filled into the plural text.
    if (_loadFailed) {
        text = AppTexts::get("mykeys_load_failed");
    } else if (_unreadable == 1) {
        text = AppTexts::get("mykeys_unreadable_one");
    } else {
        text = AppTexts::get("mykeys_unreadable_many", {{"count", QString::number(_unreadable)}});
    }
    row->addWidget(textLabel(text, Font::kBodySmall, Colour::kText, QStringLiteral("myKeysNoticeText")), 1);
    notice->body()->addLayout(row);
    return notice;
}

QWidget* MyKeysScreen::_buildKeysList()
{
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("myKeysList"));
    auto* column = new QVBoxLayout(list);
    // As high as the button and its margin, whatever the text size makes of it.
    column->setContentsMargins(0, 0, 0,
                               std::max(kAddButtonRoom, _add ? _add->sizeHint().height() + 2 * Space::kXXL : 0));
    column->setSpacing(Space::kM);
    if (_loadFailed || _unreadable > 0) {
        column->addWidget(_buildUnreadableNotice());
    }
    // The keys are compared with this draw: say when it is not the latest one drawn.
    if (_latestDraw && _latestDraw->date && !_keys.isEmpty()) {
        if (QWidget* behind = ResultsNotice::forStatus(ResultsFreshness::check(*_latestDraw->date, DateTime::now()))) {
            column->addWidget(behind);
        }
    }
    for (const FavoriteKey& key : _keys) {
        column->addWidget(_buildKeyCard(key));
    }
    column->addStretch(1);
    return list;
}

QWidget* MyKeysScreen::_buildKeyCard(const FavoriteKey& key)
{
    auto* card = new PersonalKeyCard(key, _latestDraw, &CheckKey::againstKeptHistory);
    connect(card, &PersonalKeyCard::editRequested, this, [this](const FavoriteKey& k) { _editKeyName(k); });
    connect(card, &PersonalKeyCard::deleteRequested, this, [this](const FavoriteKey& k) { _deleteKey(k); });
    return card;
}

void MyKeysScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _applyWidth();
    _placeAddButton();
}

// The button is in no layout, so each resize places it again. It is measured first because its
// right and bottom edges keep a fixed margin: on a page 800 wide, a button 150 wide starts at 650
// minus that margin.
void MyKeysScreen::_placeAddButton()
{
    _add->adjustSize();
    const int margin = Space::kXXL;
    _add->move(width() - _add->width() - margin, height() - _add->height() - margin);
    _add->raise();
}

// Does work only when the width crosses kWideWidth: going from 700 to 650 returns early, going on
// to 590 sets the narrow margins and title. _wide starts without a value, so the first call, from
// _build, always applies them.
void MyKeysScreen::_applyWidth()
{
    const bool wide = width() >= kWideWidth;
    if (_wide == wide) {
        return;
    }
    _wide = wide;
    Theme::setText(_title, wide ? Font::kTitleLarge : Font::kTitle, Colour::kTextStrong);
    _column->setContentsMargins(wide ? Space::kXXL + 4 : Space::kL, wide ? Space::kXXL : Space::kL,
                                wide ? Space::kXXL + 4 : Space::kL, wide ? Space::kXXL : Space::kL);
}
