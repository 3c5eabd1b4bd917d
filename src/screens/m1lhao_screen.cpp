#include "screens/m1lhao_screen.h"

#include "controls/accessibility.h"
#include "controls/card.h"
#include "controls/focus.h"
#include "controls/results_notice.h"
#include "controls/snack_bar.h"
#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "i18n/translations.h"
#include "screens/analysis_widgets.h"
#include "screens/auth/auth_widgets.h"
#include "services/api_service.h"
#include "services/country_detection_service.h"
#include "services/settings.h"
#include "theme/icons.h"
#include "theme/labels.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

using namespace AnalysisWidgets;

namespace {

using Theme::translated;

// A result's draw date as the interface language writes it; a date the answer did not give as
// yyyy-MM-dd as the record shows it.
QString drawDate(const M1lhaoResult& result)
{
    const QDate day = QDate::fromString(result.drawDate, Qt::ISODate);
    return day.isValid() ? LocalFormat::date(day) : result.formattedDate();
}

// The text key ends in the lower-case code: "XX" looks up "millionaire_country_xx". A country
// added to the rules therefore needs a text under such a key.
QString countryName(const QString& code)
{
    return AppTexts::get(QStringLiteral("millionaire_country_") + code.toLower());
}

// A code in gold monospaced letters, `spacing` pixels between letters.
QLabel* codeLabel(const QString& code, int pixelSize, qreal spacing, const QString& objectName)
{
    auto* label = new QLabel(code);
    label->setObjectName(objectName);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::css(Colour::kGold)));
    return label;
}

// Indexes into the _body stack. They must match the order in which _build adds the two pages.
enum BodyPage { kBusy, kContent };

} // namespace

// The order matters: the title bar built by _build reads _country, and the load started by
// initState at once touches _refreshButton and _body.
M1lhaoScreen::M1lhaoScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("m1lhaoScreen"));
    _resolveCountry();
    _build();
    initState();
}

M1lhaoScreen::~M1lhaoScreen() = default;

// The returned task is dropped on purpose of the call's shape: a QCoro task starts at once and
// runs on without its handle, so this returns at the load's first wait.
void M1lhaoScreen::initState()
{
    _loadData();
}

void M1lhaoScreen::_resolveCountry()
{
    const std::optional<QString> chosen = Settings::find(Settings::kM1lhaoCountry);
    const std::optional<QString> detected = CountryDetectionService::instance().getCachedCountry();
    _country = M1lhaoRules::chooseCountry(chosen, detected, AppTranslations::currentLanguage());
}

void M1lhaoScreen::chooseCountry(const std::optional<QString>& code)
{
    if (code) {
        Settings::write(Settings::kM1lhaoCountry, *code);
    } else {
        Settings::forget(Settings::kM1lhaoCountry);
    }
    _resolveCountry();
    _countryLineLabel->setText(_countryLine());
    _loadData();
}

// Tells the user where the country came from. Any source other than Chosen or Detected gets the
// text for the language.
QString M1lhaoScreen::_countryLine() const
{
    const char* key = _country.source == M1lhaoRules::CountrySource::Chosen     ? "millionaire_country_chosen"
                      : _country.source == M1lhaoRules::CountrySource::Detected ? "millionaire_country_detected"
                                                                                : "millionaire_country_language";
    return AppTexts::get(key, {{"country", countryName(_country.code)}});
}

// Each call takes the next number from _latestLoad, and a load goes on after a wait only while it
// still holds the newest. If load 1 is waiting when chooseCountry starts load 2, load 1 wakes to
// find 2 and leaves without touching a widget; load 2 then enables the button and shows the
// content.
QCoro::Task<> M1lhaoScreen::_loadData()
{
    const int load = ++_latestLoad;
    _loading = true;
    _refreshButton->setEnabled(false);
    _body->setCurrentIndex(kBusy);
    // A local copy, because _country may change during the waits and both requests must ask for
    // the same country.
    const QString country = _country.code;

    // Turns null if the page is deleted during a wait. It has to be tested before _latestLoad,
    // which is itself a member of the page.
    QPointer self(this);
    std::optional<M1lhaoResult> latest = co_await ApiService::instance().getM1lhaoLatest(country);
    if (!self || load != _latestLoad) {
        co_return;
    }
    QList<M1lhaoResult> history = co_await ApiService::instance().getM1lhaoResults(country);
    // Only the latest load is shown: an earlier one may be of another country.
    if (!self || load != _latestLoad) {
        co_return;
    }
    // Stored only once both answers are in, so the latest card and the history always come from
    // the same load.
    _latestResult = std::move(latest);
    _history = std::move(history);
    _loading = false;
    _refreshButton->setEnabled(true);
    _showLoaded();
}

