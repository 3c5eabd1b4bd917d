#pragma once

#include "theme/app_theme.h"

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// The named values every screen and control draws with. No colour, radius or
// text size is written anywhere else: a screen picks a token, the theme holds
// its value. Colours are ARGB; an alpha below FF is drawn over whatever lies
// beneath (cards, hovers, scrims).
namespace Colour {

// Surfaces, from the page background up.
inline constexpr QRgb kBackground = AppTheme::kBackground; // every page
inline constexpr QRgb kChrome = 0xFF0F1524;                // sidebar, top bar
inline constexpr QRgb kStatusBar = 0xFF0D1322;
inline constexpr QRgb kDrawer = 0xFF111A2C;
inline constexpr QRgb kSurface = AppTheme::kSurface; // dialogs, menus, tooltips
inline constexpr QRgb kSurfaceHigh = 0xFF1A2744;     // menus over a surface, bottom of the sign-in gradient
inline constexpr QRgb kSignInTop = 0xFF0A1628;       // top of the sign-in gradient
inline constexpr QRgb kSplashTop = 0xFF0A0E27;       // splash gradient: top left, middle
inline constexpr QRgb kSplashMiddle = 0xFF121A3D;
inline constexpr QRgb kCardFill = 0x0CFFFFFF; // Card::Look::Plain
inline constexpr QRgb kCardBorder = 0x18FFFFFF;
inline constexpr QRgb kGlassTop = 0x16FFFFFF; // Card::Look::Glass, top to bottom
inline constexpr QRgb kGlassBottom = 0x08FFFFFF;
inline constexpr QRgb kGlassBorder = 0x1EFFFFFF;
inline constexpr QRgb kChip = 0x10FFFFFF; // small rounded labels on a card
inline constexpr QRgb kFieldFill = 0x0DFFFFFF;
inline constexpr QRgb kFieldBorder = 0x66FFFFFF; // 3:1 against what is around a field
inline constexpr QRgb kHairline = 0x0FFFFFFF;    // edges of the chrome
inline constexpr QRgb kDivider = 0x21FFFFFF;     // separator lines
inline constexpr QRgb kHover = 0x0EFFFFFF;       // under the pointer
inline constexpr QRgb kPressed = 0x1AFFFFFF;
inline constexpr QRgb kOutlineHover = 0x8CFFFFFF;
inline constexpr QRgb kScrim = 0x99000000; // dims the window under a dialog or the drawer
inline constexpr QRgb kDisabledFill = 0xFF2A3350;
// The settings and account pages: a diagonal gradient, top left to bottom right,
// under translucent panels (Card::Look::Panel).
inline constexpr QRgb kPageGradientStart = 0xFF0A1628;
inline constexpr QRgb kPageGradientMiddle = 0xFF0F1E36;
inline constexpr QRgb kPageGradientEnd = 0xFF0A1222;
inline constexpr QRgb kPanelFill = 0xB31A2744;
inline constexpr QRgb kPanelBorder = 0x403D5A80;
inline constexpr QRgb kSwitchTrack = 0xFF64708F; // a switch that is off: 3:1 against its card
inline constexpr QRgb kSwitchKnob = 0xFFF5F7FF;
inline constexpr QRgb kSnackBar = 0xFF323A55; // short messages at the bottom of the window

// Text.
inline constexpr QRgb kText = AppTheme::kOnSurface; // body text
inline constexpr QRgb kTextStrong = 0xFFFFFFFF;     // titles, selected items
inline constexpr QRgb kTextSoft = 0xFFC9D1E8;       // menu labels, secondary body text
inline constexpr QRgb kTextSecondary = AppTheme::kSecondaryText;
inline constexpr QRgb kTextOnPrimary = 0xFFFFFFFF; // on kPrimaryFill, the gradient, kSuccessFill
inline constexpr QRgb kTextOnAccent = 0xFF000000;  // on kAmber and kWarning
inline constexpr QRgb kTextViolet = 0xFFA78BFA;    // countdown digits, highlighted figures
inline constexpr QRgb kTextLavender = 0xFFC4B5FD;  // text on violet tints (pills)
inline constexpr QRgb kErrorText = 0xFFFF8A80;     // error messages on dark surfaces

// Brand.
inline constexpr QRgb kPrimary = AppTheme::kPrimary;     // indigo: highlights, links, icons
inline constexpr QRgb kSecondary = AppTheme::kSecondary; // violet: decoration, "Pro" gradient start
inline constexpr QRgb kPink = 0xFFEC4899;                // "Pro" gradient end
// Fills under white text: the brand indigo deepened just enough for legible labels.
inline constexpr QRgb kPrimaryFill = 0xFF5558E9;
inline constexpr QRgb kPrimaryFillHover = 0xFF5E61EF;
inline constexpr QRgb kPrimaryFillPressed = 0xFF4B4ED9;
// The indigo-to-violet gradient of the selected menu item and the hero buttons.
inline constexpr QRgb kGradientStart = kPrimaryFill;
inline constexpr QRgb kGradientEnd = 0xFF7C3AED;
inline constexpr QRgb kGradientEndHover = 0xFF8247F0;
inline constexpr QRgb kGlow = 0x168B5CF6;          // soft violet glow under the selection
inline constexpr QRgb kSelectionTint = 0x466366F1; // the drawer's selected item
inline constexpr QRgb kPillTint = 0x2E8B5CF6;      // violet pill labels, with a kPillBorder edge
inline constexpr QRgb kPillBorder = 0x738B5CF6;

// States and accents.
inline constexpr QRgb kGold = 0xFFFFD700;  // connected server, balls, trophies
inline constexpr QRgb kAmber = 0xFFFFC107; // sign-in accent
inline constexpr QRgb kAmberHover = 0xFFFFCA28;
inline constexpr QRgb kAmberMuted = 0x96FFC107;  // disabled amber fills and outlines
inline constexpr QRgb kAmberTint = 0x14FFC107;   // hover under amber outlines
inline constexpr QRgb kSuccess = 0xFF4CAF50;     // icons, outlines, confirmations
inline constexpr QRgb kSuccessFill = 0xFF2E7D32; // filled buttons with white text
inline constexpr QRgb kSuccessFillHover = 0xFF256D2A;
inline constexpr QRgb kSuccessMuted = 0x644CAF50;
inline constexpr QRgb kSuccessTint = 0x144CAF50;
inline constexpr QRgb kSuccessBadge = 0x284CAF50; // pale green circle behind a green icon
inline constexpr QRgb kSave = 0xFF22C55E;         // the account page's save action
inline constexpr QRgb kWarning = 0xFFFF9800;      // orange: block window, mandatory update
inline constexpr QRgb kWarningHover = 0xFFFFA726;
inline constexpr QRgb kWarningFill = 0xFFB45309; // orange under white text (short messages)
inline constexpr QRgb kError = AppTheme::kError;
inline constexpr QRgb kDanger = 0xFFF44336;     // error icons and box borders
inline constexpr QRgb kDangerFill = 0xFFC62828; // filled buttons with white text: sign out, delete
inline constexpr QRgb kDangerFillHover = 0xFFB71C1C;
inline constexpr QRgb kFocusRing = 0xFFE0E7FF;
inline constexpr QRgb kTextShadow = 0x80000000;
inline constexpr QRgb kShadow = 0x0A000000;   // one layer of a soft shadow
inline constexpr QRgb kLogoGlow = 0x05FFD700; // one layer of the splash logo's glow

// The key history: results badges by numbers matched (4 or more, 2 or 3,
// fewer) and the icons of a key's source.
inline constexpr QRgb kMatchHigh = 0xFF22C55E;
inline constexpr QRgb kMatchMiddle = 0xFFF59E0B;
inline constexpr QRgb kMatchLow = kTextSecondary;
inline constexpr QRgb kCloudKey = 0xFF22D3EE; // cyan
inline constexpr QRgb kLocalKey = kSuccess;
inline constexpr int kBadgeFillAlpha = 0x26; // a badge's fill: its colour at this alpha, edged with it
// The guided tour: each page's colour (dots, example accents) and the fills of
// its next button, light end first; the text on the violet and purple fills is
// white, on the teal and orange ones ink.
inline constexpr QRgb kTourViolet = kSecondary;
inline constexpr QRgb kTourPurple = 0xFF9C27B0;
inline constexpr QRgb kTourTeal = 0xFF009688;
inline constexpr QRgb kTourOrange = kWarning;
inline constexpr QRgb kTourVioletFill = 0xFF7C3AED;
inline constexpr QRgb kTourVioletFillEnd = 0xFF6D28D9;
inline constexpr QRgb kTourPurpleFill = 0xFFAB47BC;
inline constexpr QRgb kTourTealFill = 0xFF26A69A;
inline constexpr QRgb kTourOrangeFill = 0xFFFFA726;
inline constexpr QRgb kInfoBlueDeep = 0xFF2196F3; // cold marks, one of the example engines
inline constexpr QRgb kYellow = 0xFFFFEB3B;

// The key's balls and stars.
inline constexpr QRgb kBallTop = 0xFFFFE066;
inline constexpr QRgb kBall = kGold;
inline constexpr QRgb kBallBottom = 0xFFE6A100;
inline constexpr QRgb kBallDeep = 0xFFB8860B; // small balls: gold to dark gold; small stars: kStar to kStarBottom
inline constexpr QRgb kBallText = 0xFF1A1A2E;
inline constexpr QRgb kStarTop = 0xFFFF7EB3;
inline constexpr QRgb kStar = kPink;            // star shadows and outlines
inline constexpr QRgb kStarMiddle = 0xFFDB2777; // middle of the star fill, under the white label
inline constexpr QRgb kStarBottom = 0xFFBE185D;
inline constexpr QRgb kBallGlowBright = 0xFFFFB732; // side arcs of the key card
inline constexpr QRgb kCaptionGrey = 0xFFBDBDBD;    // exclusivity bar caption
inline constexpr QRgb kTrackGrey = 0xFF424242;      // exclusivity bar track

// Generating and keeping keys.
inline constexpr QRgb kInfoBlue = 0xFF64B5F6;       // one hit in the latest draw, cold marks
inline constexpr QRgb kTextHalf = 0x8CFFFFFF;       // no hit in the latest draw (white at 55 %, legible on its tint)
inline constexpr QRgb kCyan = 0xFF22D3EE;           // information boxes
inline constexpr QRgb kRateHigh = 0xFF22C55E;       // hit rates from 75 %, confidences from 70 %
inline constexpr QRgb kRedAccent = 0xFFFF5252;      // confidences under 50 %
inline constexpr QRgb kExplainStarTop = 0xFF3D5A80; // the explanation row's stars, top to bottom
inline constexpr QRgb kExplainStarBottom = 0xFF1D3557;
inline constexpr QRgb kExplainStarRing = 0xFF7FA7D9; // their sheet's border
// Analysis pages: temperature marks, metric tiers, charts.
inline constexpr QRgb kHot = kWarning;           // orange: came out lately
inline constexpr QRgb kNormalMark = 0x8AFFFFFF;  // white at 54 %
inline constexpr QRgb kCold = 0xFF64B5F6;        // blue: out for a long while
inline constexpr QRgb kColdLight = 0xFF90CAF9;   // "cold" badge, lighter than "very cold"
inline constexpr QRgb kStarBallTop = 0xFF5C7583; // blue-grey star balls, dark enough for white labels
inline constexpr QRgb kStarBallBottom = 0xFF3B4F5A;
inline constexpr QRgb kHitGreen = 0xFF22C55E;        // hit-rate pills, matched balls
inline constexpr QRgb kHitGreenDeep = 0xFF15803D;    // fill of matched balls, under white labels
inline constexpr QRgb kViolet = 0xFF8B5CF6;          // middle hit-rate tier, consistency
inline constexpr QRgb kTextVioletLight = 0xFFB39DFA; // violet figures on dark cards
inline constexpr QRgb kCyanDeep = 0xFF06B6D4;        // "AI vs random", comparison notes
inline constexpr QRgb kLightGreen = 0xFF8BC34A;      // grade B
inline constexpr QRgb kChartBar = 0xFF6E72F3;        // observed figures
inline constexpr QRgb kChartBarMuted = 0x806E72F3;
inline constexpr QRgb kChartExpected = kGold; // what fair draws give
inline constexpr QRgb kChartGrid = 0x1FFFFFFF;
inline constexpr QRgb kChartHighlight = 0xFFE0E7FF; // the bar or row the keyboard is on
// Lines of several series on one chart, in order.
inline constexpr QRgb kSeries1 = 0xFF6E72F3;
inline constexpr QRgb kSeries2 = 0xFF22C55E;
inline constexpr QRgb kSeries3 = 0xFFEC4899;
inline constexpr QRgb kSeries4 = 0xFF06B6D4;
inline constexpr QRgb kSeries5 = 0xFFBDBDBD;

} // namespace Colour

