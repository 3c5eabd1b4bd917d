#include "controls/onboarding_dialog.h"

#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "i18n/translations.h"
#include "theme/icons.h"
#include "theme/tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kIconSize = 48;
constexpr int kCircle = 88;
constexpr int kDotHeight = 8;
constexpr int kDotWide = 24;

} // namespace

const QList<OnboardingDialog::_OnboardingPage>& OnboardingDialog::pages()
{
    static const QList<_OnboardingPage> list{
        {QStringLiteral("bar_chart"), Colour::kGold, QStringLiteral("tour_onboard_welcome_title"),
         QStringLiteral("onboard_desc_1")},
        {QStringLiteral("warning"), Colour::kWarning, QStringLiteral("tour_onboard_note_title"),
         QStringLiteral("tour_onboard_note")},
        {QStringLiteral("check_circle"), Colour::kSuccess, QStringLiteral("tour_onboard_ready_title"),
         QStringLiteral("tour_onboard_ready")},
    };
    return list;
}

QString OnboardingDialog::welcomeText(int draws)
{
    // Says what the program does, and no figure the kept history does not hold.
    return draws > 0 ? AppTexts::get("tour_welcome_desc_count", {{"count", LocalFormat::count(draws)}})
                     : AppTexts::get("tour_welcome_desc");
}

OnboardingDialog::OnboardingDialog(std::function<int()> keptDraws, std::function<void()> onComplete, QWidget* anchor)
    : DialogFrame(anchor)
    , _keptDraws(std::move(keptDraws))
    , _onComplete(std::move(onComplete))
{
    setObjectName(QStringLiteral("onboardingDialog"));
    setDismissible(false);
    setCardWidth(400);

    auto* dots = new QHBoxLayout;
    dots->setSpacing(Space::kXS + 2);
    dots->addStretch(1);
    for (qsizetype i = 0; i < pages().size(); ++i) {
        auto* dot = new QWidget;
        dot->setObjectName(QStringLiteral("onboardingDot"));
        dot->setAttribute(Qt::WA_StyledBackground);
        dot->setFixedHeight(kDotHeight);
        dots->addWidget(dot);
        _dots.append(dot);
    }
    dots->addStretch(1);
    body()->addLayout(dots);

    _icon = new QLabel;
    _icon->setObjectName(QStringLiteral("onboardingIcon"));
    _icon->setFixedSize(kCircle, kCircle);
    _icon->setAlignment(Qt::AlignCenter);
    body()->addSpacing(Space::kS);
    body()->addWidget(_icon, 0, Qt::AlignHCenter);

    _title = new QLabel;
    _title->setObjectName(QStringLiteral("onboardingTitle"));
    _title->setAlignment(Qt::AlignCenter);
    _title->setWordWrap(true);
    Theme::setText(_title, Font::kTitle, Colour::kTextStrong);
    body()->addWidget(_title);
    _description = new QLabel;
    _description->setObjectName(QStringLiteral("onboardingText"));
    _description->setAlignment(Qt::AlignCenter);
    _description->setWordWrap(true);
    Theme::setText(_description, Font::kBody, Colour::kTextSoft);
    body()->addWidget(_description);

    _button = new QPushButton;
    _button->setObjectName(QStringLiteral("onboardingNext"));
    Theme::setKind(_button, "accent");
    _button->setMinimumHeight(46);
    connect(_button, &QPushButton::clicked, this, &OnboardingDialog::_next);
    setDefaultButton(_button);
    addButtonRow()->addWidget(_button);
    _showPage();
}

void OnboardingDialog::_next()
{
    // With three pages, indexes 0 and 1 move on; at index 2 the test 2 + 1 < 3 fails and the
    // dialog finishes.
    if (_currentPage + 1 < pages().size()) {
        ++_currentPage;
        _showPage();
        return;
    }
    // Calling an empty std::function would throw, so the callback may be left out. It runs to its
    // end before the dialog is accepted.
    if (_onComplete) {
        _onComplete();
    }
    accept();
}

void OnboardingDialog::_showPage()
{
    const _OnboardingPage& page = pages().at(_currentPage);
    for (qsizetype i = 0; i < _dots.size(); ++i) {
        const bool current = i == _currentPage;
        _dots[i]->setFixedWidth(current ? kDotWide : kDotHeight);
        _dots[i]->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                                    .arg(Theme::css(current ? Colour::kGold : Colour::kDivider))
                                    .arg(kDotHeight / 2));
    }
    QColor tint = Theme::colour(page.colour);
    tint.setAlpha(40);
    _icon->setStyleSheet(
        QStringLiteral("background: %1; border-radius: %2px;").arg(tint.name(QColor::HexArgb)).arg(kCircle / 2));
    _icon->setPixmap(Icons::pixmap(page.icon, Theme::colour(page.colour), kIconSize));
    _title->setText(AppTexts::get(page.titleKey));
    _description->setText(_currentPage == 0 ? welcomeText(_keptDraws ? _keptDraws() : 0)
                                            : AppTexts::get(page.descriptionKey));
    const bool last = _currentPage + 1 == pages().size();
    _button->setText(AppTexts::get(last ? "tour_onboard_start" : "tour_onboard_next"));
    _button->setFocus();
}
