#include "controls/explanation_sheet.h"

#include "controls/busy_indicator.h"
#include "controls/card.h"
#include "controls/key_display.h"
#include "controls/xai_number_display.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "models/date_time.h"
#include "models/star_era.h"
#include "theme/icons.h"
#include "theme/labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kSheetWidth = 560;
constexpr int kHeaderBall = 56;

using Theme::translated;

using Theme::textLabel;

// "12 sorteios", "1 sorteio", "-" when not known.
QString gapText(std::optional<int> gap)
{
    if (!gap) {
        return QStringLiteral("-");
    }
    // One draw has a text of its own, since the general form puts the number before a plural
    // phrase. A gap of 0 takes the general form too.
    if (*gap == 1) {
        return AppTexts::get("generate_xai_one_draw_ago");
    }
    return QString::number(*gap) + QLatin1Char(' ') + translated("xai_draws_ago");
}

} // namespace

ExplanationSheet::ExplanationSheet(XAINumberDisplay* display, int value, bool star)
    : DialogFrame(display)
    , _display(display)
    , _value(value)
    , _star(star)
{
    setObjectName(QStringLiteral("explanationSheet"));
    setPlacement(Placement::Sheet);
    setCardWidth(kSheetWidth);
    card()->setBorder(star ? Colour::kExplainStarRing : Colour::kGold);

    auto* handle = new QFrame;
    handle->setObjectName(QStringLiteral("sheetHandle"));
    handle->setFixedSize(40, 4);
    handle->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;").arg(Theme::css(Colour::kDivider)));
    body()->addWidget(handle, 0, Qt::AlignHCenter);
    // Must run before _loadData, which empties and fills the badge slot created here.
    _buildHeader();

    _content = new QWidget;
    body()->addWidget(_content);

    auto* close = new QPushButton(translated("close"));
    close->setObjectName(QStringLiteral("sheetClose"));
    Theme::setKind(close, "ghost");
    connect(close, &QPushButton::clicked, this, &DialogFrame::reject);
    QHBoxLayout* buttons = addButtonRow();
    buttons->addStretch(1);
    buttons->addWidget(close);

    // The signal covers later changes only, so the direct call below shows the state the display
    // is in already, which may be Loaded, Loading or Failed.
    connect(display, &XAINumberDisplay::stateChanged, this, &ExplanationSheet::_loadData);
    _loadData();
}

QString ExplanationSheet::confidenceText(double confidence)
{
    // The engine's leaning towards the ball among all balls, not a chance of it being drawn.
    return AppTexts::get("generate_engine_preference",
                         {{"percent", QString::number(static_cast<int>(std::lround(confidence * 100.0)))}});
}

// The star pool follows today's date, not the date of the key, so the same gap may be judged
// differently once the star pool changes.
BallPool ExplanationSheet::poolOf(bool star)
{
    return star ? StarEra::starPoolOn(DateTime::now().toQDateTime().date()) : BallPool::numbers();
}

QString ExplanationSheet::markText(int gap, BallPool pool)
{
    const BallTemperatureRule::Bands bands = BallTemperatureRule::bands(pool);
    switch (BallTemperatureRule::classify(gap, pool)) {
    case BallTemperature::Hot:
        // The hot text names a span of draws rather than this ball's gap: with a hotMaxGap of 2 it
        // says 3 for every hot ball.
        return AppTexts::get("generate_xai_hot", {{"draws", QString::number(bands.hotMaxGap + 1)}});
    case BallTemperature::Normal:
        return AppTexts::get("generate_xai_normal", {{"gap", QString::number(gap)}});
    // Cold leaves the switch to be split further: a very cold ball gets a text with its gap, any
    // other cold one a fixed text.
    case BallTemperature::Cold:
        break;
    }
    if (BallTemperatureRule::isVeryCold(gap, pool)) {
        return AppTexts::get("generate_xai_very_cold", {{"gap", QString::number(gap)}});
    }
    return translated("xai_cold");
}

