#include "screens/generate_screen.h"

#include "controls/accessibility.h"
#include "controls/block_window_dialog.h"
#include "controls/busy_indicator.h"
#include "controls/card.h"
#include "controls/click_guard.h"
#include "controls/generate_mode_card.h"
#include "controls/generated_key_card.h"
#include "controls/motor_selector_popup.h"
#include "controls/multiple_bet_form.h"
#include "controls/snack_bar.h"
#include "controls/xai_number_display.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "models/draw_calendar.h"
#include "models/multiple_bet.h"
#include "screens/support_dialogs.h"
#include "services/settings.h"
#include "theme/icons.h"
#include "theme/labels.h"
#include "theme/tokens.h"
#include "usecases/generate_keys.h"
#include "usecases/personal_keys.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kSpinnerSize = 18;

using Theme::translated;

using Theme::textLabel;

// Three tabs of equal width across the whole bar.
class EqualTabBar final : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    // Shares the bar's width, less 8 pixels, among the tabs: a bar of 608 with three tabs gives
    // (608 - 8) / 3 = 200 each. In a narrow bar a tab keeps at least half its natural width. The
    // count check avoids a division by zero.
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        if (count() > 0) {
            size.setWidth(std::max(size.width() / 2, (width() - 8) / count()));
        }
        return size;
    }
    // The minimum equals the preferred size, so QTabBar gets the same width from both queries.
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

} // namespace

// _build must come first: initState may call _showKeys, which replaces a section that _build has
// placed in the page column.
GenerateScreen::GenerateScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("generateScreen"));
    setAutoFillBackground(true);
    _build();
    initState();
}

// The timer is a child object and is deleted only by the QObject base, after this class's own
// members are gone. Stopping it here leaves no active tick in between.
GenerateScreen::~GenerateScreen()
{
    _spinnerTimer->stop();
}

void GenerateScreen::initState()
{
    GenerateKeys::identifyUser();
    _restoreGeneratedKeys();
}

std::int64_t GenerateScreen::_combinations() const
{
    return MultipleBet::combinations(_numbersCount, _starsCount);
}

double GenerateScreen::_estimatedPrice() const
{
    return MultipleBet::estimatedPrice(_numbersCount, _starsCount);
}

void GenerateScreen::_restoreGeneratedKeys()
{
    const QList<GeneratedKey> keys = GenerateKeys::recall(DateTime::now());
    if (!keys.isEmpty()) {
        _engineUsed = Settings::read(Settings::kPreferredEngine);
        _showKeys(keys);
    }
}

bool GenerateScreen::_isInBlockWindow()
{
    return DrawCalendar::isInBlockWindow(DateTime::now());
}

// At most one dialog is on screen: while _blockDialog still points to one, a further attempt only
// brings it to the front.
void GenerateScreen::_showBlockWindowDialog()
{
    if (_blockDialog) {
        _blockDialog->raise();
        return;
    }
    _blockDialog = new BlockWindowDialog(this);
    _blockDialog->open();
}

QCoro::Task<std::optional<QString>> GenerateScreen::_showMotorSelectorIfNeeded()
{
    if (Settings::read(Settings::kSeenEngineSelector)) {
        co_return Settings::read(Settings::kPreferredEngine);
    }
    QPointer self(this);
    const std::optional<QString> chosen = co_await MotorSelectorPopup::choose(this, &GenerateKeys::engineOffer);
    if (!self || !chosen) {
        co_return std::nullopt;
    }
    Settings::write(Settings::kPreferredEngine, *chosen);
    Settings::write(Settings::kSeenEngineSelector, true);
    co_return chosen;
}

