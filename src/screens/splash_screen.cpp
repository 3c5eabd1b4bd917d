#include "screens/splash_screen.h"

#include "controls/brand.h"
#include "i18n/translations.h"
#include "platform/first_frame.h"
#include "screens/app_navigator.h"
#include "services/auth_service.h"
#include "services/local_database.h"
#include "services/log_line.h"
#include "theme/app_theme.h"

#include <QApplication>
#include <QEasingCurve>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <QCoroSignal>
#include <QCoroTimer>

namespace {

std::optional<std::chrono::milliseconds>& holdOverride()
{
    static std::optional<std::chrono::milliseconds> hold;
    return hold;
}

constexpr int kLogoSize = 150;
constexpr QRgb kViolet = 0xFF8B5CF6;
constexpr QRgb kPink = 0xFFEC4899;

} // namespace

SplashScreen::SplashScreen(AppNavigator& navigator, QWidget* parent)
    : QWidget(parent)
    , _navigator(navigator)
{
    setObjectName(QStringLiteral("splashScreen"));
    _build();
    _controller.setDuration(kAnimationMs);
    _controller.setStartValue(0.0);
    _controller.setEndValue(1.0);
    connect(&_controller, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const qreal t = value.toReal();
        _fade = QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(t);
        _scale = 0.8 + 0.2 * QEasingCurve(QEasingCurve::OutBack).valueForProgress(t);
        update();
    });
    _controller.start();
    // The spinner turns for as long as the splash is shown.
    auto* spin = new QTimer(this);
    connect(spin, &QTimer::timeout, this, [this] { update(); });
    spin->start(16);
    afterFirstFrame(this, [this] {
        detectSystemLanguage();
        _firstFrameSeen = true;
        emit firstFrameShown();
    });
    QCoro::connect(_initialize(), this, [] {});
}

std::chrono::milliseconds SplashScreen::holdTime()
{
    return holdOverride().value_or(std::chrono::seconds(2));
}

void SplashScreen::setHoldTimeForTests(std::optional<std::chrono::milliseconds> hold)
{
    holdOverride() = hold;
}

void SplashScreen::_build()
{
    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    _failure = new QLabel;
    _failure->setObjectName(QStringLiteral("splashFailure"));
    _failure->setWordWrap(true);
    _failure->setAlignment(Qt::AlignCenter);
    _failure->setStyleSheet(QStringLiteral("color: #CF6679; font-size: 14px;"));
    _failure->hide();
    column->addWidget(_failure);
    column->addSpacing(48);
}

void SplashScreen::detectSystemLanguage()
{
    const QString localeName = AppTranslations::systemLocaleName();
    const QString code = AppTranslations::languageCodeOf(localeName);
    logLine(QStringLiteral("[SplashScreen] === LANGUAGE DETECTION (post-frame) ==="));
    logLine(QStringLiteral("[SplashScreen] Detected locale: ") + localeName);
    logLine(QStringLiteral("[SplashScreen] Language code: ") + code);
    logLine(QStringLiteral("[SplashScreen] Current AppTranslations: ") + AppTranslations::currentLanguage());
    if (AppTranslations::isSupported(code)) {
        AppTranslations::setLanguage(code);
        logLine(QStringLiteral("[SplashScreen] ✓ Set language to: ") + code);
    } else {
        AppTranslations::setLanguage(QStringLiteral("en"));
        logLine(QStringLiteral("[SplashScreen] ✗ Unsupported (") + code + QStringLiteral("), fallback to: en"));
    }
}

