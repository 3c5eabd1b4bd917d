#include "screens/walkthrough_screen.h"

#include "controls/accessibility.h"
#include "controls/card.h"
#include "controls/dialog_frame.h"
#include "controls/focus.h"
#include "controls/page_background.h"
#include "controls/tour_examples.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "services/local_database.h"
#include "services/log_line.h"
#include "theme/icons.h"
#include "theme/labels.h"
#include "theme/tokens.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kSlideMs = 300;
constexpr int kDotHeight = 8;
// The current page's dot is stretched to 24 by 8. The others are 8 by 8 with a corner radius of 4,
// which makes them round.
constexpr int kDotWide = 24;
// Sideways distance between press and release that turns a page: 60 is enough, 59 leaves the page
// where it is.
constexpr int kSwipeDistance = 60;
constexpr int kContentWidth = 520;

// The prefix picks the text table, so one page can mix both: the first page takes its title from
// AppTranslations ("wt_step1_title") and its description from AppTexts ("tour_generation_desc"). A
// new key with the wrong prefix would be looked up in the wrong table.
QString text(const QString& key)
{
    return key.startsWith(QStringLiteral("tour_")) ? AppTexts::get(key) : AppTranslations::get(key);
}

QLabel* label(const QString& content, const TextStyle& style, QRgb colour, const char* name = "")
{
    return Theme::textLabel(content, style, colour, QLatin1String(name));
}

} // namespace

// The list is built on the first call and shared from then on. It holds text keys rather than
// texts, which _buildPage() looks up when a tour is made. Its size drives the dots, the position
// text and the last-page test, and its order must match the examples in _buildPages().
const QList<WalkthroughScreen::TourPage>& WalkthroughScreen::pages()
{
    // The first two pages say what the service does rather than what the design claimed it finds.
    static const QList<TourPage> list{
        {QStringLiteral("wt_step1_title"), QStringLiteral("tour_generation_desc"), Colour::kTourViolet,
         Colour::kTourVioletFill, Colour::kTourVioletFillEnd, Colour::kTextOnPrimary},
        {QStringLiteral("wt_step2_title"), QStringLiteral("tour_engines_desc"), Colour::kTourPurple,
         Colour::kTourPurpleFill, Colour::kTourPurple, Colour::kTextOnPrimary},
        {QStringLiteral("wt_step3_title"), QStringLiteral("wt_step3_desc"), Colour::kTourTeal, Colour::kTourTealFill,
         Colour::kTourTeal, Colour::kTextOnAccent},
        {QStringLiteral("wt_step4_title"), QStringLiteral("wt_step4_desc"), Colour::kTourOrange,
         Colour::kTourOrangeFill, Colour::kTourOrange, Colour::kTextOnAccent},
    };
    return list;
}

WalkthroughScreen::WalkthroughScreen(std::function<void()> onComplete, QWidget* parent)
    : QWidget(parent)
    , _onComplete(std::move(onComplete))
{
    setObjectName(QStringLiteral("walkthroughScreen"));
    setFocusPolicy(Qt::StrongFocus);
    // For screen readers the tour is a dialog over the window.
    setAccessibleName(AppTranslations::get(QStringLiteral("walkthrough_title")));
    Accessibility::setRole(this, QAccessible::Dialog);
    Accessibility::setModalOverlay(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Space::kXL, Space::kL, Space::kXL, Space::kXL);
    column->setSpacing(Space::kM);
    column->addWidget(_buildTopRow());
    column->addWidget(_buildPages(), 1);
    column->addWidget(_buildBottomRow());
    _refreshControls();
    // The arrows turn the pages wherever the focus is inside the tour (a
    // focused button would otherwise take them to move the focus).
    new QShortcut(
        QKeySequence(Qt::Key_Right), this, [this] { _nextPage(); }, Qt::WidgetWithChildrenShortcut);
    new QShortcut(
        QKeySequence(Qt::Key_Left), this, [this] { _previousPage(); }, Qt::WidgetWithChildrenShortcut);
}

