#include "screens/dashboard_screen.h"

#include "controls/accessibility.h"
#include "controls/block_window_dialog.h"
#include "controls/card.h"
#include "controls/click_guard.h"
#include "controls/key_display.h"
#include "controls/prize_table_dialog.h"
#include "controls/snack_bar.h"
#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "i18n/translations.h"
#include "models/draw_calendar.h"
#include "models/generated_key.h"
#include "models/key_check.h"
#include "models/key_history.h"
#include "models/last_draw_mark.h"
#include "models/results_freshness.h"
#include "models/win_notice.h"
#include "screens/dashboard_key_card.h"
#include "screens/home_screen.h"
#include "services/api_service.h"
#include "services/draw_history_service.h"
#include "services/draw_sync_service.h"
#include "services/key_generator.h"
#include "services/local_database.h"
#include "services/log_line.h"
#include "services/settings.h"
#include "theme/icons.h"
#include "theme/labels.h"
#include "theme/tokens.h"
#include "usecases/keep_key.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include <QCoroTimer>

#include <algorithm>
#include <array>
#include <chrono>

namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr int kSpinnerSize = 18;

using Theme::translated;

// The transparent background comes first, so a background given in `style` comes later and wins;
// the pill, the chip and the balls rely on this.
QLabel* styledLabel(const QString& text, const QString& objectName, const QString& style)
{
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    label->setStyleSheet(QStringLiteral("background: transparent; ") + style);
    return label;
}

// The turning spinner followed by the dice, as one picture for the button.
QPixmap spinnerFrame(int step, qreal pixelRatio)
{
    constexpr int kGap = 8;
    const int dice = kSpinnerSize + 2;
    QPixmap pixmap(QSize(kSpinnerSize + kGap + dice, dice) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = Theme::colour(Colour::kTextOnPrimary);
    painter.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    const QRectF box(2, 3, kSpinnerSize - 4, kSpinnerSize - 4);
    painter.drawArc(box, -step * 30 * 16, 270 * 16);
    painter.drawPixmap(kSpinnerSize + kGap, 0, Icons::pixmap(QStringLiteral("casino"), ink, dice, pixelRatio));
    return pixmap;
}

} // namespace

DashboardScreen::DashboardScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("dashboardScreen"));
    setAutoFillBackground(true);
    _build();
    initState();
}

DashboardScreen::~DashboardScreen()
{
    dispose();
}

void DashboardScreen::initState()
{
    _calculateNextDraw();
    _loadLatestDraw();
    // A newer draw taken while the page is shown: its results (and the keys' wins) come in.
    connect(&DrawSyncService::instance(), &DrawSyncService::newerDraw, this, [this] { _loadLatestDraw(); });
    // A breakdown the draw history brings later: the win notice says the amount.
    connect(&DrawHistoryService::instance(), &DrawHistoryService::historyChanged, this, [this] {
        if (_winNotice && _latestDraw && !_latestDraw->prizes) {
            _refreshWins();
        }
    });
    _countdownTimer = new QTimer(this);
    _countdownTimer->setInterval(1000);
    connect(_countdownTimer, &QTimer::timeout, this, &DashboardScreen::_calculateNextDraw);
    _countdownTimer->start();
}

void DashboardScreen::dispose()
{
    _countdownTimer->stop();
    _spinnerTimer->stop();
}

// Hours are not split into days, and the width of two is only a minimum. 90,061 s gives 25 hours,
// 1501 - 1500 = 1 minute and 90,061 - 90,060 = 1 second, so "25", "01", "01"; 100 hours would show
// three digits. A time already past counts as zero.
QStringList DashboardScreen::countdownFields(std::int64_t remainingMicros)
{
    const std::int64_t totalSeconds = std::max<std::int64_t>(0, remainingMicros) / kMicrosPerSecond;
    const std::int64_t totalMinutes = totalSeconds / 60;
    const std::int64_t hours = totalSeconds / 3600;
    const auto twoDigits = [](std::int64_t value) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    return {twoDigits(hours), twoDigits(totalMinutes - hours * 60), twoDigits(totalSeconds - totalMinutes * 60)};
}

// Weekdays count from 1 for Monday to 7 for Sunday and months from 1 to 12, hence the minus one;
// at() throws for a value outside these ranges. Weekday 5, day 9, month 1 gives the text of
// day_fri, then ", 9 ", then the text of month_jan.
QString DashboardScreen::nextDrawDateText(const DateTime& draw)
{
    static constexpr std::array<const char*, 7> kDays{"day_mon", "day_tue", "day_wed", "day_thu",
                                                      "day_fri", "day_sat", "day_sun"};
    static constexpr std::array<const char*, 12> kMonths{"month_jan", "month_feb", "month_mar", "month_apr",
                                                         "month_may", "month_jun", "month_jul", "month_aug",
                                                         "month_sep", "month_oct", "month_nov", "month_dec"};
    return translated(kDays.at(static_cast<std::size_t>(draw.weekday() - 1))) + QStringLiteral(", ") +
           QString::number(draw.day()) + QLatin1Char(' ') +
           translated(kMonths.at(static_cast<std::size_t>(draw.month() - 1)));
}

