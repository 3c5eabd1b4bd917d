#include "theme/app_theme.h"

#include "theme/fonts.h"
#include "theme/tokens.h"

#include <QApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStyleFactory>

namespace {

// The style sheet with "@name" standing for colour tokens.
const char* const kStyleSheet = R"(
QWidget { color: @text; font-family: "@family"; }
QMainWindow, QDialog { background: @background; }
QToolTip { background: @surface; color: @text; border: 1px solid @primary; border-radius: 6px; padding: 4px 8px; }
QScrollArea, QScrollArea > QWidget#qt_scrollarea_viewport, QScrollArea > QWidget#qt_scrollarea_viewport > QWidget {
    background: transparent; border: none;
}
QScrollBar:vertical { background: transparent; width: 10px; }
QScrollBar:horizontal { background: transparent; height: 10px; }
QScrollBar::handle { background: @disabledFill; border-radius: 5px; min-height: 24px; min-width: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }
QMenu { background: @surfaceHigh; color: @text; border: 1px solid @fieldBorder; border-radius: 8px; padding: 4px; }
QMenu::item { padding: 6px 16px; border-radius: 6px; }
QMenu::item:selected { background: @primaryFill; color: @onPrimary; }

/* Buttons. Every kind keeps a 2px border, transparent or drawn, that becomes the focus ring. */
QPushButton, QToolButton {
    background: @primaryFill; color: @onPrimary; font-size: 15px; font-weight: 600;
    border: 2px solid transparent; border-radius: 12px; padding: 8px 18px; outline: none;
}
QPushButton:hover, QToolButton:hover { background: @primaryFillHover; }
QPushButton:pressed, QToolButton:pressed { background: @primaryFillPressed; }
QPushButton:disabled, QToolButton:disabled { background: @disabledFill; color: @textSecondary; }
QPushButton[kind="gradient"] {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 @gradientStart, stop:1 @gradientEnd);
    border-radius: 24px; padding: 11px 28px; font-size: 16px; font-weight: 700;
    min-height: 22px; /* a pill: the height must reach twice the radius, or the corners turn square */
}
QPushButton[kind="gradient"]:hover {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 @primaryFillHover, stop:1 @gradientEndHover);
}
QPushButton[kind="gradient"]:disabled {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 @primaryFillPressed, stop:1 @gradientEnd);
    color: @onPrimary;
}
QPushButton[kind="accent"] { background: @amber; color: @onAccent; font-weight: 700; }
QPushButton[kind="accent"]:hover { background: @amberHover; }
QPushButton[kind="accent"]:disabled { background: @amberMuted; color: @onAccent; }
QPushButton[kind="warning"] { background: @warning; color: @onAccent; font-weight: 700; }
QPushButton[kind="warning"]:hover { background: @warningHover; }
QPushButton[kind="success"] { background: @successFill; color: @onPrimary; font-weight: 700; }
QPushButton[kind="danger"] { background: @dangerFill; color: @onPrimary; font-weight: 700; }
QPushButton[kind="danger"]:hover { background: @dangerFillHover; }
QPushButton[kind="success"]:hover { background: @successFillHover; }
QPushButton[kind="danger"] { background: @dangerFill; color: @onPrimary; font-weight: 700; }
QPushButton[kind="danger"]:hover { background: @dangerFillHover; }
QPushButton[kind="danger"]:disabled, QPushButton[kind="warning"]:disabled { background: @disabledFill; color: @textSecondary; }
QPushButton[kind="accentOutline"], QPushButton[kind="successOutline"], QPushButton[kind="outline"] {
    background: transparent; border-width: 1px; padding: 9px 19px;
}
QPushButton[kind="accentOutline"] { color: @amber; border-color: @amber; }
QPushButton[kind="accentOutline"]:hover { background: @amberTint; }
QPushButton[kind="accentOutline"]:disabled { color: @amberMuted; border-color: @amberMuted; }
QPushButton[kind="successOutline"] { color: @success; border-color: @success; }
QPushButton[kind="successOutline"]:hover { background: @successTint; }
QPushButton[kind="successOutline"]:disabled { color: @successMuted; border-color: @successMuted; }
QPushButton[kind="outline"] { color: @textSoft; border-color: @fieldBorder; }
QPushButton[kind="outline"]:hover { border-color: @outlineHover; color: @textStrong; }
QPushButton[kind="outline"]:disabled { color: @textSecondary; border-color: @divider; }
QPushButton[kind="ghost"], QToolButton[kind="ghost"] { background: transparent; color: @textSoft; }
QPushButton[kind="ghost"]:hover, QToolButton[kind="ghost"]:hover { background: @hover; color: @textStrong; }
QPushButton[kind="icon"], QToolButton[kind="icon"] { background: transparent; padding: 4px; border-radius: 10px; }
QPushButton[kind="icon"]:hover, QToolButton[kind="icon"]:hover { background: @hover; }
QPushButton[kind="icon"]:pressed, QToolButton[kind="icon"]:pressed { background: @pressed; }
QPushButton[kind="chip"] {
    background: @chip; color: @textSoft; font-size: 13px; font-weight: 600; border-radius: 13px; padding: 5px 14px;
}
QPushButton[kind="chip"]:hover { background: @pressed; color: @textStrong; }
QPushButton[kind="chip"]:checked { background: @primaryFill; color: @onPrimary; }