WalkthroughScreen* WalkthroughScreen::openOver(QWidget* anchor, std::function<void()> onComplete)
{
    QWidget* window = anchor->window();
    auto* tour = new WalkthroughScreen(std::move(onComplete), window);
    tour->_anchor = anchor;
    tour->setAttribute(Qt::WA_DeleteOnClose);
    tour->setGeometry(window->rect());
    window->installEventFilter(tour);
    tour->raise();
    tour->show();
    tour->_next->setFocus(Qt::OtherFocusReason);
    return tour;
}

QWidget* WalkthroughScreen::_buildTopRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    _position = label(QString(), Font::kBodyStrong, Colour::kTextSoft, "tourPosition");
    layout->addWidget(_position);
    layout->addStretch(1);
    auto* skip = new QPushButton(AppTranslations::get(QStringLiteral("wt_skip")));
    skip->setObjectName(QStringLiteral("tourSkip"));
    Theme::setKind(skip, "ghost");
    connect(skip, &QPushButton::clicked, this, &WalkthroughScreen::_skipWalkthrough);
    layout->addWidget(skip);
    return row;
}

QWidget* WalkthroughScreen::_buildPages()
{
    _viewport = new QWidget;
    _viewport->setObjectName(QStringLiteral("tourViewport"));
    _strip = new QWidget(_viewport);
    // The real figures of the history kept here when there is one.
    QList<DrawRecord> draws;
    try {
        draws = LocalDatabase::instance().getHistoryDraws();
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[Walkthrough] Draw history unavailable: ") + errorText(error));
    }
    const QList<QWidget*> examples{TourExamples::keyGeneration(), TourExamples::engines(), TourExamples::history(),
                                   TourExamples::stats(draws)};
    for (int i = 0; i < pages().size(); ++i) {
        QWidget* page = _buildPage(i, examples.at(i));
        page->setParent(_strip);
        _pages.append(page);
    }
    return _viewport;
}

QWidget* WalkthroughScreen::_buildPage(int index, QWidget* example)
{
    const TourPage& page = pages().at(index);
    // Each page scrolls on its own, so content taller than a small window can still be reached.
    // The horizontal bar is off because sideways movement turns pages, and the scroll area takes
    // no focus, which leaves the focus to the buttons.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("tourPage"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* canvas = new QWidget;
    auto* centre = new QHBoxLayout(canvas);
    centre->setContentsMargins(Space::kS, Space::kXL, Space::kS, Space::kXL);
    auto* content = new QWidget;
    content->setMaximumWidth(kContentWidth);
    centre->addWidget(content);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kL);
    QLabel* title = label(text(page.titleKey), Font::kTitleLarge, Colour::kTextStrong, "tourTitle");
    title->setAlignment(Qt::AlignCenter);
    QLabel* description = label(text(page.descriptionKey), Font::kBody, Colour::kTextSoft, "tourDescription");
    description->setAlignment(Qt::AlignCenter);
    // Together with the stretch after the example this centres the content vertically; both shrink
    // to nothing once the content fills the page.
    column->addStretch(1);
    column->addWidget(title);
    column->addWidget(description);
    column->addSpacing(Space::kS);
    column->addWidget(example);
    column->addStretch(1);
    scroll->setWidget(canvas);
    // Mouse events that the widgets on a page leave unhandled travel up to the scroll area's
    // viewport, where eventFilter() watches for a swipe.
    scroll->viewport()->installEventFilter(this);
    return scroll;
}

QPushButton* WalkthroughScreen::_buildNextButton()
{
    auto* button = new QPushButton;
    button->setObjectName(QStringLiteral("tourNext"));
    button->setMinimumHeight(46);
    connect(button, &QPushButton::clicked, this, &WalkthroughScreen::_nextPage);
    return button;
}