QString DashboardScreen::drawDateText(const DrawRecord& draw)
{
    return draw.date ? LocalFormat::date(*draw.date) : draw.dateText;
}

// A missing value becomes "-", so the line keeps its three parts whatever the draw lacks.
QString DashboardScreen::drawInfoText(const DrawRecord& draw)
{
    const auto field = [](const std::optional<QString>& value) {
        return value.value_or(QStringLiteral("-"));
    };
    const QString dot = QStringLiteral(" • ");
    const QString colon = QStringLiteral(": ");
    return translated("history_draw_number") + colon + field(draw.displayNumber()) + dot +
           translated("history_machine_id") + colon + field(draw.machine) + dot + translated("history_ball_set") +
           colon + field(draw.ballSet);
}

// Everything is worked out anew from the clock on each tick, so late or skipped ticks add no
// drift, and once a draw has passed the calendar can supply the following one. The clock is read a
// single time, so the chosen draw and the remaining time belong to the same moment.
void DashboardScreen::_calculateNextDraw()
{
    const DateTime now = DateTime::now();
    _nextDraw = DrawCalendar::nextDrawDate(now);
    _remainingMicros = _nextDraw.microsSinceEpoch() - now.microsSinceEpoch();
    const QStringList fields = countdownFields(_remainingMicros);
    _hours->setText(fields.at(0));
    _minutes->setText(fields.at(1));
    _seconds->setText(fields.at(2));
    _nextDrawLine->setText(translated("dash_next_draw") + QLatin1Char(' ') + _nextDrawDate());
}

QString DashboardScreen::_nextDrawDate() const
{
    return nextDrawDateText(_nextDraw);
}

QCoro::Task<> DashboardScreen::_loadLatestDraw()
{
    // Taken before the first wait: afterwards `this` may be gone, and only the guarded pointer can
    // tell.
    QPointer self(this);
    _drawState = DrawState::Loading;
    _showLatestDraw();
    try {
        const std::optional<QList<DrawRecord>> draws = co_await ApiService::instance().getDrawsList(1);
        if (!self) {
            co_return;
        }
        // No list and an empty list are treated alike: both lead to the stored draw.
        if (!draws || draws->isEmpty()) {
            _fallBackToStoredDraw();
            co_return;
        }
        const DrawRecord& first = draws->first();
        const OrderedRecord shown = first.toStored();
        QStringList names;
        for (const auto& entry : shown.entries()) {
            names.append(entry.name);
        }
        logLine(QStringLiteral("[Dashboard] Latest draw keys: (") + names.join(QStringLiteral(", ")) +
                QLatin1Char(')'));
        logLine(QStringLiteral("[Dashboard] Latest draw data: ") + QString::fromUtf8(shown.toJsonText()));
        // The draw is stored before the state, and the card is rebuilt last, because the card
        // reads the draw as soon as the state says there is one.
        _latestDraw = first;
        _drawState = DrawState::Fresh;
        _showLatestDraw();
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[Dashboard] Error loading latest draw: ") + errorText(error));
        // The request can also fail after the page has closed, so the page is checked here as
        // well; the log line is written in either case.
        if (self) {
            _fallBackToStoredDraw();
        }
    }
}

void DashboardScreen::_fallBackToStoredDraw()
{
    // The service did not give the latest draw: show the one kept on this machine, marked as not updated.
    const std::optional<DrawResult>& stored = DrawSyncService::instance().latestResult();
    if (stored) {
        _latestDraw = DrawRecord::fromResult(*stored);
        _drawState = DrawState::Stored;
    } else {
        // With nothing stored, the card offers a retry instead of a draw.
        _drawState = DrawState::Unavailable;
    }
    _showLatestDraw();
}

void DashboardScreen::_showLatestDraw()
{
    auto* content = _buildAccuracyContent();
    delete _accuracyCard->body()->replaceWidget(_accuracyContent, content);
    delete _accuracyContent;
    _accuracyContent = content;
    _refreshWins();
}

bool DashboardScreen::_isInBlockWindow()
{
    return DrawCalendar::isInBlockWindow(DateTime::now());
}