namespace Radius {
inline constexpr int kSmall = 8;
inline constexpr int kChip = 10;
inline constexpr int kControl = 12; // buttons, fields, menus, info boxes
inline constexpr int kLarge = 16;
inline constexpr int kCard = 20; // cards and dialogs
inline constexpr int kHero = 24; // the key card, pill buttons
} // namespace Radius

namespace Space {
inline constexpr int kXXS = 2;
inline constexpr int kXS = 4;
inline constexpr int kS = 8;
inline constexpr int kM = 12;
inline constexpr int kL = 16;
inline constexpr int kXL = 20;
inline constexpr int kXXL = 24;
inline constexpr int kXXXL = 32;
} // namespace Space

// A text style: its design size and weight. The size is in logical pixels at the
// usual 9-point system font; on screen it is in points and follows the user's
// system font (Theme::points), never under 10 points.
struct TextStyle {
    int pixelSize;
    QFont::Weight weight;
};

namespace Font {
inline constexpr TextStyle kDisplay{32, QFont::ExtraBold}; // splash
inline constexpr TextStyle kSplashPro{20, QFont::Bold};    // "Pro" under the splash name
inline constexpr TextStyle kBrand{28, QFont::Bold};        // "Quintara Pro" on the sign-in page
inline constexpr TextStyle kTitleLarge{26, QFont::Bold};   // page titles, wide layout
inline constexpr TextStyle kTitle{22, QFont::Bold};        // page titles, narrow layout
inline constexpr TextStyle kTitleSmall{20, QFont::Bold};   // the about card's name
inline constexpr TextStyle kHeadline{18, QFont::Bold};     // dialog titles
inline constexpr TextStyle kSubtitle{15, QFont::Bold};     // card titles
inline constexpr TextStyle kButton{15, QFont::DemiBold};   // buttons, tabs
inline constexpr TextStyle kButtonLarge{16, QFont::Bold};  // the main button of a page
inline constexpr TextStyle kBody{14, QFont::Normal};       // body text
inline constexpr TextStyle kBodyStrong{14, QFont::DemiBold};
inline constexpr TextStyle kBodySmall{13, QFont::Normal};
inline constexpr TextStyle kBodySmallBold{13, QFont::Bold};
inline constexpr TextStyle kBodySmallStrong{13, QFont::DemiBold};
inline constexpr TextStyle kMenu{14, QFont::Medium};    // menu entries
inline constexpr TextStyle kCaption{12, QFont::Normal}; // field captions, secondary lines
inline constexpr TextStyle kLabel{11, QFont::DemiBold}; // chips, small badges
inline constexpr TextStyle kSmall{11, QFont::Normal};
inline constexpr TextStyle kSmallBold{11, QFont::Bold};
inline constexpr TextStyle kMicro{8, QFont::DemiBold};      // unit labels under figures
inline constexpr TextStyle kFigure{28, QFont::Black};       // countdown digits
inline constexpr TextStyle kSeparator{22, QFont::Normal};   // the colons between figures
inline constexpr TextStyle kMiniBall{13, QFont::ExtraBold}; // labels of the small balls
} // namespace Font