QCoro::Task<> M1lhaoScreen::_searchCode()
{
    const QString typed = _searchField->text().trimmed();
    if (typed.isEmpty() || _searching) {
        co_return;
    }
    if (!M1lhaoRules::isWellFormed(typed)) {
        _searchResult.reset();
        _searchFailure =
            M1lhaoSearchFailure{M1lhaoSearchFailure::Kind::Rejected, 0, AppTexts::get("millionaire_search_invalid")};
        _searchedCode = typed;
        _announceResult(_buildSearchFailureCard());
        co_return;
    }
    const QString code = M1lhaoRules::normalizeCode(typed);
    _searching = true;
    _searchButton->setBusy(true);
    QPointer self(this);
    M1lhaoSearchOutcome outcome = co_await ApiService::instance().searchM1lhaoCodeWithReason(code);
    if (!self) {
        co_return;
    }
    _searching = false;
    _searchButton->setBusy(false);
    _searchResult = std::move(outcome.result);
    _searchFailure = std::move(outcome.failure);
    _searchedCode = code;
    _announceResult(_searchResult ? _buildSearchResultCard() : _buildSearchFailureCard());
}

void M1lhaoScreen::_announceResult(QWidget* card)
{
    _replace(_resultSlot, card);
    // A screen reader says the answer where it appears, under the search field.
    Accessibility::announce(card, Accessibility::textOf(card));
}

// Emptying the field emits textChanged, which hides the clear action. The blank widget keeps the
// slot's place in the column for the next card.
void M1lhaoScreen::_clearSearch()
{
    _searchField->clear();
    _searchResult.reset();
    _searchFailure.reset();
    _replace(_resultSlot, new QWidget);
    _searchField->setFocus();
}

void M1lhaoScreen::_build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The title bar stays outside the stack, so it remains in view while the busy page covers the
    // content.
    column->addWidget(_buildTitleBar());
    _body = new QStackedWidget;
    _body->setObjectName(QStringLiteral("m1lhaoBody"));
    // Added in the order of BodyPage: the busy page is index 0, the content index 1.
    _body->addWidget(busyState(QStringLiteral("m1lhaoLoading")));
    _body->addWidget(_buildContent());
    column->addWidget(_body, 1);
}

QWidget* M1lhaoScreen::_buildTitleBar()
{
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("m1lhaoTitleBar"));
    auto* column = new QVBoxLayout(bar);
    column->setContentsMargins(Space::kL, Space::kL, Space::kL, Space::kS);
    column->setSpacing(Space::kXS);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kS);
    QLabel* title = pageTitle(QStringLiteral("🎰 ") + translated("m1lhao_title"), QStringLiteral("m1lhaoTitle"));
    // A narrow window gives the country menu its room and the title a second line.
    title->setWordWrap(true);
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(title, 1);

    _countryBox = new QComboBox;
    _countryBox->setObjectName(QStringLiteral("m1lhaoCountry"));
    _countryBox->setAccessibleName(AppTexts::get("millionaire_country"));
    _countryBox->setToolTip(AppTexts::get("millionaire_country"));
    _countryBox->addItem(AppTexts::get("millionaire_country_auto"), QString());
    for (const QString& code : M1lhaoRules::countries()) {
        _countryBox->addItem(countryName(code), code);
    }
    if (_country.source == M1lhaoRules::CountrySource::Chosen) {
        _countryBox->setCurrentIndex(_countryBox->findData(_country.code));
    }
    connect(_countryBox, &QComboBox::activated, this, [this](int index) {
        const QString code = _countryBox->itemData(index).toString();
        chooseCountry(code.isEmpty() ? std::nullopt : std::optional(code));
    });
    // Wide enough for its longest country where there is room; a narrow window may
    // shrink it (the chosen name is then elided, the open list keeps whole names).
    _countryBox->setMinimumWidth(_countryBox->fontMetrics().averageCharWidth() * 10 + Space::kXXL);
    row->addWidget(_countryBox);

    _refreshButton = new QPushButton;
    _refreshButton->setObjectName(QStringLiteral("m1lhaoRefresh"));
    _refreshButton->setCursor(Qt::PointingHandCursor);
    _refreshButton->setIcon(Icons::icon(QStringLiteral("refresh"), Theme::colour(Colour::kTextSoft),
                                        Theme::colour(Colour::kTextSecondary), 22));
    Accessibility::setToolTip(_refreshButton, AppTexts::get("millionaire_refresh"));
    _refreshButton->setAccessibleName(AppTexts::get("millionaire_refresh"));
    Theme::setKind(_refreshButton, "icon");
    connect(_refreshButton, &QPushButton::clicked, this, [this] { _loadData(); });
    row->addWidget(_refreshButton);
    column->addLayout(row);

    _countryLineLabel =
        text(_countryLine(), Font::kCaption, Colour::kTextSecondary, QStringLiteral("m1lhaoCountryLine"));
    column->addWidget(_countryLineLabel);
    return bar;
}