QCoro::Task<> DashboardScreen::_generateKey()
{
    if (_generating) {
        co_return;
    }
    if (_isInBlockWindow()) {
        _showBlockWindowDialog();
        co_return;
    }
    _setGenerating(true);
    const GeneratedKey key = KeyGenerator::generateSimple();
    QPointer self(this);
    // One turn of the event loop lets the spinner show before the write.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    const bool kept = KeepKey::keep(key).kept();
    if (!self) {
        co_return;
    }
    _setGenerating(false);
    // Shown either way: a key that could not be stored is still the key drawn, and the page says so.
    _keyDisplay->setKey(key.numbers(), key.stars());
    // The button was disabled under the focus: the focus goes to the new key, which is read out.
    _keyDisplay->setFocus(Qt::OtherFocusReason);
    Accessibility::announce(_keyDisplay);
    if (!kept) {
        SnackBar::show(this, AppTexts::get("generate_not_kept"), SnackBar::Kind::Warning);
    }
}

void DashboardScreen::_showBlockWindowDialog()
{
    // A repeated click brings the existing dialog forward instead of stacking another on top.
    if (_blockDialog) {
        _blockDialog->raise();
        return;
    }
    _blockDialog = new BlockWindowDialog(this);
    _blockDialog->open();
}

void DashboardScreen::_build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("dashboardScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes through the controls; the area follows the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("dashboardPage"));
    page->setAutoFillBackground(false);
    // Wide enough, the personal keys' comparison stands beside the main column.
    auto* pageRow = new QHBoxLayout(page);
    pageRow->setContentsMargins(0, 0, 0, 0);
    pageRow->setSpacing(0);
    auto* main = new QWidget;
    main->setObjectName(QStringLiteral("dashboardMain"));
    _pageColumn = new QVBoxLayout(main);
    _pageColumn->setSpacing(Space::kXL);
    pageRow->addWidget(main, 3);
    _sideBox = new QWidget;
    _sideBox->setObjectName(QStringLiteral("dashboardSide"));
    _sideColumn = new QVBoxLayout(_sideBox);
    _sideColumn->setContentsMargins(0, Space::kXXL, 28, Space::kXXL);
    _sideBox->hide();
    pageRow->addWidget(_sideBox, 2);

    _title = styledLabel(translated("dash_title"), QStringLiteral("dashTitle"), QString());
    _pageColumn->addWidget(_title);
    _pageColumn->addWidget(_buildMainKeyCard());

    _lowerCards = new QBoxLayout(QBoxLayout::TopToBottom);
    _lowerCards->addWidget(_buildAccuracyCard(), 1);
    _lowerCards->addWidget(_buildCountdownCard(), 1);
    _pageColumn->addLayout(_lowerCards);
    _pageColumn->addStretch(1);
    scroll->setWidget(page);

    _spinnerTimer = new QTimer(this);
    _spinnerTimer->setInterval(80);
    connect(_spinnerTimer, &QTimer::timeout, this, [this] {
        ++_spinnerStep;
        _refreshGenerateButton();
    });
    _applyWidth();
}

QWidget* DashboardScreen::_buildMainKeyCard()
{
    _keyCard = new DashboardKeyCard;
    QVBoxLayout* column = _keyCard->body();
    column->setSpacing(Space::kL);
    _winSlot = new QVBoxLayout;
    _winSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(_winSlot);

    auto* pill = styledLabel(AppTexts::get("home_key_pill_random"), QStringLiteral("predictionPill"),
                             QStringLiteral("color: %1; %2 padding: 6px 16px; border-radius: 14px; "
                                            "background: %3; border: 1px solid %4;")
                                 .arg(Theme::css(Colour::kTextLavender), Theme::css(Font::kBodySmallBold),
                                      Theme::css(Colour::kPillTint), Theme::css(Colour::kPillBorder)));
    column->addWidget(pill, 0, Qt::AlignHCenter);

    _keyDisplay = new KeyDisplay;
    _keyDisplay->setFocusPolicy(Qt::ClickFocus);
    column->addWidget(_keyDisplay);

    _generateButton = new QPushButton;
    _generateButton->setObjectName(QStringLiteral("dashGenerateButton"));
    _generateButton->setCursor(Qt::PointingHandCursor);
    Theme::setKind(_generateButton, "gradient");
    ClickGuard::singleClicks(_generateButton);
    // The dice follows the label.
    _generateButton->setLayoutDirection(Qt::RightToLeft);
    _generateButton->setIconSize(QSize(kSpinnerSize + 2, kSpinnerSize + 2));
    _generateButton->setMinimumHeight(48);
    connect(_generateButton, &QPushButton::clicked, this, [this] { _generateKey(); });
    _refreshGenerateButton();
    column->addWidget(_generateButton, 0, Qt::AlignHCenter);
    return _keyCard;
}