void ExplanationSheet::_buildHeader()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kL);
    auto* ball = new QLabel(KeyDisplay::twoDigitLabel(_value));
    ball->setObjectName(QStringLiteral("sheetBall"));
    ball->setFixedSize(kHeaderBall, kHeaderBall);
    ball->setAlignment(Qt::AlignCenter);
    const QRgb top = _star ? Colour::kExplainStarTop : Colour::kBallTop;
    const QRgb bottom = _star ? Colour::kExplainStarBottom : Colour::kBallBottom;
    ball->setStyleSheet(
        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); "
                       "border-radius: %3px; %4")
            .arg(Theme::css(top), Theme::css(bottom))
            .arg(kHeaderBall / 2)
            .arg(Theme::css(TextStyle{20, QFont::ExtraBold}) +
                 QStringLiteral("color: %1;").arg(Theme::css(_star ? Colour::kTextOnStar : Colour::kTextOnAccent))));
    row->addWidget(ball, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(Space::kS);
    column->addWidget(
        textLabel(translated("xai_why_chosen"), Font::kHeadline, Colour::kTextStrong, QStringLiteral("sheetTitle")));
    _badgeSlot = new QVBoxLayout;
    _badgeSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(_badgeSlot);
    column->addStretch(1);
    row->addLayout(column, 1);
    body()->addLayout(row);
}

void ExplanationSheet::_loadData()
{
    while (QLayoutItem* item = _badgeSlot->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QWidget* content = nullptr;
    const XAINumberDisplay::State state = _display ? _display->state() : XAINumberDisplay::State::Failed;
    const BallExplanation* ball = nullptr;
    if (state == XAINumberDisplay::State::Loaded) {
        ball = _display->explanation()->find(_value, _star);
    }
    if (state == XAINumberDisplay::State::Loading) {
        content = new QWidget;
        auto* row = new QHBoxLayout(content);
        row->addStretch(1);
        row->addWidget(new BusyIndicator(28, Colour::kSecondary));
        row->addStretch(1);
        content->setObjectName(QStringLiteral("sheetLoading"));
    } else if (ball) {
        if (ball->confidence) {
            _badgeSlot->addWidget(_buildConfidenceBadge(*ball->confidence), 0, Qt::AlignLeft);
        }
        content = _buildContent();
    } else {
        content = _buildUnavailable();
    }
    delete body()->replaceWidget(_content, content);
    delete _content;
    _content = content;
}

QWidget* ExplanationSheet::_buildConfidenceBadge(double confidence)
{
    // One colour whatever the figure: green or red would read as a good or a bad ball.
    const QRgb colour = Colour::kTextLavender;
    auto* badge = new Card(Card::Look::Tinted);
    badge->setObjectName(QStringLiteral("confidenceBadge"));
    badge->setTint(colour);
    badge->setPadding(Space::kS + 2, Space::kXS);
    badge->setRadius(Radius::kChip);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kXS + 2);
    row->addWidget(Icons::label(QStringLiteral("insights"), colour, 16));
    row->addWidget(textLabel(confidenceText(confidence), Font::kLabel, colour, QStringLiteral("confidenceText")));
    badge->body()->addLayout(row);
    return badge;
}

