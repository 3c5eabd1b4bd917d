#include "controls/snack_bar.h"

#include "controls/accessibility.h"

#include <QEvent>
#include <QTimer>

namespace {
constexpr int kMargin = 16;
constexpr int kMaxWidth = 560;
} // namespace

SnackBar::SnackBar(QWidget* window)
    : QLabel(window)
{
    setObjectName(QStringLiteral("snackBar"));
    setWordWrap(true);
    setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(this);
}

QRgb SnackBar::background(Kind kind)
{
    switch (kind) {
    case Kind::Success:
        return Colour::kSuccessFill;
    case Kind::Warning:
        return Colour::kWarningFill;
    case Kind::Error:
        return Colour::kDangerFill;
    case Kind::Info:
        break;
    }
    return Colour::kSnackBar;
}

SnackBar* SnackBar::show(QWidget* anchor, const QString& text, Kind kind, int durationMs)
{
    QWidget* window = anchor ? anchor->window() : nullptr;
    if (!window) {
        return nullptr;
    }
    for (SnackBar* previous : window->findChildren<SnackBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        previous->close();
    }
    auto* bar = new SnackBar(window);
    bar->setText(text);
    bar->setStyleSheet(QStringLiteral("QLabel#snackBar { background: %1; color: %2; border-radius: %3px; "
                                      "padding: 12px 16px; %4 }")
                           .arg(Theme::css(background(kind)), Theme::css(Colour::kTextOnStar))
                           .arg(Radius::kChip)
                           .arg(Theme::css(Font::kBody)));
    bar->place();
    bar->raise();
    bar->QLabel::show();
    Accessibility::announce(bar);
    QTimer::singleShot(durationMs, bar, &QWidget::close);
    return bar;
}

void SnackBar::place()
{
    const QWidget* window = parentWidget();
    // A window 400 px wide gives 368 and x = 16; one 1000 px wide gives 560 and x = 220. Below 152
    // px the floor of 120 applies.
    const int width = std::min(kMaxWidth, window->width() - 2 * kMargin);
    setFixedWidth(std::max(width, 120));
    adjustSize();
    move((window->width() - this->width()) / 2, window->height() - height() - kMargin);
}

bool SnackBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        place();
    }
    return QLabel::eventFilter(watched, event);
}

void SnackBar::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    close();
}