QWidget* DashboardScreen::_buildAccuracyCard()
{
    _accuracyCard = new Card(Card::Look::Plain);
    _accuracyCard->setObjectName(QStringLiteral("lastDrawCard"));
    _accuracyCard->setFixedHeight(kLowerCardHeight);
    // Runs before any draw has been loaded, so _drawState must start as a state that needs none:
    // Loading or Unavailable.
    _accuracyContent = _buildAccuracyContent();
    _accuracyCard->body()->addWidget(_accuracyContent);
    return _accuracyCard;
}

QWidget* DashboardScreen::_buildAccuracyContent()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kM);
    column->addStretch(1);
    if (_drawState == DrawState::Loading || _drawState == DrawState::Unavailable) {
        const bool loading = _drawState == DrawState::Loading;
        auto* icon = Icons::label(loading ? QStringLiteral("hourglass_empty") : QStringLiteral("cloud_off"),
                                  Colour::kTextSecondary, 28);
        icon->setObjectName(loading ? QStringLiteral("lastDrawHourglass") : QStringLiteral("lastDrawOffline"));
        column->addWidget(icon, 0, Qt::AlignHCenter);
        auto* text = styledLabel(loading ? translated("dash_loading") : AppTexts::get("home_draw_unavailable"),
                                 loading ? QStringLiteral("lastDrawLoading") : QStringLiteral("lastDrawUnavailable"),
                                 Theme::textCss(Font::kBody, Colour::kTextSecondary));
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        column->addWidget(text);
        if (!loading) {
            auto* retry = new QPushButton(AppTexts::get("home_retry"));
            retry->setObjectName(QStringLiteral("lastDrawRetry"));
            Theme::setKind(retry, "outline");
            retry->setIcon(Icons::icon(QStringLiteral("refresh"), Theme::colour(Colour::kTextSoft), 18));
            connect(retry, &QPushButton::clicked, this, [this] { _loadLatestDraw(); });
            column->addWidget(retry, 0, Qt::AlignHCenter);
        }
        column->addStretch(1);
        return content;
    }
    const DrawRecord& draw = *_latestDraw;

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(Space::kS);
    titleRow->addStretch(1);
    auto* trophy = Icons::label(QStringLiteral("emoji_events"), Colour::kGold, 20);
    trophy->setObjectName(QStringLiteral("lastDrawTrophy"));
    titleRow->addWidget(trophy);
    titleRow->addWidget(styledLabel(translated("dash_last_draw") + QLatin1Char(' ') + drawDateText(draw),
                                    QStringLiteral("lastDrawTitle"),
                                    Theme::textCss(Font::kSubtitle, Colour::kTextStrong)));
    if (draw.date) {
        auto* prizes = new QPushButton(AppTexts::get("prizes_show"));
        prizes->setObjectName(QStringLiteral("lastDrawPrizes"));
        Theme::setKind(prizes, "ghost");
        prizes->setIcon(Icons::icon(QStringLiteral("receipt_long"), Theme::colour(Colour::kTextSoft), 18));
        connect(prizes, &QPushButton::clicked, this, [this] { QCoro::connect(_showPrizeTable(), this, [] {}); });
        titleRow->addWidget(prizes);
    }
    titleRow->addStretch(1);
    column->addLayout(titleRow);

    auto* balls = new QWidget;
    balls->setObjectName(QStringLiteral("lastDrawBalls"));
    auto* row = new QHBoxLayout(balls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Space::kXS);
    // A part of the draw that did not come whole shows no balls.
    if (draw.numbers.size() == 5) {
        for (int number : draw.numbers) {
            row->addWidget(_buildMiniDrawNumber(number, false));
        }
    }
    if (draw.stars.size() == 2) {
        row->addSpacing(6);
        for (int star : draw.stars) {
            row->addWidget(_buildMiniDrawNumber(star, true));
        }
    }
    column->addWidget(balls, 0, Qt::AlignHCenter);

    auto* chip = styledLabel(drawInfoText(draw), QStringLiteral("lastDrawInfo"),
                             Theme::textCss(Font::kSmall, Colour::kTextSecondary) +
                                 QStringLiteral(" padding: 4px 10px; border-radius: %1px; background: %2;")
                                     .arg(Radius::kChip)
                                     .arg(Theme::css(Colour::kChip)));
    chip->setAlignment(Qt::AlignCenter);
    column->addWidget(chip, 0, Qt::AlignHCenter);
    // A draw older than the calendar's last one with results due is not presented as the latest.
    const QString behind =
        draw.date ? ResultsFreshness::notice(ResultsFreshness::check(*draw.date, DateTime::now())) : QString();
    if (!behind.isEmpty()) {
        // The whole width of the card: the line says since when and how many draws are missing.
        QLabel* line =
            styledLabel(behind, QStringLiteral("resultsStaleNotice"), Theme::textCss(Font::kCaption, Colour::kWarning));
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignCenter);
        column->addWidget(line);
    }
    if (_drawState == DrawState::Stored) {
        auto* stale = new QHBoxLayout;
        stale->setSpacing(Space::kXS + 2);
        stale->addStretch(1);
        stale->addWidget(Icons::label(QStringLiteral("cloud_off"), Colour::kWarning, 14));
        stale->addWidget(styledLabel(AppTexts::get("home_draw_not_updated"), QStringLiteral("lastDrawStale"),
                                     Theme::textCss(Font::kCaption, Colour::kWarning)));
        stale->addStretch(1);
        column->addLayout(stale);
    }
    column->addStretch(1);
    return content;
}