QCoro::Task<> GenerateScreen::_generateSimpleKey()
{
    if (_generating) {
        co_return;
    }
    if (_isInBlockWindow()) {
        _showBlockWindowDialog();
        co_return;
    }
    QPointer self(this);
    const std::optional<QString> engine = co_await _showMotorSelectorIfNeeded();
    if (!self || !engine || _generating) {
        co_return;
    }
    const int run = ++_run;
    _runMode = Simple;
    _engineUsed = *engine;
    _asked = 1;
    _done = 0;
    _arrived.clear();
    _setNotice({}, std::nullopt);
    _setGenerating(true);
    // Kept even when the page is gone: no key the engines made is lost.
    const GenerateKeys::Generated generated = co_await GenerateKeys::simple(*engine);
    const std::optional<GeneratedKey>& key = generated.key;
    if (!self || run != _run) {
        co_return;
    }
    _setGenerating(false);
    if (!key) {
        // The earlier keys would pass for new ones: they leave the screen (they stay in the cache).
        _showKeys({});
        _setNotice(AppTexts::get("generate_failed"), Simple);
        co_return;
    }
    _showKeys({*key});
    _presentNewKeys();
    GenerateKeys::remember({*key});
    if (generated.notKept()) {
        SnackBar::show(this, AppTexts::get("generate_not_kept"), SnackBar::Kind::Warning);
    }
}

QCoro::Task<> GenerateScreen::_generateMultipleKey()
{
    if (_generating) {
        co_return;
    }
    if (_isInBlockWindow()) {
        _showBlockWindowDialog();
        co_return;
    }
    QPointer self(this);
    const std::optional<QString> engine = co_await _showMotorSelectorIfNeeded();
    if (!self || !engine || _generating) {
        co_return;
    }
    const int run = ++_run;
    _runMode = Multiple;
    const int numbers = _numbersCount;
    const int stars = _starsCount;
    _engineUsed = *engine;
    _asked = _keyCount;
    _done = 0;
    _arrived.clear();
    _setNotice({}, std::nullopt);
    _setGenerating(true);
    bool allKept = true;
    for (int i = 0; i < _asked; ++i) {
        // Kept even when the page is gone or the run cancelled: no key the engines made is lost.
        const GenerateKeys::Generated generated = co_await GenerateKeys::multiple(numbers, stars, *engine);
        allKept = !generated.notKept() && allKept;
        if (!self || run != _run) {
            co_return;
        }
        if (generated.key) {
            _arrived.append(*generated.key);
        }
        ++_done;
        _refreshGenerateButtons();
    }
    _finishGeneration();
    if (!allKept) {
        SnackBar::show(this, AppTexts::get("generate_not_kept"), SnackBar::Kind::Warning);
    }
}

// Only a batch can be cancelled; for a single key the call does nothing. The pending request is
// not aborted: its coroutine finds a changed run number when it resumes.
void GenerateScreen::cancelGeneration()
{
    if (_generating && _runMode == Multiple) {
        _finishGeneration();
    }
}

void GenerateScreen::_finishGeneration()
{
    ++_run;
    const bool cancelled = _done < _asked;
    _setGenerating(false);
    _showKeys(_arrived);
    _presentNewKeys();
    GenerateKeys::remember(_arrived);
    const int got = static_cast<int>(_arrived.size());
    const AppTexts::Value counts[] = {{"got", QString::number(got)}, {"asked", QString::number(_asked)}};
    if (cancelled) {
        _setNotice(AppTexts::get("generate_cancelled", {counts[0], counts[1]}), Multiple);
    } else if (got == 0) {
        _setNotice(AppTexts::get("generate_failed_all", {counts[1]}), Multiple);
    } else if (got < _asked) {
        _setNotice(AppTexts::get("generate_partial", {counts[0], counts[1]}), Multiple);
    }
}

void GenerateScreen::_saveFavorite(const GeneratedKey& key)
{
    switch (PersonalKeys::save(key).outcome) {
    case PersonalKeys::SaveResult::Outcome::AlreadySaved:
        SnackBar::show(this, translated("my_keys_already_saved"), SnackBar::Kind::Warning);
        return;
    case PersonalKeys::SaveResult::Outcome::NotSaved:
        SnackBar::show(this, AppTexts::get("generate_save_failed"), SnackBar::Kind::Warning);
        return;
    case PersonalKeys::SaveResult::Outcome::Saved:
        SnackBar::show(this, translated("my_keys_saved"), SnackBar::Kind::Success);
        return;
    }
}

