#include "screens/splash_screen.h"

#include "controls/brand.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "platform/first_frame.h"
#include "screens/app_navigator.h"
#include "services/auth_service.h"
#include "services/local_database.h"
#include "services/log_line.h"
#include "theme/fonts.h"
#include "theme/tokens.h"

#include <QApplication>
#include <QEasingCurve>
#include <QElapsedTimer>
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

#include <coroutine>

namespace {

// One value for the whole process, returned by reference so that the setter can assign to it.
// While it is empty, `holdTime` gives two seconds.
std::optional<std::chrono::milliseconds>& holdOverride()
{
    static std::optional<std::chrono::milliseconds> hold;
    return hold;
}

constexpr int kLogoSize = 150;
constexpr qreal kFirstVisibleFade = 1.0 / 512;

// The hold and the session budget are promised minimums: precise timers only.
class PreciseSplashTimer final : public SplashTimer {
public:
    std::chrono::milliseconds elapsed() const override { return std::chrono::milliseconds(_clock.elapsed()); }
    void restart() override { _clock.start(); }
    void singleShot(std::chrono::milliseconds delay, QObject* context, std::function<void()> fire) override
    {
        QTimer::singleShot(delay, Qt::PreciseTimer, context, std::move(fire));
    }

private:
    QElapsedTimer _clock;
};

std::shared_ptr<SplashTimer>& timerOverride()
{
    static std::shared_ptr<SplashTimer> timer;
    return timer;
}

// The ticket of the wait that ends every other: the splash is closing.
constexpr int kClosingTicket = -1;

// Waits for the splash's next waitOver and gives its ticket. Resumes right in
// the emission, so that a splash closing (which emits kClosingTicket from its
// destructor) leaves no step waiting on it.
class TicketWait {
public:
    explicit TicketWait(SplashScreen* splash)
        : _splash(splash)
    {
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        _connection = QObject::connect(_splash, &SplashScreen::waitOver, _splash, [this, waiting](int ticket) {
            QObject::disconnect(_connection);
            _ticket = ticket;
            waiting.resume();
        });
    }
    int await_resume() const noexcept { return _ticket; }

private:
    SplashScreen* _splash;
    QMetaObject::Connection _connection;
    int _ticket = kClosingTicket;
};

} // namespace

SplashScreen::~SplashScreen()
{
    _closing = true;
    emit waitOver(kClosingTicket);
}

SplashScreen::SplashScreen(AppNavigator& navigator, QWidget* parent)
    : QWidget(parent)
    , _navigator(navigator)
    , _timer(timerOverride() ? timerOverride() : std::make_shared<PreciseSplashTimer>())
{
    setObjectName(QStringLiteral("splashScreen"));
    // The background covers every pixel: the window beneath need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    _timer->restart();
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
    // Opening the boxes always starts after the first frame, so that a saved
    // language overrides the one detected from the system. Nothing waits for
    // the frame, and the steps start from the event loop: a splash closed
    // before (or a program quitting at its first frame) leaves no step behind.
    afterFirstFrame(this, [this] {
        detectSystemLanguage();
        _firstFrameSeen = true;
        emit firstFrameShown();
        QTimer::singleShot(0, this, [this] { QCoro::connect(_initialize(), this, [] {}); });
    });
}

std::chrono::milliseconds SplashScreen::holdTime()
{
    return holdOverride().value_or(std::chrono::seconds(2));
}

void SplashScreen::setHoldTimeForTests(std::optional<std::chrono::milliseconds> hold)
{
    holdOverride() = hold;
}

void SplashScreen::setTimerForTests(std::shared_ptr<SplashTimer> timer)
{
    timerOverride() = std::move(timer);
}

QCoro::Task<> SplashScreen::_sleep(std::chrono::milliseconds duration)
{
    QPointer<SplashScreen> self(this);
    const int ticket = ++_waitTicket;
    _timer->singleShot(duration, this, [this, ticket] { emit waitOver(ticket); });
    while (self && !_closing) {
        if (co_await TicketWait(this) == ticket) {
            break;
        }
    }
}

void SplashScreen::_build()
{
    // Below the drawn column: the failure, the status line (each made when it
    // first has something to say) and a close button after a failure.
    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    column->addSpacing(48);
}

QLabel* SplashScreen::_line(const QString& name, const TextStyle& style, QRgb colour, int index)
{
    auto* line = new QLabel;
    line->setObjectName(name);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignCenter);
    Theme::setText(line, style, colour);
    static_cast<QVBoxLayout*>(layout())->insertWidget(index, line);
    return line;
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
        _showFailure(AppTexts::get("splash_local_data_failed") + QLatin1Char('\n') + errorText(error) +
                     QStringLiteral("\n\n") + AppTexts::get("splash_local_data_hint"));
        co_return;
    }
    // A server that takes the connection but never answers must not keep the splash up.
    const std::chrono::milliseconds budget =
        std::max(std::chrono::milliseconds(0), _remaining() - std::min(holdTime(), kMaxShown));
    const std::optional<bool> answer = co_await _checkSession(budget);
    if (!self || _closing) {
        co_return;
    }
    bool loggedIn = false;
    if (answer) {
        loggedIn = *answer;
    } else {
        // As when the check fails for want of a network: a stored session starts offline.
        loggedIn = AuthService::instance().getToken().has_value();
        logLine(QStringLiteral("[SplashScreen] Session check did not answer in time; starting offline"));
        _setStatus(AppTexts::get("splash_offline"));
    }
    logLine(QStringLiteral("[SplashScreen] User logged in: ") +
            (loggedIn ? QStringLiteral("true") : QStringLiteral("false")));
    co_await _sleep(std::min(holdTime(), _remaining()));
    if (!self || _closing || !isVisible()) {
        co_return;
    }
    if (loggedIn) {
        _navigator.showShell();
    } else {
        _navigator.showSignIn();
    }
}