std::optional<PrizeBreakdown> DashboardScreen::_latestPrizes() const
{
    if (!_latestDraw || !_latestDraw->date) {
        return std::nullopt;
    }
    if (_latestDraw->prizes) {
        return _latestDraw->prizes;
    }
    for (const DrawRecord& draw : DrawHistoryService::instance().draws()) {
        if (draw.date == _latestDraw->date) {
            return draw.prizes;
        }
    }
    return std::nullopt;
}

QCoro::Task<> DashboardScreen::_showPrizeTable()
{
    if (!_latestDraw || !_latestDraw->date) {
        co_return;
    }
    std::optional<PrizeBreakdown> prizes = _latestDraw->prizes;
    bool kept = false;
    if (_drawState == DrawState::Stored) {
        // Offline: the breakdown of the draw history kept on this computer.
        for (const DrawRecord& draw : DrawHistoryService::instance().draws()) {
            if (draw.date == _latestDraw->date) {
                prizes = draw.prizes;
                kept = prizes.has_value();
            }
        }
    }
    QPointer dialog(new PrizeTableDialog(this, *_latestDraw->date, prizes, kept));
    dialog->open();
    // The operator's announced jackpot of the next draw, never an estimate.
    const std::optional<NextJackpot> next = co_await ApiService::instance().getNextJackpot();
    if (dialog && next && !next->isEstimate && next->jackpotEuros && next->drawDate) {
        dialog->showAnnounced({*next->drawDate, *next->jackpotEuros});
    }
}

QLabel* DashboardScreen::_buildMiniDrawNumber(int value, bool star)
{
    const QString text = KeyDisplay::twoDigitLabel(value);
    // Gold balls carry the key's dark labels and pink stars white ones, so that both read.
    const QString gradient = QStringLiteral("stop:0 %1, stop:1 %2")
                                 .arg(Theme::css(star ? Colour::kStar : Colour::kBall),
                                      Theme::css(star ? Colour::kStarBottom : Colour::kBallDeep));
    auto* ball = styledLabel(text, star ? QStringLiteral("miniDrawStar") : QStringLiteral("miniDrawNumber"),
                             Theme::textCss(Font::kMiniBall, star ? Colour::kTextOnStar : Colour::kBallText) +
                                 QStringLiteral(" border-radius: 16px; "
                                                "background: qlineargradient(x1:0, y1:0, x2:1, y2:1, %1);")
                                     .arg(gradient));
    ball->setFixedSize(32, 32);
    ball->setAlignment(Qt::AlignCenter);
    return ball;
}