// May be called from code or by the tab bar. Called with 1 while tab 0 is current, it only moves
// the tab; currentChanged then calls it again with 1, and that second pass does the work. The bar
// and _mode thus stay in step.
void GenerateScreen::selectMode(int mode)
{
    if (_tabs->currentIndex() != mode) {
        _tabs->setCurrentIndex(mode);
        return;
    }
    if (_mode == mode) {
        return;
    }
    _mode = mode;
    // Notice and keys belong to the mode being left. They go from the screen only; the cached
    // batch is not touched.
    _setNotice({}, std::nullopt);
    _showKeys({});
    _rebuildModeContent();
}

void GenerateScreen::_build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("generateScroll"));
    // The page scrolls with the focus (and PageUp/PageDown); the area itself is no Tab stop.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("generatePage"));
    _pageColumn = new QVBoxLayout(page);
    _pageColumn->setSpacing(Space::kL);
    _title = textLabel(translated("gen_title"), Font::kTitleLarge, Colour::kTextStrong, QStringLiteral("genTitle"));
    _pageColumn->addWidget(_title);
    _pageColumn->addWidget(textLabel(AppTexts::get("generate_subtitle_engines"), Font::kBody, Colour::kTextSecondary,
                                     QStringLiteral("genSubtitle")));
    _pageColumn->addWidget(_buildModeTabs());
    // The progress row and the notice exist before the buttons that refresh them.
    QWidget* notice = _buildNotice();
    _modeContent = _buildModeContent();
    _pageColumn->addWidget(_modeContent);
    _pageColumn->addWidget(notice);
    _keysSection = _buildGeneratedKeysDisplay();
    _pageColumn->addWidget(_keysSection);
    _pageColumn->addStretch(1);
    scroll->setWidget(page);

    _spinnerTimer = new QTimer(this);
    _spinnerTimer->setInterval(80);
    connect(_spinnerTimer, &QTimer::timeout, this, [this] {
        ++_spinnerStep;
        _refreshGenerateButtons();
    });
    _applyWidth();
}

QWidget* GenerateScreen::_buildModeTabs()
{
    _tabs = new EqualTabBar;
    _tabs->setObjectName(QStringLiteral("genModeTabs"));
    _tabs->setAccessibleName(AppTexts::get("a11y_sections"));
    _tabs->setExpanding(true);
    _tabs->setDrawBase(false);
    Theme::setKind(_tabs, "gradient");
    _tabs->addTab(translated("gen_simple"));
    _tabs->addTab(translated("gen_multipla"));
    _tabs->addTab(translated("gen_enterprise"));
    connect(_tabs, &QTabBar::currentChanged, this, [this](int index) { selectMode(index); });
    return _tabs;
}

QWidget* GenerateScreen::_buildModeContent()
{
    _generateButtons.clear();
    switch (_mode) {
    case Multiple:
        return _buildMultiplaMode();
    case Enterprise:
        return GenerateModeCard::enterpriseTeaser([this] { SupportDialogs::showContactDialog(this); });
    default:
        return _buildSimpleMode();
    }
}

void GenerateScreen::_rebuildModeContent()
{
    QWidget* content = _buildModeContent();
    delete _pageColumn->replaceWidget(_modeContent, content);
    delete _modeContent;
    _modeContent = content;
    _refreshGenerateButtons();
}

QWidget* GenerateScreen::_buildSimpleMode()
{
    auto* card = new GenerateModeCard(QStringLiteral("casino"), translated("gen_simple_title"),
                                      AppTexts::get("generate_simple_desc_engine"));
    card->body()->addWidget(_buildGenerateButton(QStringLiteral("genSimpleButton"), QStringLiteral("auto_awesome")), 0,
                            Qt::AlignHCenter);
    return card;
}

QWidget* GenerateScreen::_buildMultiplaMode()
{
    auto* card = new GenerateModeCard(QStringLiteral("grid_view"), translated("gen_multipla_title"),
                                      translated("gen_multipla_desc"));
    auto* form = new MultipleBetForm(_keyCount, _numbersCount, _starsCount);
    _starsCount = form->stars();
    connect(form, &MultipleBetForm::changed, this, [this, form] {
        _keyCount = form->keys();
        _numbersCount = form->numbers();
        _starsCount = form->stars();
        _refreshGenerateButtons();
    });
    card->body()->addWidget(form);
    card->body()->addWidget(_buildGenerateButton(QStringLiteral("genMultipleButton"), QStringLiteral("grid_view")), 0,
                            Qt::AlignHCenter);
    return card;
}

