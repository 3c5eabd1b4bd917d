#pragma once

#include "theme/app_theme.h"

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace Theme {
// The theme in use: dark (the default) or light. Changing it changes what every
// token reads from then on; AppTheme::apply gives the application its style.
bool isLight();
void setLight(bool light);
} // namespace Theme

// A colour of the interface with its value in each theme; it reads as the value
// of the theme in use, so a screen built after a change of theme draws in it.
class Token {
public:
    constexpr Token(QRgb dark, QRgb light)
        : _dark(dark)
        , _light(light)
    {
    }
    operator QRgb() const { return Theme::isLight() ? _light : _dark; }
    constexpr QRgb dark() const { return _dark; }
    constexpr QRgb light() const { return _light; }

private:
    QRgb _dark;
    QRgb _light;
};

// The named values every screen and control draws with. No colour, radius or
// text size is written anywhere else: a screen picks a token, the theme holds
// its value. Colours are ARGB; an alpha below FF is drawn over whatever lies
// beneath (cards, hovers, scrims).
namespace Colour {

// Surfaces, from the page background up.
inline constexpr Token kBackground{AppTheme::kBackground, 0xFFF4F6FB}; // every page
inline constexpr Token kChrome{0xFF0F1524, 0xFFFFFFFF};                // sidebar, top bar
inline constexpr Token kStatusBar{0xFF0D1322, 0xFFEAEEF6};
inline constexpr Token kDrawer{0xFF111A2C, 0xFFFFFFFF};
inline constexpr Token kSurface{AppTheme::kSurface, 0xFFFFFFFF}; // dialogs, menus, tooltips
inline constexpr Token kSurfaceHigh{0xFF1A2744, 0xFFF1F4FA};     // menus over a surface, bottom of the sign-in gradient
inline constexpr Token kSignInTop{0xFF0A1628, 0xFFE6ECF8};       // top of the sign-in gradient
inline constexpr Token kSplashTop{0xFF0A0E27, 0xFFE8EBFA};       // splash gradient: top left, middle
inline constexpr Token kSplashMiddle{0xFF121A3D, 0xFFF4F5FD};
inline constexpr Token kCardFill{0x0CFFFFFF, 0xFFFFFFFF}; // Card::Look::Plain
inline constexpr Token kCardBorder{0x18FFFFFF, 0x240F172A};
inline constexpr Token kGlassTop{0x16FFFFFF, 0xFFFFFFFF}; // Card::Look::Glass, top to bottom
inline constexpr Token kGlassBottom{0x08FFFFFF, 0xFFF3F5FB};
inline constexpr Token kGlassBorder{0x1EFFFFFF, 0x2E0F172A};
inline constexpr Token kChip{0x10FFFFFF, 0x0F0F172A}; // small rounded labels on a card
inline constexpr Token kFieldFill{0x0DFFFFFF, 0xFFFFFFFF};
inline constexpr Token kFieldBorder{0x66FFFFFF, 0x8C0F172A}; // 3:1 against what is around a field
inline constexpr Token kHairline{0x0FFFFFFF, 0x1A0F172A};    // edges of the chrome
inline constexpr Token kDivider{0x21FFFFFF, 0x260F172A};     // separator lines
inline constexpr Token kHover{0x0EFFFFFF, 0x0F0F172A};       // under the pointer
inline constexpr Token kPressed{0x1AFFFFFF, 0x1C0F172A};
inline constexpr Token kOutlineHover{0x8CFFFFFF, 0x990F172A};
inline constexpr Token kScrim{0x99000000, 0x73000000}; // dims the window under a dialog or the drawer
inline constexpr Token kDisabledFill{0xFF2A3350, 0xFFDCE1EC};
// The settings and account pages: a diagonal gradient, top left to bottom right,
// under translucent panels (Card::Look::Panel).
inline constexpr Token kPageGradientStart{0xFF0A1628, 0xFFEDF1FA};
inline constexpr Token kPageGradientMiddle{0xFF0F1E36, 0xFFF6F8FD};
inline constexpr Token kPageGradientEnd{0xFF0A1222, 0xFFE9EEF8};
inline constexpr Token kPanelFill{0xB31A2744, 0xEBFFFFFF};
inline constexpr Token kPanelBorder{0x403D5A80, 0x4D3D5A80};
inline constexpr Token kSwitchTrack{0xFF64708F, 0xFF7C869E}; // a switch that is off: 3:1 against its card
inline constexpr Token kSwitchKnob{0xFFF5F7FF, 0xFFFFFFFF};
inline constexpr Token kSnackBar{0xFF323A55, 0xFF323A55}; // short messages at the bottom of the window

// Text.
inline constexpr Token kText{AppTheme::kOnSurface, 0xFF1A2238}; // body text
inline constexpr Token kTextStrong{0xFFFFFFFF, 0xFF0B1020};     // titles, selected items
inline constexpr Token kTextSoft{0xFFC9D1E8, 0xFF354060};       // menu labels, secondary body text
inline constexpr Token kTextSecondary{AppTheme::kSecondaryText, 0xFF556080};
// Labels on the balls and stars and on other fills that keep their colour in both themes.
inline constexpr Token kTextOnStar{0xFFFFFFFF, 0xFFFFFFFF};
inline constexpr Token kTextOnPrimary{0xFFFFFFFF, 0xFFFFFFFF}; // on kPrimaryFill, the gradient, kSuccessFill
inline constexpr Token kTextOnAccent{0xFF000000, 0xFFFFFFFF};  // on kAmber and kWarning
inline constexpr Token kTextViolet{0xFFA78BFA, 0xFF6D28D9};    // countdown digits, highlighted figures
inline constexpr Token kTextLavender{0xFFC4B5FD, 0xFF5B21B6};  // text on violet tints (pills)
inline constexpr Token kErrorText{0xFFFF8A80, 0xFFB3261E};     // error messages on dark surfaces

// Brand.
inline constexpr Token kPrimary{AppTheme::kPrimary, 0xFF4F46E5};     // indigo: highlights, links, icons
inline constexpr Token kSecondary{AppTheme::kSecondary, 0xFF7C3AED}; // violet: decoration, "Pro" gradient start
inline constexpr Token kPink{0xFFEC4899, 0xFFDB2777};                // "Pro" gradient end
// Fills under white text: the brand indigo deepened just enough for legible labels.
inline constexpr Token kPrimaryFill{0xFF5558E9, 0xFF5558E9};
inline constexpr Token kPrimaryFillHover{0xFF5E61EF, 0xFF4B4ED9};
inline constexpr Token kPrimaryFillPressed{0xFF4B4ED9, 0xFF4043C8};
// The indigo-to-violet gradient of the selected menu item and the hero buttons.
inline constexpr Token kGradientStart = kPrimaryFill;
inline constexpr Token kGradientEnd{0xFF7C3AED, 0xFF7C3AED};
inline constexpr Token kGradientEndHover{0xFF8247F0, 0xFF6D28D9};
inline constexpr Token kGlow{0x168B5CF6, 0x168B5CF6};          // soft violet glow under the selection
inline constexpr Token kSelectionTint{0x466366F1, 0x2E6366F1}; // the drawer's selected item
inline constexpr Token kPillTint{0x2E8B5CF6, 0x1F8B5CF6};      // violet pill labels, with a kPillBorder edge
inline constexpr Token kPillBorder{0x738B5CF6, 0x738B5CF6};

// States and accents.
inline constexpr Token kGold{0xFFFFD700, 0xFF8A5A00};  // connected server, balls, trophies
inline constexpr Token kAmber{0xFFFFC107, 0xFF9A4508}; // sign-in accent
inline constexpr Token kAmberHover{0xFFFFCA28, 0xFF7C3A06};
inline constexpr Token kAmberMuted{0x96FFC107, 0x969A4508};  // disabled amber fills and outlines
inline constexpr Token kAmberTint{0x14FFC107, 0x149A4508};   // hover under amber outlines
inline constexpr Token kSuccess{0xFF4CAF50, 0xFF1B5E20};     // icons, outlines, confirmations
inline constexpr Token kSuccessFill{0xFF2E7D32, 0xFF2E7D32}; // filled buttons with white text
inline constexpr Token kSuccessFillHover{0xFF256D2A, 0xFF256D2A};
inline constexpr Token kSuccessMuted{0x644CAF50, 0x641B5E20};
inline constexpr Token kSuccessTint{0x144CAF50, 0x141B5E20};
inline constexpr Token kSuccessBadge{0x284CAF50, 0x281B5E20}; // pale green circle behind a green icon
inline constexpr Token kSave{0xFF22C55E, 0xFF15803D};         // the account page's save action
inline constexpr Token kWarning{0xFFFF9800, 0xFFA3360A};      // orange: block window, mandatory update
inline constexpr Token kWarningHover{0xFFFFA726, 0xFF8A2D08};
inline constexpr Token kWarningFill{0xFFB45309, 0xFFB45309}; // orange under white text (short messages)
inline constexpr Token kError{AppTheme::kError, 0xFFB3261E};
inline constexpr Token kDanger{0xFFF44336, 0xFFC62828};     // error icons and box borders
inline constexpr Token kDangerFill{0xFFC62828, 0xFFC62828}; // filled buttons with white text: sign out, delete
inline constexpr Token kDangerFillHover{0xFFB71C1C, 0xFFB71C1C};
inline constexpr Token kFocusRing{0xFFE0E7FF, 0xFF4338CA};
inline constexpr Token kTextShadow{0x80000000, 0x40000000};
inline constexpr Token kShadow{0x0A000000, 0x0A000000};   // one layer of a soft shadow
inline constexpr Token kLogoGlow{0x05FFD700, 0x05FFD700}; // one layer of the splash logo's glow

// The key history: results badges by numbers matched (4 or more, 2 or 3,
// fewer) and the icons of a key's source.
inline constexpr Token kMatchHigh{0xFF22C55E, 0xFF15803D};
inline constexpr Token kMatchMiddle{0xFFF59E0B, 0xFFB45309};
inline constexpr Token kMatchLow = kTextSecondary;
inline constexpr Token kCloudKey{0xFF22D3EE, 0xFF0E7490}; // cyan
inline constexpr Token kLocalKey = kSuccess;
inline constexpr int kBadgeFillAlpha = 0x26; // a badge's fill: its colour at this alpha, edged with it
// The guided tour: each page's colour (dots, example accents) and the fills of
// its next button, light end first; the text on the violet and purple fills is
// white, on the teal and orange ones ink.
inline constexpr Token kTourViolet = kSecondary;
inline constexpr Token kTourPurple{0xFF9C27B0, 0xFF7B1FA2};
inline constexpr Token kTourTeal{0xFF009688, 0xFF00796B};
inline constexpr Token kTourOrange = kWarning;
inline constexpr Token kTourVioletFill{0xFF7C3AED, 0xFF7C3AED};
inline constexpr Token kTourVioletFillEnd{0xFF6D28D9, 0xFF6D28D9};
inline constexpr Token kTourPurpleFill{0xFFAB47BC, 0xFF8E24AA};
inline constexpr Token kTourTealFill{0xFF26A69A, 0xFF00796B};
inline constexpr Token kTourOrangeFill{0xFFFFA726, 0xFFC2410C};
inline constexpr Token kInfoBlueDeep{0xFF2196F3, 0xFF1565C0}; // cold marks, one of the example engines
inline constexpr Token kYellow{0xFFFFEB3B, 0xFF8A6D00};

// The key's balls and stars.
inline constexpr Token kBallTop{0xFFFFE066, 0xFFFFE066};
inline constexpr Token kBall{0xFFFFD700, 0xFFFFD700};
inline constexpr Token kBallBottom{0xFFE6A100, 0xFFE6A100};
inline constexpr Token kBallDeep{0xFFB8860B,
                                 0xFFB8860B}; // small balls: gold to dark gold; small stars: kStar to kStarBottom
inline constexpr Token kBallText{0xFF1A1A2E, 0xFF1A1A2E};
inline constexpr Token kStarTop{0xFFFF7EB3, 0xFFFF7EB3};
inline constexpr Token kStar = kPink;                       // star shadows and outlines
inline constexpr Token kStarMiddle{0xFFDB2777, 0xFFDB2777}; // middle of the star fill, under the white label
inline constexpr Token kStarBottom{0xFFBE185D, 0xFFBE185D};
inline constexpr Token kBallGlowBright{0xFFFFB732, 0xFFFFB732}; // side arcs of the key card
inline constexpr Token kCaptionGrey{0xFFBDBDBD, 0xFF4A5470};    // exclusivity bar caption
inline constexpr Token kTrackGrey{0xFF424242, 0xFFD5DAE6};      // exclusivity bar track

// Generating and keeping keys.
inline constexpr Token kInfoBlue{0xFF64B5F6, 0xFF1565C0}; // one hit in the latest draw, cold marks
inline constexpr Token kTextHalf{0x8CFFFFFF,
                                 0xA60F172A};         // no hit in the latest draw (white at 55 %, legible on its tint)
inline constexpr Token kCyan{0xFF22D3EE, 0xFF0E7490}; // information boxes
inline constexpr Token kRateHigh{0xFF22C55E, 0xFF116A33};       // hit rates from 75 %, confidences from 70 %
inline constexpr Token kRedAccent{0xFFFF5252, 0xFFC62828};      // confidences under 50 %
inline constexpr Token kExplainStarTop{0xFF3D5A80, 0xFF3D5A80}; // the explanation row's stars, top to bottom
inline constexpr Token kExplainStarBottom{0xFF1D3557, 0xFF1D3557};
inline constexpr Token kExplainStarRing{0xFF7FA7D9, 0xFF3D5A80}; // their sheet's border
// Analysis pages: temperature marks, metric tiers, charts.
inline constexpr Token kHot = kWarning;                      // orange: came out lately
inline constexpr Token kNormalMark{0x8AFFFFFF, 0x9E0F172A};  // white at 54 %
inline constexpr Token kCold{0xFF64B5F6, 0xFF1565C0};        // blue: out for a long while
inline constexpr Token kColdLight{0xFF90CAF9, 0xFF1976D2};   // "cold" badge, lighter than "very cold"
inline constexpr Token kStarBallTop{0xFF5C7583, 0xFF5C7583}; // blue-grey star balls
inline constexpr Token kStarBallBottom{0xFF3B4F5A, 0xFF3B4F5A};
inline constexpr Token kHitGreen{0xFF22C55E, 0xFF15803D};        // hit-rate pills, matched balls
inline constexpr Token kHitGreenDeep{0xFF15803D, 0xFF15803D};    // fill of matched balls, under white labels
inline constexpr Token kViolet{0xFF8B5CF6, 0xFF7C3AED};          // middle hit-rate tier, consistency
inline constexpr Token kTextVioletLight{0xFFB39DFA, 0xFF6D28D9}; // violet figures on dark cards
inline constexpr Token kCyanDeep{0xFF06B6D4, 0xFF0E7490};        // "AI vs random", comparison notes
inline constexpr Token kLightGreen{0xFF8BC34A, 0xFF558B2F};      // grade B
inline constexpr Token kChartBar{0xFF6E72F3, 0xFF4F46E5};        // observed figures
inline constexpr Token kChartBarMuted{0x806E72F3, 0x804F46E5};
inline constexpr Token kChartExpected = kGold; // what fair draws give
inline constexpr Token kChartGrid{0x1FFFFFFF, 0x1F0F172A};
inline constexpr Token kChartHighlight{0xFFE0E7FF, 0xFF312E81}; // the bar or row the keyboard is on
// Lines of several series on one chart, in order.
inline constexpr Token kSeries1{0xFF6E72F3, 0xFF4F46E5};
inline constexpr Token kSeries2{0xFF22C55E, 0xFF15803D};
inline constexpr Token kSeries3{0xFFEC4899, 0xFFBE185D};
inline constexpr Token kSeries4{0xFF06B6D4, 0xFF0E7490};
inline constexpr Token kSeries5{0xFFBDBDBD, 0xFF616161};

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