QWidget* WalkthroughScreen::_buildBottomRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    _back = new QPushButton;
    _back->setObjectName(QStringLiteral("tourBack"));
    _back->setAccessibleName(AppTexts::get("tour_back"));
    Accessibility::setToolTip(_back, AppTexts::get("tour_back"));
    _back->setIcon(Icons::icon(QStringLiteral("arrow_back"), Theme::colour(Colour::kTextStrong), 24));
    _back->setIconSize(QSize(24, 24));
    _back->setFixedSize(46, 46);
    Theme::setKind(_back, "icon");
    connect(_back, &QPushButton::clicked, this, &WalkthroughScreen::_previousPage);
    _backSpace = new QWidget;
    _backSpace->setFixedSize(46, 46);
    layout->addWidget(_back);
    layout->addWidget(_backSpace);
    layout->addStretch(1);
    for (int i = 0; i < pages().size(); ++i) {
        auto* dot = new QWidget;
        dot->setObjectName(QStringLiteral("tourDot"));
        dot->setAttribute(Qt::WA_StyledBackground);
        dot->setFixedHeight(kDotHeight);
        layout->addWidget(dot);
        _dots.append(dot);
    }
    layout->addStretch(1);
    _next = _buildNextButton();
    layout->addWidget(_next);
    return row;
}

void WalkthroughScreen::_refreshControls()
{
    const TourPage& page = pages().at(_currentPage);
    const bool last = _currentPage + 1 == pages().size();
    _position->setText(QStringLiteral("%1/%2").arg(_currentPage + 1).arg(pages().size()));
    // Only the page on show is there for a screen reader; the others wait beside it.
    for (qsizetype i = 0; i < _pages.size(); ++i) {
        Accessibility::setOffscreen(_pages[i], i != _currentPage);
    }
    _back->setVisible(_currentPage > 0);
    _backSpace->setVisible(_currentPage == 0);
    for (qsizetype i = 0; i < _dots.size(); ++i) {
        const bool current = i == _currentPage;
        _dots[i]->setFixedWidth(current ? kDotWide : kDotHeight);
        _dots[i]->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                                    .arg(Theme::css(current ? page.colour : Colour::kDivider))
                                    .arg(kDotHeight / 2));
    }
    _next->setText(AppTranslations::get(last ? QStringLiteral("wt_start") : QStringLiteral("wt_next")));
    _next->setIcon(Icons::icon(last ? QStringLiteral("check") : QStringLiteral("arrow_forward"),
                               Theme::colour(page.buttonText), 20));
    _next->setLayoutDirection(last ? Qt::LeftToRight : Qt::RightToLeft);
    _next->setStyleSheet(
        QStringLiteral("QPushButton#tourNext { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 "
                       "%2); color: %3; border-radius: %4px; padding: 10px 24px; }"
                       "QPushButton#tourNext:focus { border: 2px solid %5; }")
            .arg(Theme::css(page.fillStart), Theme::css(page.fillEnd), Theme::css(page.buttonText))
            .arg(Radius::kHero)
            .arg(Theme::css(Colour::kFocusRing)));
}

void WalkthroughScreen::_goTo(int index, bool animate)
{
    // Callers may step past the ends: the swipe code asks for -1 on the first page and 4 on the
    // last, which become 0 and 3.
    index = std::clamp(index, 0, static_cast<int>(pages().size()) - 1);
    // Nothing has changed, so the strip is only laid out again; the controls stay as they are and
    // pageChanged is not sent.
    if (index == _currentPage && !animate) {
        _placeStrip();
        return;
    }
    _currentPage = index;
    _refreshControls();
    emit pageChanged(_currentPage);
    // An earlier slide may still be running, and two animations would pull the strip towards
    // different pages. Stopping leaves the strip wherever it has got to.
    if (_slide) {
        _slide->stop();
    }
    // The strip moves left by one viewport width per page: at 800 pixels, page index 2 puts it at
    // x = -1600.
    const QPoint target(-_currentPage * _viewport->width(), 0);
    if (!animate) {
        _strip->move(target);
        return;
    }
    _slide = new QPropertyAnimation(_strip, "pos", this);
    _slide->setDuration(kSlideMs);
    // Starting from the present position instead of the old page's place keeps a quick second
    // press from making the strip jump.
    _slide->setStartValue(_strip->pos());
    _slide->setEndValue(target);
    _slide->setEasingCurve(QEasingCurve::InOutCubic);
    // The animation deletes itself when it ends or is stopped, so nothing else may delete it.
    _slide->start(QAbstractAnimation::DeleteWhenStopped);
}