QPushButton* GenerateScreen::_buildGenerateButton(const QString& name, const QString& icon)
{
    auto* button = new QPushButton;
    button->setObjectName(name);
    button->setProperty("genIcon", icon);
    button->setIconSize(QSize(kSpinnerSize, kSpinnerSize));
    button->setCursor(Qt::PointingHandCursor);
    Theme::setKind(button, "gradient");
    ClickGuard::singleClicks(button);
    connect(button, &QPushButton::clicked, this, [this, name] {
        if (name == QLatin1String("genSimpleButton")) {
            _generateSimpleKey();
        } else {
            _generateMultipleKey();
        }
    });
    _generateButtons.append(button);
    _refreshGenerateButtons();
    return button;
}

QWidget* GenerateScreen::_buildNotice()
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kM);

    _progressRow = new QWidget;
    _progressRow->setObjectName(QStringLiteral("genProgressRow"));
    auto* progress = new QHBoxLayout(_progressRow);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->setSpacing(Space::kM);
    progress->addStretch(1);
    progress->addWidget(new BusyIndicator(18, Colour::kTextViolet));
    _progressText = textLabel(QString(), Font::kBodyStrong, Colour::kTextSoft, QStringLiteral("genProgress"));
    _progressText->setWordWrap(false);
    progress->addWidget(_progressText);
    auto* cancel = new QPushButton(translated("cancel"));
    cancel->setObjectName(QStringLiteral("genCancel"));
    Theme::setKind(cancel, "outline");
    connect(cancel, &QPushButton::clicked, this, &GenerateScreen::cancelGeneration);
    progress->addWidget(cancel);
    progress->addStretch(1);
    _progressRow->hide();
    column->addWidget(_progressRow);

    auto* notice = new Card(Card::Look::Tinted);
    notice->setObjectName(QStringLiteral("genNotice"));
    notice->setTint(Colour::kWarning);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kM);
    row->addWidget(Icons::label(QStringLiteral("error_outline"), Colour::kWarning, 22), 0, Qt::AlignTop);
    _noticeText = textLabel(QString(), Font::kBody, Colour::kText, QStringLiteral("genNoticeText"));
    row->addWidget(_noticeText, 1);
    _retry = new QPushButton(AppTexts::get("generate_retry"));
    _retry->setObjectName(QStringLiteral("genRetry"));
    Theme::setKind(_retry, "outline");
    ClickGuard::singleClicks(_retry);
    connect(_retry, &QPushButton::clicked, this, [this] {
        const std::optional<int> mode = _retryMode;
        if (mode == Simple) {
            _generateSimpleKey();
        } else if (mode == Multiple) {
            _generateMultipleKey();
        }
    });
    row->addWidget(_retry, 0, Qt::AlignVCenter);
    notice->body()->addLayout(row);
    notice->hide();
    _notice = notice;
    column->addWidget(notice);
    return box;
}

// An empty text hides the whole card, and without a mode the retry button is hidden. Both
// generators clear the notice this way when a run begins.
void GenerateScreen::_setNotice(const QString& text, std::optional<int> retryMode)
{
    _retryMode = retryMode;
    _noticeText->setText(text);
    _retry->setVisible(retryMode.has_value());
    _notice->setVisible(!text.isEmpty());
}

// Builds the section from _shownKeys. With no keys it still returns a widget, only hidden, so that
// _showKeys has something to replace the next time.
QWidget* GenerateScreen::_buildGeneratedKeysDisplay()
{
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("genKeysSection"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, Space::kS, 0, 0);
    column->setSpacing(Space::kM);
    if (_shownKeys.isEmpty()) {
        section->hide();
        return section;
    }
    auto* head = new QHBoxLayout;
    head->setSpacing(Space::kS);
    head->addWidget(Icons::label(QStringLiteral("check_circle"), Colour::kSuccess, 22));
    head->addWidget(
        textLabel(translated("generated_keys"), Font::kSubtitle, Colour::kTextStrong, QStringLiteral("genKeysTitle")),
        1);
    column->addLayout(head);
    for (const GeneratedKey& key : _shownKeys) {
        column->addWidget(_buildKeyCard(key));
    }
    return section;
}