// Call only when the display exists, is Loaded and has an entry for this ball: both pointers are
// used unchecked. _loadData tests all three just before.
QWidget* ExplanationSheet::_buildContent()
{
    const BallExplanation& ball = *_display->explanation()->find(_value, _star);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("sheetContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kM);
    for (const QString& reason : ball.reasons) {
        auto* row = new QHBoxLayout;
        row->setSpacing(Space::kS + 2);
        row->addWidget(Icons::label(QStringLiteral("auto_awesome"), Colour::kSecondary, 16), 0, Qt::AlignTop);
        row->addWidget(textLabel(reason, Font::kBodySmall, Colour::kText, QStringLiteral("sheetReason")), 1);
        column->addLayout(row);
    }

    const QString none = QStringLiteral("-");
    auto* cards = new QHBoxLayout;
    cards->setSpacing(Space::kM);
    cards->addWidget(
        _buildStatCard(QStringLiteral("numbers"), translated("xai_frequency"),
                       ball.frequency ? *ball.frequency + QLatin1Char(' ') + translated("xai_times") : none,
                       QStringLiteral("sheetFrequency")));
    cards->addWidget(_buildStatCard(QStringLiteral("schedule"), translated("xai_gap"), gapText(ball.gap),
                                    QStringLiteral("sheetGap")));
    column->addLayout(cards);
    // Without a gap there is nothing to classify, so the mark is left out and the card above shows
    // its dash.
    if (ball.gap) {
        column->addWidget(_buildHotColdIndicator(*ball.gap));
    }
    return content;
}

// The name goes to the value label, not to the card, so a lookup by name finds the figure itself.
QWidget* ExplanationSheet::_buildStatCard(const QString& icon, const QString& label, const QString& value,
                                          const QString& name)
{
    auto* card = new Card(Card::Look::Plain);
    card->setRadius(Radius::kControl);
    card->setPadding(Space::kM);
    card->body()->setSpacing(Space::kXS);
    auto* top = new QHBoxLayout;
    top->setSpacing(Space::kXS + 2);
    top->addWidget(Icons::label(icon, Colour::kTextSecondary, 16));
    top->addWidget(textLabel(label, Font::kCaption, Colour::kTextSecondary), 1);
    card->body()->addLayout(top);
    card->body()->addWidget(textLabel(value, Font::kSubtitle, Colour::kTextStrong, name));
    return card;
}

// Icon and colour come from the same gap and pool that markText classifies, so they agree with the
// wording. Very cold has no look of its own: it shares the cold icon and blue.
QWidget* ExplanationSheet::_buildHotColdIndicator(int gap)
{
    const BallPool pool = poolOf(_star);
    const BallTemperature temperature = BallTemperatureRule::classify(gap, pool);
    const QRgb colour = temperature == BallTemperature::Hot      ? Colour::kWarning
                        : temperature == BallTemperature::Normal ? Colour::kTextSoft
                                                                 : Colour::kInfoBlue;
    const QString icon = temperature == BallTemperature::Hot      ? QStringLiteral("local_fire_department")
                         : temperature == BallTemperature::Normal ? QStringLiteral("thermostat")
                                                                  : QStringLiteral("ac_unit");
    auto* mark = new Card(Card::Look::Tinted);
    mark->setObjectName(QStringLiteral("hotColdMark"));
    mark->setTint(colour);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kS);
    row->addWidget(Icons::label(icon, colour, 18), 0, Qt::AlignTop);
    row->addWidget(textLabel(markText(gap, pool), Font::kBodyStrong, colour, QStringLiteral("hotColdText")), 1);
    mark->body()->addLayout(row);
    // The note speaks of whole draws, so the mean is rounded: 4.4 would read 4 and 4.5 would read
    // 5.
    const int every = static_cast<int>(std::lround(pool.meanInterval()));
    mark->body()->addWidget(textLabel(AppTexts::get(_star ? "generate_xai_note_star" : "generate_xai_note_number",
                                                    {{"every", QString::number(every)}}),
                                      Font::kCaption, Colour::kTextSecondary, QStringLiteral("hotColdNote")));
    return mark;
}

QWidget* ExplanationSheet::_buildUnavailable()
{
    auto* box = new Card(Card::Look::Tinted);
    box->setObjectName(QStringLiteral("sheetUnavailable"));
    box->setTint(Colour::kWarning);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kS);
    row->addWidget(Icons::label(QStringLiteral("cloud_off"), Colour::kWarning, 20), 0, Qt::AlignTop);
    // Tells a failed fetch or a missing display from an explanation that arrived without this
    // ball.
    const bool failed = !_display || _display->state() == XAINumberDisplay::State::Failed;
    row->addWidget(textLabel(AppTexts::get(failed ? "generate_xai_unavailable" : "generate_xai_ball_missing"),
                             Font::kBody, Colour::kText, QStringLiteral("sheetUnavailableText")),
                   1);
    box->body()->addLayout(row);
    // Retry is offered only after a failure and while there is a display to ask. The click goes to
    // the display, and a state change it announces comes back through _loadData.
    if (failed && _display) {
        auto* retry = new QPushButton(AppTexts::get("generate_retry"));
        retry->setObjectName(QStringLiteral("sheetRetry"));
        Theme::setKind(retry, "outline");
        connect(retry, &QPushButton::clicked, _display, &XAINumberDisplay::requestExplanation);
        box->body()->addWidget(retry, 0, Qt::AlignLeft);
    }
    return box;
}