QWidget* DashboardScreen::_buildCountdownCard()
{
    auto* card = new Card(Card::Look::Plain);
    card->setObjectName(QStringLiteral("countdownCard"));
    card->setFixedHeight(kLowerCardHeight);
    QVBoxLayout* column = card->body();
    column->setSpacing(Space::kM - 2);
    column->addStretch(1);
    column->addWidget(styledLabel(translated("dash_countdown"), QStringLiteral("countdownTitle"),
                                  Theme::textCss(Font::kSubtitle, Colour::kTextStrong)),
                      0, Qt::AlignHCenter);

    // Digits and separators share one row, so the separators sit on the digits' centre line;
    // the unit labels form the row below.
    auto* units = new QGridLayout;
    units->setHorizontalSpacing(0);
    units->setVerticalSpacing(Space::kXXS);
    // Columns 1, 3 and 5 hold the units and 2 and 4 the colons; the empty columns 0 and 6 take up
    // the spare width evenly and keep the group centred.
    units->setColumnStretch(0, 1);
    units->setColumnStretch(6, 1);
    _buildCountdownUnit(units, 1, _hours, QStringLiteral("countdownHours"), "dash_hrs");
    units->addWidget(_buildCountdownSeparator(), 0, 2, Qt::AlignCenter);
    _buildCountdownUnit(units, 3, _minutes, QStringLiteral("countdownMinutes"), "dash_mins");
    units->addWidget(_buildCountdownSeparator(), 0, 4, Qt::AlignCenter);
    _buildCountdownUnit(units, 5, _seconds, QStringLiteral("countdownSeconds"), "dash_secs");
    column->addLayout(units);

    // Stays empty until the first _calculateNextDraw(), as the three figures do.
    _nextDrawLine =
        styledLabel(QString(), QStringLiteral("nextDrawLine"), Theme::textCss(Font::kCaption, Colour::kTextSecondary));
    column->addWidget(_nextDrawLine, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return card;
}

// `value` is a reference to the page's own pointer, so the label made here is the one that the
// countdown later writes to.
void DashboardScreen::_buildCountdownUnit(QGridLayout* grid, int column, QLabel*& value, const QString& name,
                                          const char* labelKey)
{
    value = styledLabel(QString(), name, Theme::textCss(Font::kFigure, Colour::kTextViolet));
    value->setAlignment(Qt::AlignCenter);
    grid->addWidget(value, 0, column, Qt::AlignCenter);
    grid->addWidget(styledLabel(translated(labelKey), name + QStringLiteral("Label"),
                                Theme::textCss(Font::kMicro, Colour::kTextSecondary)),
                    1, column, Qt::AlignHCenter);
}

QWidget* DashboardScreen::_buildCountdownSeparator()
{
    auto* separator = styledLabel(QStringLiteral(":"), QStringLiteral("countdownSeparator"),
                                  Theme::textCss(Font::kSeparator, Colour::kTextSecondary));
    separator->setAlignment(Qt::AlignCenter);
    // Both labels centre their line, not their ink: move the colon so that its dots
    // centre on the digits. (How far the ink lies below the line's centre, for each.)
    const auto inkBelowCentre = [](const TextStyle& style, const QString& text) {
        const QFontMetricsF metrics(Theme::font(style));
        // The baseline lies (ascent - descent) / 2 below the line's centre, and the ink's centre
        // is measured from the baseline, negative when above it. With ascent 20, descent 6 and ink
        // at -5 the result is 7 - 5 = 2 below the centre.
        return (metrics.ascent() - metrics.descent()) / 2 + metrics.tightBoundingRect(text).center().y();
    };
    const int shift = qRound(inkBelowCentre(Font::kSeparator, QStringLiteral(":")) -
                             inkBelowCentre(Font::kFigure, QStringLiteral("0")));
    // The text is centred in what the margins leave, so a margin moves it by only half its size;
    // hence the doubling. If the colon's ink lies 3 lower than the digits', a bottom margin of 6
    // lifts it by 3; a negative shift uses the top margin instead.
    separator->setContentsMargins(6, shift < 0 ? -2 * shift : 0, 6, shift > 0 ? 2 * shift : 0);
    return separator;
}

void DashboardScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _applyWidth();
}

void DashboardScreen::_applyWidth()
{
    const bool side = width() >= kSideWidth;
    if (_side != side) {
        _side = side;
        _refreshWins();
    }
    const bool wide = width() >= kWideWidth;
    if (_wide == wide) {
        return;
    }
    _wide = wide;
    Theme::setText(_title, wide ? Font::kTitleLarge : Font::kTitle, Colour::kTextStrong);
    _pageColumn->setContentsMargins(wide ? 28 : 16, wide ? 24 : 16, wide ? 28 : 16, wide ? 24 : 16);
    _keyCard->setSideArcs(wide);
    _lowerCards->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    _lowerCards->setSpacing(wide ? 20 : 12);
}

void DashboardScreen::_refreshWins()
{
    if (!_winSlot) {
        return;
    }
    QList<GeneratedKey> keys;
    QList<FavoriteKey> personal;
    try {
        LocalDatabase& database = LocalDatabase::instance();
        keys = database.getLocalKeys();
        personal = database.getFavoriteKeys();
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[Dashboard] Error reading keys: ") + errorText(error));
    }
    _personalKeys = personal;
    const bool drawKnown = _latestDraw && _latestDraw->isComplete() && _drawState != DrawState::Loading;
    _wins = drawKnown ? WinNotice::winsOn(*_latestDraw, keys, personal) : WinNotice::Wins{};
    const QString seen = Settings::read(Settings::kHomeWinSeen);
    const bool show = !_wins.keys.isEmpty() && seen != _wins.drawDate.toString(Qt::ISODate);
    delete _winNotice;
    _winNotice = show ? _buildWinNotice() : nullptr;
    if (_winNotice) {
        _winSlot->addWidget(_winNotice);
        const QString said = Accessibility::textOf(_winNotice);
        if (said != _announcedWins) {
            _announcedWins = said;
            Accessibility::announce(_winNotice, said);
        }
    }
    delete _sidePanel;
    while (QLayoutItem* item = _sideColumn->takeAt(0)) {
        delete item;
    }
    _sidePanel = _side.value_or(false) ? _buildPersonalKeysPanel() : nullptr;
    if (_sidePanel) {
        _sideColumn->addWidget(_sidePanel);
        _sideColumn->addStretch(1);
    }
    _sideBox->setVisible(_sidePanel != nullptr);
}