QWidget* GenerateScreen::_buildKeyCard(const GeneratedKey& key)
{
    auto* card = new GeneratedKeyCard(key, _engineUsed, &GenerateKeys::explain);
    connect(card, &GeneratedKeyCard::saveRequested, this, [this](const GeneratedKey& saved) { _saveFavorite(saved); });
    return card;
}

void GenerateScreen::_showKeys(const QList<GeneratedKey>& keys)
{
    _shownKeys = keys;
    QWidget* section = _buildGeneratedKeysDisplay();
    delete _pageColumn->replaceWidget(_keysSection, section);
    delete _keysSection;
    _keysSection = section;
}

void GenerateScreen::_presentNewKeys()
{
    if (_shownKeys.isEmpty()) {
        return;
    }
    // The Generate button was disabled under the focus: the focus goes to the
    // first ball of the new key, and a screen reader reads the keys out.
    QStringList phrases;
    for (const GeneratedKey& key : std::as_const(_shownKeys)) {
        phrases.append(Accessibility::keyPhrase(key.numbers(), key.stars()));
    }
    Accessibility::announce(_keysSection, phrases.join(QStringLiteral(". ")));
    if (auto* ball = _keysSection->findChild<ExplainBall*>()) {
        ball->setFocus(Qt::OtherFocusReason);
    }
}

// The closing refresh switches the buttons immediately instead of waiting for the first timer
// tick.
void GenerateScreen::_setGenerating(bool generating)
{
    _generating = generating;
    if (generating) {
        _spinnerStep = 0;
        _spinnerTimer->start();
    } else {
        _spinnerTimer->stop();
    }
    _refreshGenerateButtons();
}

// Derives the look of buttons and progress row from the current state, so it can be called at any
// point once the progress row exists: on each tick, after each answer and after a stepper change.
void GenerateScreen::_refreshGenerateButtons()
{
    for (QPushButton* button : _generateButtons) {
        // Both a running batch and a single key disable the buttons; the generators check
        // _generating as well, since the retry button does not pass through here.
        button->setEnabled(!_generating);
        if (_generating) {
            button->setIcon(
                QIcon(BusyIndicator::frame(_spinnerStep, kSpinnerSize, Colour::kTextOnPrimary, devicePixelRatioF())));
            button->setText(QString());
            continue;
        }
        button->setIcon(
            Icons::icon(button->property("genIcon").toString(), Theme::colour(Colour::kTextOnPrimary), kSpinnerSize));
        QString text = translated("gen_button");
        if (button->objectName() == QLatin1String("genMultipleButton")) {
            // With a key count of 3 the caption ends in " - 3 x " followed by the shape text.
            text += QStringLiteral(" - %1 x %2").arg(_keyCount).arg(MultipleBet::shapeText(_numbersCount, _starsCount));
        }
        button->setText(text);
    }
    // A run of one key shows only the spinner. As the cancel button sits in this row, it too
    // appears only for two keys or more.
    const bool showProgress = _generating && _asked > 1;
    _progressRow->setVisible(showProgress);
    if (showProgress) {
        _progressText->setText(
            AppTexts::get("generate_progress", {{"done", QString::number(_done)}, {"total", QString::number(_asked)}}));
    }
}

void GenerateScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _applyWidth();
}

// Does its work only when the width crosses kWideWidth, so ordinary resizing does not restyle the
// title or reset the margins each time.
void GenerateScreen::_applyWidth()
{
    const bool wide = width() >= kWideWidth;
    if (_wide == wide) {
        return;
    }
    _wide = wide;
    Theme::setText(_title, wide ? Font::kTitleLarge : Font::kTitle, Colour::kTextStrong);
    _pageColumn->setContentsMargins(wide ? Space::kXXL + 4 : Space::kL, wide ? Space::kXXL : Space::kL,
                                    wide ? Space::kXXL + 4 : Space::kL, wide ? Space::kXXL : Space::kL);
}
