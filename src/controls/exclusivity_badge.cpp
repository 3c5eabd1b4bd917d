#include "controls/exclusivity_badge.h"

#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "models/generated_key.h"
#include "theme/tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kIconSize = 14;
constexpr int kBarHeight = 6;
// More than half of kBarHeight (3), so Qt limits the vertical radius to 3 and the ends come out
// fully round.
constexpr qreal kBarRadius = 4;

// An outlined shield in the level colour.
class ShieldIcon final : public QWidget {
public:
    explicit ShieldIcon(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("exclusivityShield"));
        setFixedSize(kIconSize, kIconSize);
    }

    void setColour(const QColor& colour)
    {
        _colour = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Points are fractions of the side: at 14 the tip is at y 1.12 and the foot at y 13.16.
        // The 1.4 pen adds 0.7 on either side, reaching 0.42 and 13.86, so the outline just stays
        // inside the widget.
        const qreal s = kIconSize;
        QPainterPath shield;
        shield.moveTo(s * 0.5, s * 0.08);
        shield.lineTo(s * 0.86, s * 0.22);
        shield.lineTo(s * 0.86, s * 0.48);
        shield.cubicTo(s * 0.86, s * 0.72, s * 0.70, s * 0.86, s * 0.5, s * 0.94);
        shield.cubicTo(s * 0.30, s * 0.86, s * 0.14, s * 0.72, s * 0.14, s * 0.48);
        shield.lineTo(s * 0.14, s * 0.22);
        shield.closeSubpath();
        painter.setPen(QPen(_colour, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shield);
    }

private:
    QColor _colour;
};

// A rounded track filled from the left to a fraction.
class ScoreTrack final : public QWidget {
public:
    explicit ScoreTrack(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("exclusivityTrack"));
        setFixedHeight(kBarHeight);
    }

    // Expects a fraction already held to 0..1; _refresh passes it through fillFraction first.
    void set(double fraction, const QColor& colour)
    {
        _fraction = fraction;
        _colour = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath track;
        track.addRoundedRect(QRectF(rect()), kBarRadius, kBarRadius);
        painter.fillPath(track, Theme::colour(Colour::kTrackGrey));
        if (_fraction > 0) {
            // The fill is a plain rectangle, so the clip gives it the track's rounded ends.
            painter.setClipPath(track);
            painter.fillRect(QRectF(0, 0, width() * _fraction, height()), _colour);
        }
    }

private:
    double _fraction = 0;
    QColor _colour;
};

} // namespace

ExclusivityBar::ExclusivityBar(double score, std::optional<QString> level, QWidget* parent)
    : QWidget(parent)
    , _score(score)
    , _level(std::move(level))
{
    setObjectName(QStringLiteral("exclusivityBar"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    _shield = new ShieldIcon(this);
    row->addWidget(_shield);
    row->addSpacing(4);
    auto* caption = new QLabel(AppTexts::get("generate_exclusivity_caption"), this);
    caption->setObjectName(QStringLiteral("exclusivityCaption"));
    caption->setStyleSheet(Theme::textCss(Font::kSmall, Colour::kCaptionGrey));
    row->addWidget(caption);
    row->addStretch(1);
    _percent = new QLabel(this);
    _percent->setObjectName(QStringLiteral("exclusivityPercent"));
    row->addWidget(_percent);
    column->addLayout(row);

    _track = new ScoreTrack(this);
    column->addWidget(_track);
    _refresh();
}

QColor ExclusivityBar::levelColor(const std::optional<QString>& level)
{
    return QColor::fromRgba(GeneratedKey::getExclusivityColor(level));
}

double ExclusivityBar::fillFraction(double score)
{
    // std::clamp would hand NaN back, and percent would then convert it to int, which is
    // undefined.
    if (std::isnan(score)) {
        return 0.0;
    }
    return std::clamp(score, 0.0, 1.0);
}

// Cuts instead of rounding, so 0.999 still reads 99. The result lies in 0..100 because
// fillFraction limits the score first.
int ExclusivityBar::percent(double score)
{
    // The small allowance keeps binary fractions such as 0.29 × 100 = 28.999…
    // at their written value; it is far below one hundredth of a percent.
    return static_cast<int>(std::trunc(fillFraction(score) * 100.0 + 1e-9));
}

QString ExclusivityBar::percentText(double score)
{
    return LocalFormat::percent(percent(score), 0);
}

void ExclusivityBar::_refresh()
{
    const QColor colour = levelColor(_level);
    static_cast<ShieldIcon*>(_shield)->setColour(colour);
    _percent->setText(percentText(_score));
    _percent->setStyleSheet(Theme::textCss(Font::kSmallBold, colour.rgba()));
    // The track gets the uncut fraction: at 0.876 the text says 87% while the fill covers 87.6% of
    // the width.
    static_cast<ScoreTrack*>(_track)->set(fillFraction(_score), colour);
}