QWidget* DashboardScreen::_buildWinNotice()
{
    auto* notice = new Card(Card::Look::Tinted);
    notice->setObjectName(QStringLiteral("homeWinNotice"));
    notice->setTint(Colour::kGold);
    notice->setRadius(Radius::kControl);
    notice->setPadding(Space::kL, Space::kM);
    notice->body()->setSpacing(Space::kS);
    auto* title = new QHBoxLayout;
    title->setSpacing(Space::kS);
    title->addWidget(Icons::label(QStringLiteral("emoji_events"), Colour::kGold, 22));
    QLabel* heading = styledLabel(AppTexts::get("home_win_title", {{"date", LocalFormat::date(_wins.drawDate)}}),
                                  QStringLiteral("homeWinTitle"), Theme::textCss(Font::kSubtitle, Colour::kTextStrong));
    heading->setWordWrap(true);
    title->addWidget(heading, 1);
    notice->body()->addLayout(title);
    constexpr int kShown = 3;
    const std::optional<PrizeBreakdown> prizes = _latestPrizes();
    bool amountShown = false;
    for (int i = 0; i < std::min<int>(kShown, _wins.keys.size()); ++i) {
        const WinNotice::WonKey& key = _wins.keys.at(i);
        const QString who = key.personal ? AppTexts::get("home_win_personal") + QStringLiteral(" · ") : QString();
        amountShown = amountShown || WinNotice::amountWon(key, prizes).has_value();
        QLabel* line = styledLabel(who + WinNotice::keyText(key) + QStringLiteral(" — ") + WinNotice::tiersText(key) +
                                       QStringLiteral(" · ") + WinNotice::amountText(key, prizes),
                                   QStringLiteral("homeWinKey"), Theme::textCss(Font::kBodySmall, Colour::kText));
        line->setWordWrap(true);
        notice->body()->addWidget(line);
    }
    if (_wins.keys.size() > kShown) {
        notice->body()->addWidget(
            styledLabel(AppTexts::get("home_win_more", {{"count", QString::number(_wins.keys.size() - kShown)}}),
                        QStringLiteral("homeWinMore"), Theme::textCss(Font::kCaption, Colour::kTextSoft)));
    }
    if (amountShown) {
        QLabel* note = styledLabel(AppTexts::get("prizes_note"), QStringLiteral("homeWinNote"),
                                   Theme::textCss(Font::kCaption, Colour::kTextSecondary));
        note->setWordWrap(true);
        notice->body()->addWidget(note);
    }
    auto* open = new QPushButton(AppTexts::get("home_win_open"));
    open->setObjectName(QStringLiteral("homeWinOpen"));
    open->setCursor(Qt::PointingHandCursor);
    Theme::setKind(open, "accentOutline");
    const bool generatedWon =
        std::any_of(_wins.keys.cbegin(), _wins.keys.cend(), [](const WinNotice::WonKey& key) { return !key.personal; });
    connect(open, &QPushButton::clicked, this,
            [this, generatedWon] { _openWins(generatedWon ? "history" : "my_keys"); });
    notice->body()->addWidget(open, 0, Qt::AlignLeft);
    return notice;
}

void DashboardScreen::_openWins(const char* page)
{
    // Opened: the notice of this draw does not come back.
    Settings::write(Settings::kHomeWinSeen, _wins.drawDate.toString(Qt::ISODate));
    QPointer self(this);
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (auto* shell = qobject_cast<HomeScreen*>(up)) {
            shell->selectPage(QLatin1String(page));
            break;
        }
    }
    if (self) {
        _refreshWins();
    }
}

