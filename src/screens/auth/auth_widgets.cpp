#include "screens/auth/auth_widgets.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// Glyphs are drawn on a 24 x 24 grid and scaled to the requested size.
constexpr qreal kGrid = 24.0;

// Removes paint from what was drawn: holes in a filled shape.
void cutOut(QPainter& painter, const std::function<void(QPainter&)>& draw)
{
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    draw(painter);
    painter.restore();
}

void drawDice(QPainter& p, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 3.5, 3.5);
    cutOut(p, [](QPainter& q) {
        q.setBrush(Qt::black);
        for (const QPointF pip :
             {QPointF(7.5, 7.5), QPointF(16.5, 7.5), QPointF(12, 12), QPointF(7.5, 16.5), QPointF(16.5, 16.5)}) {
            q.drawEllipse(pip, 1.7, 1.7);
        }
    });
}

void drawEnvelope(QPainter& p, const QColor& color)
{
    p.setPen(QPen(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 5, 18, 14), 2, 2);
    QPainterPath flap;
    flap.moveTo(3.5, 6.5);
    flap.lineTo(12, 12.5);
    flap.lineTo(20.5, 6.5);
    p.drawPath(flap);
}

void drawFingerprint(QPainter& p, const QColor& color)
{
    p.setPen(QPen(color, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF centre(12, 12.5);
    // Ridges: arcs around the centre, each open at a different place.
    struct Ridge {
        qreal radius;
        int from; // degrees, counter-clockwise from three o'clock
        int span;
    };
    for (const Ridge ridge : {Ridge{9.5, 25, 130}, Ridge{7, -10, 200}, Ridge{4.5, -40, 230}, Ridge{2, 0, 180}}) {
        const QRectF box(centre.x() - ridge.radius, centre.y() - ridge.radius, 2 * ridge.radius, 2 * ridge.radius);
        p.drawArc(box, ridge.from * 16, ridge.span * 16);
    }
    p.drawLine(QPointF(10, 12.5), QPointF(10, 17));
    p.drawLine(QPointF(14, 12.5), QPointF(13.2, 20));
    p.drawLine(QPointF(5, 12.5), QPointF(5.6, 16.5));
    p.drawLine(QPointF(19, 12.5), QPointF(18.2, 17.5));
}

void drawError(QPainter& p, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(12, 12), 10, 10);
    cutOut(p, [](QPainter& q) {
        q.setBrush(Qt::black);
        q.drawRoundedRect(QRectF(10.8, 6, 2.4, 8), 1.2, 1.2);
        q.drawEllipse(QPointF(12, 17), 1.4, 1.4);
    });
}

void drawEye(QPainter& p, const QColor& color, bool crossed)
{
    p.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath lids;
    lids.moveTo(1.5, 12);
    lids.quadTo(12, 1.5, 22.5, 12);
    lids.quadTo(12, 22.5, 1.5, 12);
    p.drawPath(lids);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(12, 12), 3.4, 3.4);
    if (crossed) {
        cutOut(p, [](QPainter& q) {
            q.setPen(QPen(Qt::black, 4.5, Qt::SolidLine, Qt::RoundCap));
            q.drawLine(QPointF(3.5, 3.5), QPointF(20.5, 20.5));
        });
        p.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(20.5, 20.5));
    }
}

void drawCheckCircle(QPainter& p, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(12, 12), 10, 10);
    cutOut(p, [](QPainter& q) {
        q.setPen(QPen(Qt::black, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        q.setBrush(Qt::NoBrush);
        QPainterPath tick;
        tick.moveTo(7, 12.5);
        tick.lineTo(10.5, 16);
        tick.lineTo(17, 8.5);
        q.drawPath(tick);
    });
}

} // namespace

QPixmap authPixmap(AuthGlyph glyph, const QColor& color, int size, qreal devicePixelRatio)
{
    const int pixels = qRound(size * devicePixelRatio);
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels / kGrid, pixels / kGrid);
    switch (glyph) {
    case AuthGlyph::Dice:
        drawDice(painter, color);
        break;
    case AuthGlyph::Envelope:
        drawEnvelope(painter, color);
        break;
    case AuthGlyph::Fingerprint:
        drawFingerprint(painter, color);
        break;
    case AuthGlyph::Error:
        drawError(painter, color);
        break;
    case AuthGlyph::Eye:
        drawEye(painter, color, false);
        break;
    case AuthGlyph::EyeOff:
        drawEye(painter, color, true);
        break;
    case AuthGlyph::CheckCircle:
        drawCheckCircle(painter, color);
        break;
    }
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon authIcon(AuthGlyph glyph, const QColor& color, int size)
{
    QIcon icon;
    icon.addPixmap(authPixmap(glyph, color, size));
    return icon;
}

BusyButton::BusyButton(const QString& text, const QColor& spinnerColor, QWidget* parent)
    : QPushButton(text, parent)
    , _text(text)
    , _spinnerColor(spinnerColor)
{
    _spin = new QTimer(this);
    _spin->setInterval(30);
    connect(_spin, &QTimer::timeout, this, [this] {
        _angle = (_angle + 12) % 360;
        update();
    });
}

void BusyButton::setBusy(bool busy)
{
    if (busy == _busy) {
        return;
    }
    _busy = busy;
    setText(busy ? QString() : _text);
    if (busy) {
        _spin->start();
    } else {
        _spin->stop();
    }
    update();
}

void BusyButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!_busy) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(_spinnerColor, 2.5, Qt::SolidLine, Qt::RoundCap));
    const QRectF circle(width() / 2.0 - 10, height() / 2.0 - 10, 20, 20);
    painter.drawArc(circle, -_angle * 16, 270 * 16);
}

QWidget* captioned(const QString& caption, QLineEdit* field)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* label = new QLabel(caption);
    label->setObjectName(QStringLiteral("fieldCaption"));
    label->setBuddy(field);
    column->addWidget(label);
    column->addWidget(field);
    return box;
}

QAction* addVisibilityToggle(QLineEdit* field, const QList<QLineEdit*>& fields, const QString& objectName)
{
    const QColor color = QColor::fromRgba(AuthColors::kLightText);
    QAction* toggle = field->addAction(authIcon(AuthGlyph::Eye, color), QLineEdit::TrailingPosition);
    toggle->setObjectName(objectName);
    toggle->setCheckable(true);
    QObject::connect(toggle, &QAction::toggled, field, [toggle, fields, color](bool visible) {
        for (QLineEdit* each : fields) {
            each->setEchoMode(visible ? QLineEdit::Normal : QLineEdit::Password);
        }
        toggle->setIcon(authIcon(visible ? AuthGlyph::EyeOff : AuthGlyph::Eye, color));
    });
    return toggle;
}

AuthDialog::AuthDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("QDialog { background: transparent; }"));
}

void AuthDialog::reject()
{
    // Not dismissible: Escape and closing the window are ignored.
}

void AuthDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 30), 1));
    painter.setBrush(QColor::fromRgba(AuthColors::kDialog));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 20, 20);
}