QCoro::Task<> SplashScreen::_initialize()
{
    QPointer<SplashScreen> self(this);
    // Opening the boxes always ends after the first frame, so that a saved
    // language overrides the one detected from the system.
    while (self && !_firstFrameSeen) {
        co_await qCoro(this, &SplashScreen::firstFrameShown);
    }
    if (!self) {
        co_return;
    }
    try {
        LocalDatabase& database = LocalDatabase::instance();
        database.init();
        const auto saved = database.getLanguage();
        logLine(QStringLiteral("[SplashScreen] Saved language preference: ") + saved.value_or(QStringLiteral("null")));
        if (saved) {
            AppTranslations::setLanguage(*saved);
            logLine(QStringLiteral("[SplashScreen] Using user preference: ") + *saved);
        }
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[SplashScreen] Error opening local data: ") + errorText(error));
        _showFailure(QStringLiteral("Não foi possível abrir os dados locais.\n") + errorText(error));
        co_return;
    }
    const bool loggedIn = co_await AuthService::instance().isLoggedIn();
    if (!self) {
        co_return;
    }
    logLine(QStringLiteral("[SplashScreen] User logged in: ") +
            (loggedIn ? QStringLiteral("true") : QStringLiteral("false")));
    co_await QCoro::sleepFor(holdTime());
    if (!self || !isVisible()) {
        co_return;
    }
    if (loggedIn) {
        _navigator.showShell();
    } else {
        _navigator.showSignIn();
    }
}

void SplashScreen::_showFailure(const QString& message)
{
    _failure->setText(message);
    _failure->show();
    auto* close = new QPushButton(QStringLiteral("Fechar"));
    close->setObjectName(QStringLiteral("splashClose"));
    connect(close, &QPushButton::clicked, qApp, &QApplication::quit);
    static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->count() - 1, close, 0, Qt::AlignHCenter);
    _controller.stop();
}

void SplashScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, width(), height());
    background.setColorAt(0, QColor(0x0A, 0x0E, 0x27));
    background.setColorAt(0.5, QColor(0x12, 0x1A, 0x3D));
    background.setColorAt(1, QColor(0x0A, 0x0E, 0x17));
    painter.fillRect(rect(), background);

    // Until the fade begins the column is invisible: nothing of it is drawn.
    if (_fade <= 0) {
        return;
    }
    const QPointF centre(width() / 2.0, height() / 2.0 - 40);
    painter.save();
    painter.setOpacity(_fade);
    painter.translate(centre);
    painter.scale(_scale, _scale);

    // Logo with a soft gold glow.
    const QRectF logoBox(-kLogoSize / 2.0, -kLogoSize / 2.0 - 40, kLogoSize, kLogoSize);
    for (int i = 12; i >= 1; --i) {
        QPainterPath glow;
        glow.addRoundedRect(logoBox.adjusted(-i * 2, -i * 2, i * 2, i * 2), 30 + i * 2, 30 + i * 2);
        painter.fillPath(glow, QColor(255, 215, 0, 5));
    }
    if (_logoPixmap.isNull()) {
        _logoPixmap = Brand::logo(kLogoSize);
    }
    painter.drawPixmap(logoBox.toRect(), _logoPixmap);

    QFont name(AppTheme::fontFamily());
    name.setPixelSize(32);
    name.setWeight(QFont::ExtraBold);
    painter.setFont(name);
    painter.setPen(Qt::white);
    const QRectF nameBox(-200, logoBox.bottom() + 16, 400, 44);
    painter.drawText(nameBox, Qt::AlignCenter, QStringLiteral("Quintara"));

    QFont pro(AppTheme::fontFamily());
    pro.setPixelSize(20);
    pro.setWeight(QFont::Bold);
    const qreal proWidth = QFontMetricsF(pro).horizontalAdvance(QStringLiteral("Pro"));
    QPainterPath proText;
    proText.addText(-proWidth / 2, nameBox.bottom() + 26, pro, QStringLiteral("Pro"));
    QLinearGradient proGradient(-proWidth / 2, 0, proWidth / 2, 0);
    proGradient.setColorAt(0, QColor::fromRgba(kViolet));
    proGradient.setColorAt(1, QColor::fromRgba(kPink));
    painter.fillPath(proText, proGradient);

    // A small violet activity indicator.
    const qreal angle = static_cast<qreal>(QTime::currentTime().msecsSinceStartOfDay() % 1000) * 0.36;
    const QRectF spinner(-14, nameBox.bottom() + 56, 28, 28);
    painter.setPen(QPen(QColor::fromRgba(kViolet), 3, Qt::SolidLine, Qt::RoundCap));
    if (!_failure->isVisible()) {
        painter.drawArc(spinner, static_cast<int>(-angle * 16), 270 * 16);
    }
    painter.restore();
}