// The three slots start as blank widgets that hold their places, so later cards keep the order
// latest, search, result, history. The search section is not a slot: it is built once, and typed
// text survives a reload.
QWidget* M1lhaoScreen::_buildContent()
{
    auto* scroll = scrollColumn(_column, QStringLiteral("m1lhaoScroll"));
    _latestSlot = new QWidget;
    _column->addWidget(_latestSlot);
    _column->addWidget(_buildSearchSection());
    _resultSlot = new QWidget;
    _column->addWidget(_resultSlot);
    _historySlot = new QWidget;
    _column->addWidget(_historySlot);
    _column->addStretch(1);
    return scroll;
}

void M1lhaoScreen::_replace(QPointer<QWidget>& slot, QWidget* widget)
{
    if (slot) {
        delete _column->replaceWidget(slot, widget);
        slot->deleteLater();
    }
    slot = widget;
}

void M1lhaoScreen::_showLoaded()
{
    _replace(_latestSlot, _latestResult ? _buildLatestCard() : new QWidget);
    _latestSlot->setVisible(_latestResult.has_value());
    _replace(_historySlot, _buildHistorySection());
    _body->setCurrentIndex(kContent);
    // While it loaded the page had nothing to take the keyboard: now it has.
    if (QWidget* focused = QApplication::focusWidget(); !focused || focused == this) {
        Focus::moveToFirstField(this);
    }
}

QWidget* M1lhaoScreen::_buildLatestCard()
{
    const M1lhaoResult& latest = *_latestResult;
    auto* card = new Card(Card::Look::Tinted);
    card->setTint(Colour::kGold);
    card->setObjectName(QStringLiteral("m1lhaoLatestCard"));
    card->body()->setSpacing(Space::kM);
    auto* title = new QHBoxLayout;
    title->setSpacing(Space::kS);
    title->addWidget(Icons::label(QStringLiteral("emoji_events"), Colour::kGold, 22));
    title->addWidget(text(translated("m1lhao_latest"), Font::kSubtitle, Colour::kTextStrong), 1);
    card->body()->addLayout(title);

    auto* frame = new Card(Card::Look::Plain);
    frame->setRadius(Radius::kControl);
    frame->setPadding(Space::kXL, Space::kL);
    frame->body()->addWidget(codeLabel(latest.code, 28, 6, QStringLiteral("m1lhaoLatestCode")), 0, Qt::AlignHCenter);
    card->body()->addWidget(frame);
    QLabel* line = text(translated("m1lhao_draw") + QLatin1Char(' ') + latest.drawNumber + QStringLiteral(" • ") +
                            drawDate(latest),
                        Font::kBodySmall, Colour::kTextSoft, QStringLiteral("m1lhaoLatestDraw"));
    line->setAlignment(Qt::AlignHCenter);
    card->body()->addWidget(line);
    // Not the latest result when the calendar has drawn since. The Portuguese game is drawn once a
    // month since mid-2025; the others keep to every EuroMillions draw.
    const QDate day = QDate::fromString(latest.drawDate.left(10), Qt::ISODate);
    if (day.isValid()) {
        const auto game = _country.code == QLatin1String("PT") ? ResultsFreshness::Game::M1lhao
                                                               : ResultsFreshness::Game::EuroMillions;
        if (QWidget* behind = ResultsNotice::forStatus(ResultsFreshness::check(day, DateTime::now(), game))) {
            card->body()->addWidget(behind);
        }
    }
    return card;
}

