#include "controls/xai_number_display.h"

#include "controls/accessibility.h"
#include "controls/explanation_sheet.h"
#include "controls/hint_pulse.h"
#include "controls/key_display.h"
#include "i18n/translations.h"
#include "theme/icons.h"
#include "theme/tokens.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>

// The contrast of the hint is checked at the low point of its pulse.
static_assert(XAINumberDisplay::kHintLowOpacity == HintPulse::kLow);

namespace {

constexpr int kHintIcon = 16;
constexpr int kHintGap = Space::kS;
constexpr int kDot = 5;
constexpr int kLabelPixels = 16;

// One line of text cut with an ellipsis when the width runs out.
class ElidedLabel final : public QLabel {
public:
    explicit ElidedLabel(QString text)
        : _full(std::move(text))
    {
        setText(_full);
        setToolTip(_full);
    }

    // Measures the full text, not the shown one: a label already cut would otherwise ask only for
    // its shortened width and not grow back.
    QSize sizeHint() const override
    {
        return {fontMetrics().horizontalAdvance(_full) + 2, QLabel::sizeHint().height()};
    }
    // A width of zero lets the layout squeeze the label below its text, which is what makes the
    // ellipsis appear.
    QSize minimumSizeHint() const override { return {0, QLabel::sizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        // Cuts from _full each time, so widening the label brings the hidden words back.
        setText(fontMetrics().elidedText(_full, Qt::ElideRight, width()));
    }

private:
    QString _full;
};

} // namespace

ExplainBall::ExplainBall(int value, bool star, QWidget* parent)
    : QAbstractButton(parent)
    , _value(value)
    , _star(star)
{
    setObjectName(star ? QStringLiteral("explainStar") : QStringLiteral("explainNumber"));
    setFixedSize(kDiameter, kDiameter);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(Accessibility::ballName(value, star));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    QColor glow = Theme::colour(star ? Colour::kExplainStarTop : Colour::kGold);
    glow.setAlphaF(0.4F);
    shadow->setColor(glow);
    shadow->setOffset(0, 3);
    shadow->setBlurRadius(8);
    setGraphicsEffect(shadow);
}

void ExplainBall::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, Theme::colour(_star ? Colour::kExplainStarTop : Colour::kBallTop));
    fill.setColorAt(1, Theme::colour(_star ? Colour::kExplainStarBottom : Colour::kBallBottom));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(circle);
    if (hasFocus()) {
        painter.setPen(QPen(Theme::colour(Colour::kFocusRing), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
    }

    QFont font = Theme::font({kLabelPixels, QFont::ExtraBold});
    painter.setFont(font);
    painter.setPen(Theme::colour(_star ? Colour::kTextOnStar : Colour::kTextOnAccent));
    painter.drawText(rect().adjusted(0, -2, 0, -2), Qt::AlignCenter, KeyDisplay::twoDigitLabel(_value));

    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::colour(Colour::kTextStrong));
    painter.drawEllipse(QRectF((width() - kDot) / 2.0, height() - kDot - 5, kDot, kDot));
}