namespace Theme {

// The system font the design sizes are made for, and the smallest text shown.
inline constexpr qreal kReferencePoints = 9;
inline constexpr qreal kMinimumPoints = 10;
// The user's system font size in points (the platform's default font, read
// before the theme sets its own); kReferencePoints until it is set.
void setSystemPointSize(qreal points);
qreal systemPointSize();
// A design size in pixels as points for the user's system font.
qreal points(int designPixels);

QColor colour(QRgb rgba);
// A colour as a style-sheet value, alpha included ("#AARRGGBB").
QString css(QRgb rgba);
// "font-size: 10.5pt; font-weight: 600;" (a 14-pixel design size at the reference system font)
QString css(const TextStyle& style);
// "color: …; font-size: …; font-weight: …; background: transparent;": a label's whole look.
QString textCss(const TextStyle& style, QRgb colour);
// The application font at a text style.
QFont font(const TextStyle& style);
// The application font in pixels, for a label drawn inside a shape of fixed pixel
// size (a ball's number): it keeps to the shape, not to the system font.
QFont shapeFont(int pixelSize, QFont::Weight weight);

// Gives a label a text style and colour.
void setText(QLabel* label, const TextStyle& style, QRgb colour);

// Button and tab bar kinds of the theme's style sheet, set as the "kind" property:
// "primary" (the default), "gradient", "accent", "accentOutline", "success", "chip" (a checkable filter),
// "successOutline", "warning", "danger", "outline", "ghost", "icon"; tab bars: "accent", "gradient".
// "primary" (the default), "gradient", "accent", "accentOutline", "success",
// "successOutline", "warning", "danger", "outline", "ghost", "icon"; tab bars: "accent".
void setKind(QWidget* widget, const char* kind);

// `top` drawn over the opaque `base`.
QRgb over(QRgb top, QRgb base);

} // namespace Theme