QWidget* M1lhaoScreen::_buildSearchSection()
{
    auto* card = new Card(Card::Look::Plain);
    card->setObjectName(QStringLiteral("m1lhaoSearchSection"));
    card->body()->setSpacing(Space::kM);
    card->body()->addWidget(text(translated("m1lhao_search_title"), Font::kSubtitle, Colour::kTextStrong));
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kS);
    _searchField = new QLineEdit;
    _searchField->setObjectName(QStringLiteral("m1lhaoSearchField"));
    _searchField->setPlaceholderText(translated("m1lhao_search_hint"));
    _searchField->setAccessibleName(translated("m1lhao_search_title"));
    _searchField->setMaxLength(60);
    _clearAction = _searchField->addAction(Icons::icon(QStringLiteral("close"), Theme::colour(Colour::kTextSoft), 18),
                                           QLineEdit::TrailingPosition);
    _clearAction->setObjectName(QStringLiteral("m1lhaoClearSearch"));
    Accessibility::nameFieldAction(_searchField, _clearAction, AppTexts::get("millionaire_clear"));
    _clearAction->setVisible(false);
    connect(_clearAction, &QAction::triggered, this, &M1lhaoScreen::_clearSearch);
    connect(_searchField, &QLineEdit::textChanged, this,
            [this](const QString& value) { _clearAction->setVisible(!value.isEmpty()); });
    connect(_searchField, &QLineEdit::returnPressed, this, [this] { _searchCode(); });
    row->addWidget(_searchField, 1);

    // No ticket scanner: this program reads no camera, so the code is typed.
    _searchButton = new BusyButton(QString(), Theme::colour(Colour::kTextOnPrimary));
    _searchButton->setObjectName(QStringLiteral("m1lhaoSearchButton"));
    _searchButton->setIcon(Icons::icon(QStringLiteral("search"), Theme::colour(Colour::kTextOnPrimary), 22));
    Accessibility::setToolTip(_searchButton, translated("m1lhao_search_title"));
    _searchButton->setAccessibleName(translated("m1lhao_search_title"));
    _searchButton->setCursor(Qt::PointingHandCursor);
    connect(_searchButton, &QPushButton::clicked, this, [this] { _searchCode(); });
    row->addWidget(_searchButton);
    card->body()->addLayout(row);
    return card;
}

QWidget* M1lhaoScreen::_buildSearchResultCard()
{
    const M1lhaoSearchResult& result = *_searchResult;
    const QRgb colour = result.found ? Colour::kSuccess : Colour::kDanger;
    auto* card = new Card(Card::Look::Tinted);
    card->setTint(colour);
    card->setObjectName(QStringLiteral("m1lhaoSearchResult"));
    card->body()->setSpacing(Space::kS);
    // The message is written here from the answer's figures, so it reads in the page's language.
    QString message;
    if (!result.found) {
        message = AppTexts::get("millionaire_not_found", {{"code", _searchedCode}});
    } else if (result.matches.size() == 1) {
        message = AppTexts::get("millionaire_found_one", {{"date", drawDate(result.matches.constFirst())}});
    } else if (result.matches.size() > 1) {
        message = AppTexts::get("millionaire_found_many", {{"count", QString::number(result.matches.size())}});
    } else {
        message = result.message;
    }
    auto* line = new QHBoxLayout;
    line->setSpacing(Space::kS);
    line->addWidget(Icons::label(result.found ? QStringLiteral("check_circle") : QStringLiteral("cancel"), colour, 22),
                    0, Qt::AlignTop);
    line->addWidget(text(message, Font::kBodyStrong, result.found ? Colour::kSuccess : Colour::kErrorText,
                         QStringLiteral("m1lhaoSearchMessage")),
                    1);
    card->body()->addLayout(line);
    if (result.found) {
        for (const M1lhaoResult& match : result.matches) {
            auto* row = new QHBoxLayout;
            row->addWidget(codeLabel(match.code, 16, 2, QStringLiteral("m1lhaoMatchCode")));
            row->addStretch(1);
            row->addWidget(
                text(match.drawNumber + QStringLiteral(" • ") + drawDate(match), Font::kCaption, Colour::kTextSoft));
            card->body()->addLayout(row);
        }
    }
    return card;
}