std::chrono::milliseconds SplashScreen::_remaining() const
{
    return std::max(std::chrono::milliseconds(0), kMaxShown - _timer->elapsed());
}

QCoro::Task<std::optional<bool>> SplashScreen::_checkSession(std::chrono::milliseconds timeout)
{
    QPointer<SplashScreen> self(this);
    _sessionTicket = ++_waitTicket;
    QCoro::connect(AuthService::instance().isLoggedIn(), this, [this](bool loggedIn) {
        _sessionAnswer = loggedIn;
        emit sessionChecked(loggedIn);
        emit waitOver(_sessionTicket);
    });
    // Say what the splash waits for once the wait is no longer a moment.
    _timer->singleShot(kPatience, this, [this] {
        if (!_sessionAnswer) {
            _setStatus(AppTexts::get("splash_connecting"));
        }
    });
    if (!_sessionAnswer) {
        const int ticket = _sessionTicket;
        _timer->singleShot(timeout, this, [this, ticket] { emit waitOver(ticket); });
        while (self && !_sessionAnswer && !_closing) {
            if (co_await TicketWait(this) == ticket) {
                break;
            }
        }
    }
    if (!self || _closing) {
        co_return std::nullopt;
    }
    if (_sessionAnswer) {
        _setStatus(QString());
    }
    co_return _sessionAnswer;
}

QString SplashScreen::statusText() const
{
    return _status && _status->isVisible() ? _status->text() : QString();
}

void SplashScreen::_setStatus(const QString& text)
{
    if (!_status) {
        if (text.isEmpty()) {
            return;
        }
        // After the failure when there is one, before the spacing at the bottom.
        _status = _line(QStringLiteral("splashStatus"), Font::kBodySmall, Colour::kTextSecondary, _failure ? 2 : 1);
    }
    _status->setText(text);
    _status->setVisible(!text.isEmpty());
}

void SplashScreen::_showFailure(const QString& message)
{
    if (!_failure) {
        _failure = _line(QStringLiteral("splashFailure"), Font::kBody, Colour::kErrorText, 1);
    }
    _failure->setText(message);
    _failure->show();
    _setStatus(QString());
    auto* close = new QPushButton(AppTranslations::get(QStringLiteral("close")));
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
    background.setColorAt(0, Theme::colour(Colour::kSplashTop));
    background.setColorAt(0.5, Theme::colour(Colour::kSplashMiddle));
    background.setColorAt(1, Theme::colour(Colour::kBackground));
    painter.fillRect(rect(), background);

    // Until the fade reaches an opacity that shows (the raster engine blends in
    // 256 steps, so less than half of one leaves every pixel as it was) the
    // column is invisible: nothing of it is drawn, and the first frame needs
    // no font.
    if (_fade < kFirstVisibleFade) {
        return;
    }
    // The faces of the name, once it shows; the start-up registers them with the rest after the first frame.
    Fonts::registerEmbedded(Fonts::Faces::Splash);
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
        painter.fillPath(glow, Theme::colour(Colour::kLogoGlow));
    }
    if (_logoPixmap.isNull()) {
        _logoPixmap = Brand::logo(kLogoSize);
    }
    painter.drawPixmap(logoBox.toRect(), _logoPixmap);

    painter.setFont(Theme::font(Font::kDisplay));
    painter.setPen(Theme::colour(Colour::kTextStrong));
    const QRectF nameBox(-200, logoBox.bottom() + 16, 400, 44);
    painter.drawText(nameBox, Qt::AlignCenter, QStringLiteral("Quintara"));

    const QFont pro = Theme::font(Font::kSplashPro);
    const qreal proWidth = QFontMetricsF(pro).horizontalAdvance(QStringLiteral("Pro"));
    QPainterPath proText;
    proText.addText(-proWidth / 2, nameBox.bottom() + 26, pro, QStringLiteral("Pro"));
    QLinearGradient proGradient(-proWidth / 2, 0, proWidth / 2, 0);
    proGradient.setColorAt(0, Theme::colour(Colour::kSecondary));
    proGradient.setColorAt(1, Theme::colour(Colour::kPink));
    painter.fillPath(proText, proGradient);

    // A small violet activity indicator.
    const qreal angle = static_cast<qreal>(QTime::currentTime().msecsSinceStartOfDay() % 1000) * 0.36;
    const QRectF spinner(-14, nameBox.bottom() + 56, 28, 28);
    painter.setPen(QPen(Theme::colour(Colour::kSecondary), 3, Qt::SolidLine, Qt::RoundCap));
    if (!_failure || !_failure->isVisible()) {
        painter.drawArc(spinner, static_cast<int>(-angle * 16), 270 * 16);
    }
    painter.restore();
}