/* Fields. */
QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QSpinBox, QDoubleSpinBox, QDateEdit, QTimeEdit {
    background: @fieldFill; color: @text; font-size: 15px;
    border: 1px solid @fieldBorder; border-radius: 12px; padding: 9px 13px;
    selection-background-color: @primaryFill; selection-color: @onPrimary;
    lineedit-password-character: 8226;
}
QLineEdit:disabled, QTextEdit:disabled, QPlainTextEdit:disabled, QComboBox:disabled { color: @textSecondary; }
/* The menu opens below the field with every entry (up to ten) in sight, each with room. */
QComboBox { padding-right: 30px; combobox-popup: 0; }
QComboBox QAbstractItemView { padding: 4px 6px; }
QComboBox QAbstractItemView::item { min-height: 34px; }
QComboBox::drop-down { border: none; background: transparent; width: 30px; }
QComboBox::down-arrow { image: url(@arrow); width: 16px; height: 16px; }
QComboBox QAbstractItemView {
    background: @surfaceHigh; color: @text; border: 1px solid @fieldBorder; outline: none;
    selection-background-color: @primaryFill; selection-color: @onPrimary;
}

/* A required field left empty, until typed into. */
QLineEdit[missing="true"] { border: 1px solid @danger; }

/* Other focusable controls. */
QTabBar { background: transparent; border: 2px solid transparent; border-radius: 12px; outline: none; }
QTabBar::tab {
    background: transparent; color: @textSoft; border: none; border-radius: 9px;
    padding: 9px 12px; margin: 2px; font-size: 15px; font-weight: 600; outline: none;
}
QTabBar::tab:hover:!selected { color: @textStrong; }
QTabBar::tab:selected { background: @primaryFill; color: @onPrimary; }
QTabBar[kind="accent"]::tab:selected { background: @amber; color: @onAccent; }
QTabBar[kind="gradient"]::tab:selected {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 @gradientStart, stop:1 @gradientEnd);
    color: @onPrimary; font-weight: 700;
}
QCheckBox, QRadioButton {
    spacing: 8px; border: 2px solid transparent; border-radius: 8px; padding: 2px 4px; outline: none;
}
QAbstractItemView { border: 2px solid transparent; border-radius: 12px; outline: none; }

/* The focus ring, last so that it wins over every kind. */
QPushButton:focus, QToolButton:focus, QTabBar:focus, QCheckBox:focus, QRadioButton:focus,
QAbstractItemView:focus { border-color: @focusRing; }
QPushButton[kind="accentOutline"]:focus, QPushButton[kind="successOutline"]:focus, QPushButton[kind="outline"]:focus {
    border: 2px solid @focusRing; padding: 8px 18px;
}
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QComboBox:focus, QSpinBox:focus, QDoubleSpinBox:focus,
QDateEdit:focus, QTimeEdit:focus { border: 2px solid @focusRing; padding: 8px 12px; }
QComboBox:focus { padding-right: 29px; }
)";