// The kind of failure picks the reason; only a refusal by the service adds a second line with its
// detail. There is no default case, so a new kind without a case of its own would show an empty
// reason.
QWidget* M1lhaoScreen::_buildSearchFailureCard()
{
    using Kind = M1lhaoSearchFailure::Kind;
    // A copy, with a default failure standing in if the search brought neither a result nor a
    // failure.
    const M1lhaoSearchFailure failure = _searchFailure.value_or(M1lhaoSearchFailure{});
    QString reason;
    QString detail;
    switch (failure.kind) {
    case Kind::Unreachable:
        reason = AppTexts::get("millionaire_search_unreachable");
        break;
    case Kind::Rejected:
        // Status 0: refused here, before asking the service; the detail is the reason.
        reason = failure.status == 0 ? failure.detail
                                     : AppTexts::get("millionaire_search_rejected", {{"code", _searchedCode}});
        // With status 0 the detail already serves as the reason, so it is left blank here and not
        // shown twice. With a status such as 400 the reason quotes the code and the detail goes
        // below it.
        detail = failure.status == 0 ? QString() : failure.detail;
        break;
    case Kind::ServiceError:
        reason = AppTexts::get("millionaire_search_service_error", {{"status", QString::number(failure.status)}});
        break;
    case Kind::Malformed:
        reason = AppTexts::get("millionaire_search_malformed");
        break;
    }
    auto* card = new Card(Card::Look::Tinted);
    card->setTint(Colour::kWarning);
    card->setObjectName(QStringLiteral("m1lhaoSearchFailure"));
    auto* line = new QHBoxLayout;
    line->setSpacing(Space::kS);
    line->addWidget(Icons::label(QStringLiteral("error_outline"), Colour::kWarning, 22), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(text(reason, Font::kBodyStrong, Colour::kText, QStringLiteral("m1lhaoSearchFailureReason")));
    if (!detail.isEmpty()) {
        texts->addWidget(
            text(detail, Font::kBodySmall, Colour::kTextSoft, QStringLiteral("m1lhaoSearchFailureDetail")));
    }
    line->addLayout(texts, 1);
    card->body()->addLayout(line);
    return card;
}

// An empty history gives only the centred message, without the heading. Otherwise the tiles keep
// the order of _history; nothing is sorted here.
QWidget* M1lhaoScreen::_buildHistorySection()
{
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("m1lhaoHistory"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, Space::kS, 0, 0);
    column->setSpacing(Space::kS);
    if (_history.isEmpty()) {
        QLabel* empty = text(translated("m1lhao_no_results"), Font::kBody, Colour::kTextSecondary,
                             QStringLiteral("m1lhaoNoResults"));
        empty->setAlignment(Qt::AlignHCenter);
        column->addSpacing(Space::kXL);
        column->addWidget(empty);
        return section;
    }
    column->addWidget(sectionTitle(QStringLiteral("📜"), translated("m1lhao_history")));
    for (const M1lhaoResult& result : _history) {
        column->addWidget(_buildResultTile(result));
    }
    return section;
}

QWidget* M1lhaoScreen::_buildResultTile(const M1lhaoResult& result)
{
    auto* tile = new Card(Card::Look::Plain);
    tile->setObjectName(QStringLiteral("m1lhaoResultTile"));
    tile->setRadius(Radius::kControl);
    tile->setPadding(Space::kM, Space::kS);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kM);
    QLabel* badge = text(result.drawNumber, Font::kLabel, Colour::kTextOnAccent);
    badge->setWordWrap(false);
    badge->setAlignment(Qt::AlignCenter);
    badge->setMinimumWidth(56);
    badge->setStyleSheet(
        badge->styleSheet() +
        QStringLiteral(" background: %1; border-radius: 8px; padding: 4px 6px;").arg(Theme::css(Colour::kGold)));
    badge->setVisible(!result.drawNumber.isEmpty());
    row->addWidget(badge);
    row->addWidget(codeLabel(result.code, 16, 2, QStringLiteral("m1lhaoTileCode")), 1);
    row->addWidget(text(drawDate(result), Font::kCaption, Colour::kTextSoft));
    tile->body()->addLayout(row);
    tile->setAccessibleName(result.drawNumber + QLatin1Char(' ') + result.code + QLatin1Char(' ') + drawDate(result));
    return tile;
}