QWidget* DashboardScreen::_buildPersonalKeysPanel()
{
    auto* panel = new Card(Card::Look::Plain);
    panel->setObjectName(QStringLiteral("homePersonalKeys"));
    panel->body()->setSpacing(Space::kM);
    auto* title = new QHBoxLayout;
    title->setSpacing(Space::kS);
    title->addWidget(Icons::label(QStringLiteral("star"), Colour::kGold, 20));
    QLabel* heading = styledLabel(AppTexts::get("home_personal_title"), QStringLiteral("homePersonalTitle"),
                                  Theme::textCss(Font::kSubtitle, Colour::kTextStrong));
    heading->setWordWrap(true);
    title->addWidget(heading, 1);
    panel->body()->addLayout(title);
    const bool drawKnown = _latestDraw && _latestDraw->isComplete();
    if (drawKnown) {
        panel->body()->addWidget(
            styledLabel(translated("dash_last_draw") + QLatin1Char(' ') + drawDateText(*_latestDraw),
                        QStringLiteral("homePersonalDraw"), Theme::textCss(Font::kCaption, Colour::kTextSecondary)));
    }
    if (_personalKeys.isEmpty()) {
        QLabel* none = styledLabel(AppTexts::get("home_personal_none"), QStringLiteral("homePersonalNone"),
                                   Theme::textCss(Font::kBodySmall, Colour::kTextSoft));
        none->setWordWrap(true);
        panel->body()->addWidget(none);
    }
    constexpr int kShown = 8;
    const DrawHistoryIndex only(drawKnown ? QList<DrawRecord>{*_latestDraw} : QList<DrawRecord>{});
    for (int i = 0; i < std::min<int>(kShown, _personalKeys.size()); ++i) {
        const FavoriteKey& key = _personalKeys.at(i);
        WinNotice::WonKey shown;
        shown.numbers = key.numbers();
        shown.stars = key.stars();
        shown.name = key.name();
        auto* row = new QHBoxLayout;
        row->setSpacing(Space::kM);
        QString result;
        if (drawKnown) {
            const int numbers = static_cast<int>(std::count_if(
                key.numbers().cbegin(), key.numbers().cend(), [&](int n) { return _latestDraw->numbers.contains(n); }));
            const int stars = static_cast<int>(std::count_if(key.stars().cbegin(), key.stars().cend(),
                                                             [&](int n) { return _latestDraw->stars.contains(n); }));
            auto* mark = styledLabel(LastDrawMarks::emoji(LastDrawMarks::markFor(numbers, stars)),
                                     QStringLiteral("homePersonalMark"), Theme::textCss(Font::kBody, Colour::kText));
            row->addWidget(mark, 0, Qt::AlignTop);
            result = KeyHistoryTexts::matches(numbers, stars);
            const KeyCheckResult check = KeyCheck::check(key.numbers(), key.stars(), only);
            if (!check.wins.isEmpty()) {
                shown.byTier = check.wins.constFirst().singleKeysByTier;
                result += QStringLiteral(" · ") + WinNotice::tiersText(shown);
            }
        }
        auto* text = new QVBoxLayout;
        text->setSpacing(Space::kXXS);
        text->addWidget(styledLabel(WinNotice::keyText(shown), QStringLiteral("homePersonalKey"),
                                    Theme::textCss(Font::kBodyStrong, Colour::kTextStrong)));
        if (!result.isEmpty()) {
            QLabel* hits = styledLabel(result, QStringLiteral("homePersonalHits"),
                                       Theme::textCss(Font::kCaption, Colour::kTextSoft));
            hits->setWordWrap(true);
            text->addWidget(hits);
        }
        row->addLayout(text, 1);
        panel->body()->addLayout(row);
    }
    if (_personalKeys.size() > kShown) {
        panel->body()->addWidget(styledLabel(
            AppTexts::get("home_personal_more", {{"count", QString::number(_personalKeys.size() - kShown)}}),
            QStringLiteral("homePersonalMore"), Theme::textCss(Font::kCaption, Colour::kTextSoft)));
    }
    return panel;
}

void DashboardScreen::_setGenerating(bool generating)
{
    // The flag is set before the button is refreshed, because the refresh reads it to choose
    // between spinner and label. Starting again from step 0 gives each run the same first frame.
    _generating = generating;
    if (generating) {
        _spinnerStep = 0;
        _spinnerTimer->start();
    } else {
        _spinnerTimer->stop();
    }
    _refreshGenerateButton();
}

void DashboardScreen::_refreshGenerateButton()
{
    _generateButton->setEnabled(!_generating);
    if (_generating) {
        const QPixmap frame = spinnerFrame(_spinnerStep, devicePixelRatioF());
        _generateButton->setIconSize(frame.deviceIndependentSize().toSize());
        _generateButton->setIcon(QIcon(frame));
        _generateButton->setText(QString());
        _generateButton->setAccessibleName(translated("dash_generate"));
    } else {
        _generateButton->setIcon(
            Icons::icon(QStringLiteral("casino"), Theme::colour(Colour::kTextOnPrimary), kSpinnerSize + 2));
        _generateButton->setText(translated("dash_generate"));
        _generateButton->setAccessibleName(QString());
    }
}