XAINumberDisplay::XAINumberDisplay(QList<int> numbers, QList<int> stars, QString engineId, Explainer explain,
                                   QWidget* parent)
    : QWidget(parent)
    , _numbers(std::move(numbers))
    , _stars(std::move(stars))
    , _engineId(std::move(engineId))
    , _explain(std::move(explain))
{
    setObjectName(QStringLiteral("xaiNumberDisplay"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    _hint = _buildHint();
    _hint->setParent(this);
    for (int number : _numbers) {
        _ballItems.append(_buildClickableNumber(number, false));
    }
    for (int star : _stars) {
        _ballItems.append(_buildClickableNumber(star, true));
    }
    initState();
}

XAINumberDisplay::~XAINumberDisplay()
{
    dispose();
}

void XAINumberDisplay::initState()
{
    _pulse = new HintPulse(_hint);
    _loadExplanations();
}

void XAINumberDisplay::dispose()
{
    delete _pulse;
    _pulse = nullptr;
}

void XAINumberDisplay::requestExplanation()
{
    // Only Idle and Failed get past this check, so a kept answer is not fetched again and requests
    // do not overlap.
    if (_state == State::Loading || _state == State::Loaded) {
        return;
    }
    _loadExplanations();
}

QCoro::Task<> XAINumberDisplay::_loadExplanations()
{
    if (_numbers.isEmpty() || _state == State::Loading) {
        co_return;
    }
    QPointer self(this);
    _state = State::Loading;
    emit stateChanged();
    std::optional<KeyExplanation> answer = co_await _explain(_numbers, _stars, _engineId);
    if (!self) {
        co_return;
    }
    _explanation = std::move(answer);
    _state = _explanation ? State::Loaded : State::Failed;
    emit stateChanged();
}

void XAINumberDisplay::_showExplanation(int value, bool star)
{
    (new ExplanationSheet(this, value, star))->open();
}

QWidget* XAINumberDisplay::_buildHint()
{
    auto* hint = new QWidget;
    hint->setObjectName(QStringLiteral("xaiHint"));
    auto* row = new QHBoxLayout(hint);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kHintGap);
    row->addStretch(1);
    row->addWidget(Icons::label(QStringLiteral("touch_app"), Colour::kSecondary, kHintIcon));
    auto* text = new ElidedLabel(AppTranslations::get(QStringLiteral("xai_tap_hint")));
    text->setObjectName(QStringLiteral("xaiHintText"));
    // A lighter grey than other secondary lines: it still reads at the low point of the pulse.
    text->setStyleSheet(Theme::textCss(Font::kCaption, kHintColour) + QStringLiteral("font-style: italic;"));
    row->addWidget(text, 0);
    row->addStretch(1);
    return hint;
}

ExplainBall* XAINumberDisplay::_buildClickableNumber(int value, bool star)
{
    auto* ball = new ExplainBall(value, star, this);
    connect(ball, &QAbstractButton::clicked, this, [this, value, star] { _showExplanation(value, star); });
    return ball;
}

QList<QRect> XAINumberDisplay::_ballRects(int width) const
{
    QList<QSize> sizes(_ballItems.size(), QSize(ExplainBall::kDiameter, ExplainBall::kDiameter));
    // The stars stay together on one line, as on every key.
    return KeyDisplay::flow(sizes, std::max(0, width - 2 * kShadowMargin), kSpacing, kLineSpacing, _numbers.size());
}

int XAINumberDisplay::heightForWidth(int width) const
{
    int bottom = 0;
    for (const QRect& rect : _ballRects(width)) {
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: a ball at the top
        // covers rows 0 to 41 and gives 42. Without balls the result stays 0.
        bottom = std::max(bottom, rect.bottom() + 1);
    }
    return _hint->sizeHint().height() + Space::kS + bottom + 2 * kShadowMargin;
}

QSize XAINumberDisplay::sizeHint() const
{
    const auto count = static_cast<int>(_ballItems.size());
    // Width for all balls in a single row: five balls need 5 * 42 + 4 * 6 + 12 = 246. The max
    // keeps an empty key from counting a negative gap.
    const int width = count * ExplainBall::kDiameter + std::max(0, count - 1) * kSpacing + 2 * kShadowMargin;
    return {width, heightForWidth(width)};
}

QSize XAINumberDisplay::minimumSizeHint() const
{
    // One ball and its margins, 42 + 12 = 54, is the narrowest useful width. The height covers a
    // single row only; heightForWidth gives the height once balls wrap.
    const int width = ExplainBall::kDiameter + 2 * kShadowMargin;
    return {width, _hint->sizeHint().height() + Space::kS + ExplainBall::kDiameter + 2 * kShadowMargin};
}

void XAINumberDisplay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _placeBalls();
}

void XAINumberDisplay::_placeBalls()
{
    const int hintHeight = _hint->sizeHint().height();
    _hint->setGeometry(0, 0, width(), hintHeight);
    const QList<QRect> rects = _ballRects(width());
    const int top = hintHeight + Space::kS + kShadowMargin;
    for (qsizetype i = 0; i < _ballItems.size(); ++i) {
        _ballItems.at(i)->setGeometry(rects.at(i).translated(kShadowMargin, top));
    }
    // A new width can change the number of rows. The layout is asked to measure again only when
    // the present height does not fit, which avoids needless passes.
    if (heightForWidth(width()) != height()) {
        updateGeometry();
    }
}