// Sets strip and pages from the viewport's present size. With a width of 800 and four pages the
// strip is 3200 wide, the pages start at 0, 800, 1600 and 2400, and page index 1 shows with the
// strip at -800.
void WalkthroughScreen::_placeStrip()
{
    const QSize page = _viewport->size();
    _strip->setGeometry(-_currentPage * page.width(), 0, page.width() * static_cast<int>(_pages.size()), page.height());
    for (int i = 0; i < _pages.size(); ++i) {
        _pages[i]->setGeometry(i * page.width(), 0, page.width(), page.height());
    }
}

void WalkthroughScreen::_nextPage()
{
    // Going forward from the last page finishes the tour, so the right arrow does there what the
    // "start" button does.
    if (_currentPage + 1 >= pages().size()) {
        _completeWalkthrough();
        return;
    }
    _goTo(_currentPage + 1, true);
}

void WalkthroughScreen::_previousPage()
{
    if (_currentPage > 0) {
        _goTo(_currentPage - 1, true);
    }
}

// Skipping counts as having seen the tour: it stores the same flag and leaves the same way as
// finishing.
void WalkthroughScreen::_skipWalkthrough()
{
    _completeWalkthrough();
}

void WalkthroughScreen::_completeWalkthrough()
{
    // A second click or Escape can arrive while the callback is still at work. The flag is set
    // before anything else and not cleared in this class's code here, so the callback runs at most
    // once per tour.
    if (_completing) {
        return;
    }
    _completing = true;
    // A failed write is logged and the user still gets out of the tour; the flag then stays
    // unstored.
    try {
        LocalDatabase::instance().setWalkthroughSeen();
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[Walkthrough] Seen flag not stored: ") + errorText(error));
    }
    if (_onComplete) {
        _onComplete();
    } else {
        close();
    }
}

void WalkthroughScreen::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // The focus goes back to the page the tour covered (the shell's page when
    // there is one), not nowhere.
    QWidget* page = _anchor;
    if (page) {
        for (QWidget* each : page->window()->findChildren<QWidget*>()) {
            if (each->property("pageId").isValid() && each->isVisible()) {
                page = each;
                break;
            }
        }
    }
    if (page && page->isVisible() && !Focus::moveToFirstField(page)) {
        page->setFocus(Qt::OtherFocusReason);
    }
}

void WalkthroughScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PageBackground::paint(painter, rect());
}

void WalkthroughScreen::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
        _nextPage();
        break;
    case Qt::Key_Left:
        _previousPage();
        break;
    // Escape has no shortcut of its own. A focused button does not use it, so the key travels up
    // from there to this handler.
    case Qt::Key_Escape:
        _skipWalkthrough();
        break;
    default:
        QWidget::keyPressEvent(event);
        // Returns before accept(), so a key the tour does not use stays ignored and passes on to
        // the parent.
        return;
    }
    event->accept();
}

void WalkthroughScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The running slide aims at a position worked out from the old width. It is stopped, and
    // _placeStrip() puts the current page straight into its final place.
    if (_slide) {
        _slide->stop();
    }
    _placeStrip();
}