QString styleSheet()
{
    const QHash<QString, QRgb> colours{
        {QStringLiteral("text"), Colour::kText},
        {QStringLiteral("textStrong"), Colour::kTextStrong},
        {QStringLiteral("textSoft"), Colour::kTextSoft},
        {QStringLiteral("textSecondary"), Colour::kTextSecondary},
        {QStringLiteral("onPrimary"), Colour::kTextOnPrimary},
        {QStringLiteral("onAccent"), Colour::kTextOnAccent},
        {QStringLiteral("background"), Colour::kBackground},
        {QStringLiteral("surface"), Colour::kSurface},
        {QStringLiteral("surfaceHigh"), Colour::kSurfaceHigh},
        {QStringLiteral("primary"), Colour::kPrimary},
        {QStringLiteral("primaryFill"), Colour::kPrimaryFill},
        {QStringLiteral("primaryFillHover"), Colour::kPrimaryFillHover},
        {QStringLiteral("primaryFillPressed"), Colour::kPrimaryFillPressed},
        {QStringLiteral("gradientStart"), Colour::kGradientStart},
        {QStringLiteral("gradientEnd"), Colour::kGradientEnd},
        {QStringLiteral("gradientEndHover"), Colour::kGradientEndHover},
        {QStringLiteral("disabledFill"), Colour::kDisabledFill},
        {QStringLiteral("amber"), Colour::kAmber},
        {QStringLiteral("amberHover"), Colour::kAmberHover},
        {QStringLiteral("amberMuted"), Colour::kAmberMuted},
        {QStringLiteral("amberTint"), Colour::kAmberTint},
        {QStringLiteral("warning"), Colour::kWarning},
        {QStringLiteral("warningHover"), Colour::kWarningHover},
        {QStringLiteral("success"), Colour::kSuccess},
        {QStringLiteral("successFill"), Colour::kSuccessFill},
        {QStringLiteral("successFillHover"), Colour::kSuccessFillHover},
        {QStringLiteral("successMuted"), Colour::kSuccessMuted},
        {QStringLiteral("successTint"), Colour::kSuccessTint},
        {QStringLiteral("dangerFill"), Colour::kDangerFill},
        {QStringLiteral("danger"), Colour::kDanger},
        {QStringLiteral("dangerFillHover"), Colour::kDangerFillHover},
        {QStringLiteral("fieldFill"), Colour::kFieldFill},
        {QStringLiteral("fieldBorder"), Colour::kFieldBorder},
        {QStringLiteral("outlineHover"), Colour::kOutlineHover},
        {QStringLiteral("hover"), Colour::kHover},
        {QStringLiteral("chip"), Colour::kChip},
        {QStringLiteral("divider"), Colour::kDivider},
        {QStringLiteral("pressed"), Colour::kPressed},
        {QStringLiteral("focusRing"), Colour::kFocusRing},
    };
    static const QRegularExpression name(QStringLiteral("@([A-Za-z]+)"));
    const QString sheet = QString::fromUtf8(kStyleSheet);
    QString out;
    qsizetype from = 0;
    for (const auto& match : name.globalMatch(sheet)) {
        out += QStringView(sheet).sliced(from, match.capturedStart() - from);
        const QString token = match.captured(1);
        if (token == u"family") {
            out += AppTheme::fontFamily();
        } else if (token == u"arrow") {
            out += Theme::isLight() ? QStringLiteral(":/assets/icons/expand_more_light.png")
                                    : QStringLiteral(":/assets/icons/expand_more.png");
        } else {
            Q_ASSERT_X(colours.contains(token), "styleSheet", "unknown colour token");
            out += Theme::css(colours.value(token));
        }
        from = match.capturedEnd();
    }
    out += QStringView(sheet).sliced(from);
    // Text sizes follow the system font, in points.
    static const QRegularExpression size(QStringLiteral("font-size: (\\d+)px"));
    QString sized;
    from = 0;
    for (const auto& match : size.globalMatch(out)) {
        sized += QStringView(out).sliced(from, match.capturedStart() - from);
        sized += QStringLiteral("font-size: %1pt").arg(Theme::points(match.captured(1).toInt()));
        from = match.capturedEnd();
    }
    sized += QStringView(out).sliced(from);
    return sized;
}

QPalette currentPalette()
{
    const bool light = ::Theme::isLight();
    QPalette p;
    const QColor background = QColor::fromRgba(Colour::kBackground);
    const QColor surface = QColor::fromRgba(Colour::kSurface);
    const QColor onSurface = QColor::fromRgba(Colour::kText);
    const QColor primary = QColor::fromRgba(Colour::kPrimary);
    const QColor secondaryText = QColor::fromRgba(Colour::kTextSecondary);

    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, onSurface);
    p.setColor(QPalette::Base, surface);
    p.setColor(QPalette::AlternateBase, light ? background.darker(104) : background.lighter(130));
    p.setColor(QPalette::Text, onSurface);
    p.setColor(QPalette::PlaceholderText, secondaryText);
    p.setColor(QPalette::Button, primary);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, primary);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, surface);
    p.setColor(QPalette::ToolTipText, onSurface);
    p.setColor(QPalette::Link, QColor::fromRgba(Colour::kSecondary));
    p.setColor(QPalette::BrightText, QColor::fromRgba(Colour::kError));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, secondaryText);
    }
    return p;
}

QFont applicationFont()
{
    QFont font(AppTheme::fontFamily());
    font.setPointSizeF(::Theme::points(Font::kBody.pixelSize));
    return font;
}

} // namespace

AppTheme::Theme AppTheme::darkTheme()
{
    const bool wasLight = ::Theme::isLight();
    ::Theme::setLight(false);
    Theme theme = currentTheme();
    ::Theme::setLight(wasLight);
    return theme;
}

AppTheme::Theme AppTheme::lightTheme()
{
    const bool wasLight = ::Theme::isLight();
    ::Theme::setLight(true);
    Theme theme = currentTheme();
    ::Theme::setLight(wasLight);
    return theme;
}

AppTheme::Theme AppTheme::currentTheme()
{
    Theme theme;
    theme.palette = currentPalette();
    theme.font = applicationFont();
    theme.styleSheet = styleSheet();
    return theme;
}

void AppTheme::apply(QApplication& app)
{
    applyForFirstFrame(app);
    applyAfterFirstFrame(app);
}

void AppTheme::applyForFirstFrame(QApplication& app)
{
    // The platform's font before ours replaces it: the user's chosen text size.
    static const qreal systemPoints = QApplication::font().pointSizeF();
    ::Theme::setSystemPointSize(systemPoints);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(currentPalette());
    app.setFont(applicationFont());
}

void AppTheme::applyAfterFirstFrame(QApplication& app)
{
    Fonts::registerEmbedded(Fonts::Faces::All);
    app.setStyleSheet(styleSheet());
}

void AppTheme::setLight(bool light)
{
    ::Theme::setLight(light);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        app->setPalette(currentPalette());
        app->setStyleSheet(styleSheet());
    }
}
