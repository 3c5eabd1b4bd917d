#include "controls/metric_bar.h"

#include "controls/accessibility.h"
#include "models/engine_view.h"
#include "theme/icons.h"
#include "theme/tokens.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kTrackHeight = 6;
constexpr int kTrackGap = 8;

} // namespace

MetricBar::MetricBar(const QString& label, double value, QRgb colour, bool signedValue, QWidget* parent)
    : QWidget(parent)
    , _value(value)
    , _colour(colour)
    , _signed(signedValue)
{
    setObjectName(QStringLiteral("metricBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, kTrackHeight + kTrackGap);
    row->setSpacing(Space::kXS);
    auto* name = new QLabel(label);
    Theme::setText(name, Font::kBodySmall, Colour::kTextSoft);
    row->addWidget(name);
    _info = new QPushButton;
    _info->setObjectName(QStringLiteral("metricInfo"));
    _info->setIcon(Icons::icon(QStringLiteral("info_outline"), Theme::colour(Colour::kTextSecondary), 16));
    _info->setAccessibleName(label);
    Accessibility::setToolTip(_info, label);
    _info->setCursor(Qt::PointingHandCursor);
    Theme::setKind(_info, "icon");
    connect(_info, &QPushButton::clicked, this, &MetricBar::infoRequested);
    row->addWidget(_info);
    row->addStretch(1);
    _valueLabel = new QLabel(valueText());
    _valueLabel->setObjectName(QStringLiteral("metricValue"));
    Theme::setText(_valueLabel, Font::kBodyStrong,
                   _signed && EngineView::percent(value).startsWith(QLatin1Char('-')) ? Colour::kErrorText
                                                                                      : Colour::kText);
    row->addWidget(_valueLabel);
    setAccessibleName(label + QLatin1Char(' ') + valueText());
}

QString MetricBar::valueText() const
{
    // An unsigned value is held to 0..1, so 1.2 is formatted as 1. A signed one is passed on in
    // full, although its bar stops at ±100 %.
    return EngineView::percent(_signed ? _value : std::clamp(_value, 0.0, 1.0), _signed);
}

void MetricBar::setReference(double fraction, const QString& name)
{
    _reference = std::clamp(fraction, 0.0, 1.0);
    setToolTip(name);
    update();
}

void MetricBar::setNote(const QString& note)
{
    _valueLabel->setText(valueText() + QLatin1Char(' ') + note);
    setAccessibleName(accessibleName() + QLatin1Char(' ') + note);
}

QRectF MetricBar::_track() const
{
    return QRectF(0, height() - kTrackHeight - 2, width(), kTrackHeight);
}

void MetricBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = _track();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::colour(Colour::kChip));
    painter.drawRoundedRect(track, kTrackHeight / 2.0, kTrackHeight / 2.0);
    if (_signed) {
        // From the middle: a relative difference of ±100 % fills one half.
        const double half = track.width() / 2;
        // On a track 200 wide, 0.5 gives a length of 50, drawn from 100 to 150, and -0.5 is drawn
        // from 50 to 100. The minimum width of 2 keeps a value of 0 visible.
        const double length = std::clamp(std::abs(_value), 0.0, 1.0) * half;
        const double start = _value >= 0 ? track.center().x() : track.center().x() - length;
        painter.setBrush(Theme::colour(_value >= 0 ? _colour : Colour::kDanger));
        painter.drawRoundedRect(QRectF(start, track.top(), std::max(length, 2.0), track.height()), 3, 3);
        painter.setPen(QPen(Theme::colour(Colour::kTextSecondary), 1));
        painter.drawLine(QPointF(track.center().x(), track.top() - 3), QPointF(track.center().x(), track.bottom() + 3));
    } else {
        painter.setBrush(Theme::colour(_colour));
        painter.drawRoundedRect(
            QRectF(track.left(), track.top(), std::clamp(_value, 0.0, 1.0) * track.width(), track.height()), 3, 3);
    }
    if (_reference) {
        // The fraction is measured from the left end of the track: 0.25 on a track 200 wide is x
        // 50.
        const double x = track.left() + *_reference * track.width();
        painter.setPen(QPen(Theme::colour(Colour::kChartExpected), 2));
        painter.drawLine(QPointF(x, track.top() - 4), QPointF(x, track.bottom() + 4));
    }
}