bool WalkthroughScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on two kinds of object: the window, set by openOver(), for its resizes, and
    // the pages' viewports, set by _buildPage(), for the mouse.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    } else if (event->type() == QEvent::MouseButtonPress) {
        // Screen coordinates, because the page itself can move under the pointer while the strip
        // slides, which would distort local ones.
        _dragStart = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        _dragging = true;
    } else if (event->type() == QEvent::MouseButtonRelease && _dragging) {
        _dragging = false;
        const int dx = static_cast<QMouseEvent*>(event)->globalPosition().toPoint().x() - _dragStart.x();
        // Pressing at x = 500 and releasing at 430 gives -70 and shows the next page. This calls
        // _goTo() and not _nextPage(), so a swipe on the last page does not finish the tour.
        if (dx <= -kSwipeDistance) {
            _goTo(_currentPage + 1, true);
        } else if (dx >= kSwipeDistance) {
            _goTo(_currentPage - 1, true);
        }
    }
    // The filter only watches and consumes nothing, so the pages still get their mouse events.
    return QWidget::eventFilter(watched, event);
}

// Keeps Tab inside the tour. The base version could move the focus to widgets of the window
// underneath, so this one picks the target itself and returns true in each case, even when there
// is no button to go to.
bool WalkthroughScreen::focusNextPrevChild(bool next)
{
    QList<QWidget*> chain;
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->isVisible() && button->isEnabled()) {
            chain.append(button);
        }
    }
    // Orders the buttons by their place on the screen, top to bottom and then left to right,
    // instead of by the order in which they were created.
    std::sort(chain.begin(), chain.end(), [](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->mapToGlobal(QPoint());
        const QPoint pb = b->mapToGlobal(QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    if (chain.isEmpty()) {
        return true;
    }
    // Adding count - 1 steps back without going negative: of three buttons, Tab on index 2 goes to
    // (2 + 1) % 3 = 0 and Shift+Tab on index 0 to (0 + 2) % 3 = 2. If the focus is on none of
    // them, indexOf() gives -1 and the first button is taken in both directions.
    const qsizetype at = chain.indexOf(QApplication::focusWidget());
    const qsizetype count = chain.size();
    const qsizetype target = at < 0 ? 0 : (at + (next ? 1 : count - 1)) % count;
    chain.at(target)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QCoro::Task<bool> showWalkthroughPrompt(QWidget* anchor)
{
    auto* dialog = new DialogFrame(anchor);
    dialog->setObjectName(QStringLiteral("walkthroughPrompt"));
    dialog->setDismissible(false);
    dialog->setCardWidth(380);
    auto* icon = new QLabel;
    icon->setFixedSize(72, 72);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(Icons::pixmap(QStringLiteral("school"), Theme::colour(Colour::kTextOnPrimary), 36));
    icon->setStyleSheet(
        QStringLiteral("background: %1; border-radius: %2px;").arg(Theme::css(Colour::kTourVioletFill)).arg(72 / 2));
    dialog->body()->addWidget(icon, 0, Qt::AlignHCenter);
    QLabel* title = label(AppTranslations::get(QStringLiteral("walkthrough_title")), Font::kHeadline,
                          Colour::kTextStrong, "walkthroughPromptTitle");
    title->setAlignment(Qt::AlignCenter);
    QLabel* message = label(AppTranslations::get(QStringLiteral("wt_welcome_msg")), Font::kBody, Colour::kTextSoft);
    message->setAlignment(Qt::AlignCenter);
    dialog->body()->addWidget(title);
    dialog->body()->addWidget(message);
    auto* yes = new QPushButton(AppTranslations::get(QStringLiteral("wt_yes_show")));
    yes->setObjectName(QStringLiteral("walkthroughYes"));
    Theme::setKind(yes, "gradient");
    auto* no = new QPushButton(AppTranslations::get(QStringLiteral("wt_no_skip")));
    no->setObjectName(QStringLiteral("walkthroughNo"));
    Theme::setKind(no, "ghost");
    QObject::connect(yes, &QPushButton::clicked, dialog, &DialogFrame::accept);
    QObject::connect(no, &QPushButton::clicked, dialog, &DialogFrame::reject);
    dialog->setDefaultButton(yes);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(Space::kS);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    dialog->body()->addLayout(buttons);
    const int answer = co_await DialogFrame::ask(dialog);
    co_return answer == DialogFrame::Accepted;
}
