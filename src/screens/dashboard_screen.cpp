#include "screens/dashboard_screen.h"

#include "controls/block_window_dialog.h"
#include "controls/key_display.h"
#include "i18n/translations.h"
#include "models/draw_calendar.h"
#include "models/generated_key.h"
#include "screens/dashboard_key_card.h"
#include "services/api_service.h"
#include "services/key_generator.h"
#include "services/key_sync_service.h"
#include "services/local_database.h"
#include "services/log_line.h"

#include <QBoxLayout>
#include <QFrame>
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

QString translated(const char* key)
{
    return AppTranslations::get(QLatin1String(key));
}

QLabel* styledLabel(const QString& text, const QString& objectName, const QString& style)
{
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    label->setStyleSheet(QStringLiteral("background: transparent; ") + style);
    return label;
}

QPixmap spinnerFrame(int step, qreal pixelRatio)
{
    QPixmap pixmap(QSize(kSpinnerSize, kSpinnerSize) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    const QRectF box(2, 2, kSpinnerSize - 4, kSpinnerSize - 4);
    painter.drawArc(box, -step * 30 * 16, 270 * 16);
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
    return draw.date ? draw.date->toString(QStringLiteral("dd/MM/yyyy")) : draw.dateText;
}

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
    QPointer self(this);
    try {
        const std::optional<QList<DrawRecord>> draws = co_await ApiService::instance().getDrawsList(1);
        if (!self) {
            co_return;
        }
        if (!draws || draws->isEmpty()) {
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
        _latestDraw = first;
        auto* content = _buildAccuracyContent();
        _accuracyCard->layout()->replaceWidget(_accuracyContent, content);
        delete _accuracyContent;
        _accuracyContent = content;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[Dashboard] Error loading latest draw: ") + errorText(error));
    }
}

bool DashboardScreen::_isInBlockWindow()
{
    return DrawCalendar::isInBlockWindow(DateTime::now());
}

bool DashboardScreen::_keepKey(const GeneratedKey& key)
{
    std::optional<LocalDatabase::StoredKey> stored;
    try {
        stored = LocalDatabase::instance().saveLocalKey(key);
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[Dashboard] Error saving key: ") + errorText(error));
        return false;
    }
    // Reported in the background with the creation time it is stored with;
    // its outcome never reaches the page.
    KeySyncService::instance().submitNewKey(*stored);
    return true;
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
    const bool kept = _keepKey(key);
    if (!self) {
        co_return;
    }
    _setGenerating(false);
    if (kept) {
        _keyDisplay->setKey(key.numbers(), key.stars());
    }
}

void DashboardScreen::_showBlockWindowDialog()
{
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
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("dashboardPage"));
    page->setAutoFillBackground(false);
    _pageColumn = new QVBoxLayout(page);
    _pageColumn->setSpacing(20);

    _title = styledLabel(translated("dash_title"), QStringLiteral("dashTitle"), QString());
    _pageColumn->addWidget(_title);
    _pageColumn->addWidget(_buildMainKeyCard());

    _lowerCards = new QBoxLayout(QBoxLayout::TopToBottom);
    _accuracyCard = _buildAccuracyCard();
    _lowerCards->addWidget(_accuracyCard, 1);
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
    auto* column = new QVBoxLayout(_keyCard);
    column->setSpacing(16);

    auto* pill = styledLabel(translated("dash_prediction"), QStringLiteral("predictionPill"),
                             QStringLiteral("color: #C4B5FD; font-size: 13px; font-weight: 700; "
                                            "padding: 6px 16px; border-radius: 14px; "
                                            "background: rgba(139, 92, 246, 46); "
                                            "border: 1px solid rgba(139, 92, 246, 115);"));
    column->addWidget(pill, 0, Qt::AlignHCenter);

    _keyDisplay = new KeyDisplay;
    column->addWidget(_keyDisplay);

    _generateButton = new QPushButton;
    _generateButton->setObjectName(QStringLiteral("dashGenerateButton"));
    _generateButton->setCursor(Qt::PointingHandCursor);
    _generateButton->setIconSize(QSize(kSpinnerSize, kSpinnerSize));
    _generateButton->setStyleSheet(QStringLiteral(
        "QPushButton#dashGenerateButton { color: white; font-size: 16px; font-weight: 700; border: none; "
        "border-radius: 24px; padding: 13px 30px; min-height: 22px; "
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #6366F1, stop:1 #8B5CF6); }"
        "QPushButton#dashGenerateButton:hover { "
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #7A7DF4, stop:1 #9D74F8); }"
        "QPushButton#dashGenerateButton:disabled { color: white; "
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #4F52C9, stop:1 #6F4AC4); }"));
    connect(_generateButton, &QPushButton::clicked, this, [this] { _generateKey(); });
    _refreshGenerateButton();
    column->addWidget(_generateButton, 0, Qt::AlignHCenter);
    return _keyCard;
}

QWidget* DashboardScreen::_buildAccuracyCard()
{
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("lastDrawCard"));
    card->setFixedHeight(kLowerCardHeight);
    card->setStyleSheet(QStringLiteral("QFrame#lastDrawCard { background: rgba(255, 255, 255, 12); "
                                       "border: 1px solid rgba(255, 255, 255, 24); border-radius: 20px; }"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    _accuracyContent = _buildAccuracyContent();
    column->addWidget(_accuracyContent);
    return card;
}

QWidget* DashboardScreen::_buildAccuracyContent()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addStretch(1);
    if (!_latestDraw) {
        column->addWidget(
            styledLabel(QStringLiteral("⏳"), QStringLiteral("lastDrawHourglass"), QStringLiteral("font-size: 28px;")),
            0, Qt::AlignHCenter);
        column->addWidget(styledLabel(translated("dash_loading"), QStringLiteral("lastDrawLoading"),
                                      QStringLiteral("color: #8892B0; font-size: 14px;")),
                          0, Qt::AlignHCenter);
        column->addStretch(1);
        return content;
    }
    const DrawRecord& draw = *_latestDraw;

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addStretch(1);
    titleRow->addWidget(
        styledLabel(QStringLiteral("🏆"), QStringLiteral("lastDrawTrophy"), QStringLiteral("font-size: 18px;")));
    titleRow->addWidget(styledLabel(translated("dash_last_draw") + QLatin1Char(' ') + drawDateText(draw),
                                    QStringLiteral("lastDrawTitle"),
                                    QStringLiteral("color: white; font-size: 15px; font-weight: 700;")));
    titleRow->addStretch(1);
    column->addLayout(titleRow);

    auto* balls = new QWidget;
    balls->setObjectName(QStringLiteral("lastDrawBalls"));
    auto* row = new QHBoxLayout(balls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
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
                             QStringLiteral("color: #8892B0; font-size: 11px; padding: 4px 10px; "
                                            "border-radius: 10px; background: rgba(255, 255, 255, 16);"));
    chip->setAlignment(Qt::AlignCenter);
    column->addWidget(chip, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return content;
}

QLabel* DashboardScreen::_buildMiniDrawNumber(int value, bool star)
{
    const QString text = KeyDisplay::twoDigitLabel(value);
    const QString gradient =
        star ? QStringLiteral("stop:0 #FF69B4, stop:1 #DB2777") : QStringLiteral("stop:0 #FFD700, stop:1 #B8860B");
    auto* ball = styledLabel(text, star ? QStringLiteral("miniDrawStar") : QStringLiteral("miniDrawNumber"),
                             QStringLiteral("color: white; font-size: 13px; font-weight: 800; border-radius: 16px; "
                                            "background: qlineargradient(x1:0, y1:0, x2:1, y2:1, %1);")
                                 .arg(gradient));
    ball->setFixedSize(32, 32);
    ball->setAlignment(Qt::AlignCenter);
    return ball;
}

QWidget* DashboardScreen::_buildCountdownCard()
{
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("countdownCard"));
    card->setFixedHeight(kLowerCardHeight);
    card->setStyleSheet(QStringLiteral("QFrame#countdownCard { background: rgba(255, 255, 255, 12); "
                                       "border: 1px solid rgba(255, 255, 255, 24); border-radius: 20px; }"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->addStretch(1);
    column->addWidget(styledLabel(translated("dash_countdown"), QStringLiteral("countdownTitle"),
                                  QStringLiteral("color: white; font-size: 15px; font-weight: 700;")),
                      0, Qt::AlignHCenter);

    auto* units = new QHBoxLayout;
    units->setSpacing(0);
    units->addStretch(1);
    units->addWidget(_buildCountdownUnit(_hours, QStringLiteral("countdownHours"), "dash_hrs"));
    units->addWidget(_buildCountdownSeparator());
    units->addWidget(_buildCountdownUnit(_minutes, QStringLiteral("countdownMinutes"), "dash_mins"));
    units->addWidget(_buildCountdownSeparator());
    units->addWidget(_buildCountdownUnit(_seconds, QStringLiteral("countdownSeconds"), "dash_secs"));
    units->addStretch(1);
    column->addLayout(units);

    _nextDrawLine =
        styledLabel(QString(), QStringLiteral("nextDrawLine"), QStringLiteral("color: #8892B0; font-size: 12px;"));
    column->addWidget(_nextDrawLine, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return card;
}

QWidget* DashboardScreen::_buildCountdownUnit(QLabel*& value, const QString& name, const char* labelKey)
{
    auto* unit = new QWidget;
    auto* column = new QVBoxLayout(unit);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    value = styledLabel(QString(), name, QStringLiteral("color: #A78BFA; font-size: 28px; font-weight: 900;"));
    column->addWidget(value, 0, Qt::AlignHCenter);
    column->addWidget(styledLabel(translated(labelKey), name + QStringLiteral("Label"),
                                  QStringLiteral("color: #8892B0; font-size: 8px; font-weight: 600;")),
                      0, Qt::AlignHCenter);
    return unit;
}

QWidget* DashboardScreen::_buildCountdownSeparator()
{
    auto* separator = styledLabel(QStringLiteral(":"), QStringLiteral("countdownSeparator"),
                                  QStringLiteral("color: #8892B0; font-size: 22px;"));
    separator->setContentsMargins(6, 0, 6, 0);
    separator->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return separator;
}

void DashboardScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _applyWidth();
}

void DashboardScreen::_applyWidth()
{
    const bool wide = width() >= kWideWidth;
    if (_wide == wide) {
        return;
    }
    _wide = wide;
    _title->setStyleSheet(QStringLiteral("background: transparent; color: white; font-weight: 700; "
                                         "font-size: %1px;")
                              .arg(wide ? 26 : 22));
    _pageColumn->setContentsMargins(wide ? 28 : 16, wide ? 24 : 16, wide ? 28 : 16, wide ? 24 : 16);
    _keyCard->setSideArcs(wide);
    _lowerCards->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    _lowerCards->setSpacing(wide ? 20 : 12);
}

void DashboardScreen::_setGenerating(bool generating)
{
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
        _generateButton->setIcon(QIcon(spinnerFrame(_spinnerStep, devicePixelRatioF())));
        _generateButton->setText(QStringLiteral("🎲"));
    } else {
        _generateButton->setIcon(QIcon());
        _generateButton->setText(translated("dash_generate") + QStringLiteral(" 🎲"));
    }
}
