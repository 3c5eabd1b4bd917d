#include "screens/support_dialogs.h"

#include "controls/card.h"
#include "controls/dialog_frame.h"
#include "controls/support_forms.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "models/changelog.h"
#include "models/date_time.h"
#include "models/support_rules.h"
#include "platform/app_config.h"
#include "platform/browser.h"
#include "theme/icons.h"
#include "theme/labels.h"
#include "theme/tokens.h"
#include "usecases/support_message.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The tallest a dialog's list may grow, in pixels; beyond this the list scrolls.
constexpr int kListHeight = 460;

using Theme::translated;

// A scroll area as tall as its content, up to its maximum height.
class FittedScrollArea final : public QScrollArea {
public:
    // Hints the content's height plus the frame, held between the minimum and maximum set on the
    // widget. With the 160 and 460 set by scrollingList and no frame, content of 300 gives 300,
    // content of 90 gives 160 and content of 900 gives 460. The minimum must not exceed the
    // maximum, since std::clamp is undefined then.
    QSize sizeHint() const override
    {
        QSize hint = QScrollArea::sizeHint();
        if (const QWidget* content = widget()) {
            // Wrapped text gets taller as it gets narrower, so the height is asked for at the
            // width really on view; the content's own width stands in until the viewport has one.
            const int width = viewport()->width() > 0 ? viewport()->width() : content->width();
            const int height =
                content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
            hint.setHeight(std::clamp(height + 2 * frameWidth(), minimumHeight(), maximumHeight()));
        }
        return hint;
    }
};

// A scrolling column inside a dialog, as tall as its content and the window allow.
QVBoxLayout* scrollingList(DialogFrame* dialog, const char* name)
{
    auto* scroll = new FittedScrollArea;
    scroll->setObjectName(QLatin1String(name));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // With no sideways scrolling, rows have to fit the width, so long texts in them must wrap.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setMinimumHeight(160);
    scroll->setMaximumHeight(kListHeight);
    auto* content = new QWidget;
    // QScrollArea needs the content's layout in place before setWidget; rows may still be added to
    // it afterwards.
    auto* column = new QVBoxLayout(content);
    // The right margin keeps the rows clear of the vertical scroll bar.
    column->setContentsMargins(0, 0, Space::kS, 0);
    column->setSpacing(Space::kS);
    scroll->setWidget(content);
    dialog->body()->addWidget(scroll, 1);
    return column;
}

// One question; its answer shows under it while expanded.
class _FAQItem final : public QWidget {
public:
    _FAQItem(const QString& question, const QString& answer)
    {
        setObjectName(QStringLiteral("faqItem"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(Space::kXS);
        _question = new QPushButton(question);
        _question->setObjectName(QStringLiteral("faqQuestion"));
        Theme::setKind(_question, "ghost");
        // Push buttons in a QDialog are auto-default and can take the Enter key; a question should
        // open only when it is chosen.
        _question->setAutoDefault(false);
        // The reversed direction moves the arrow icon to the right of the question, while the
        // style sheet below keeps the text itself on the left.
        _question->setLayoutDirection(Qt::RightToLeft);
        _question->setStyleSheet(QStringLiteral("text-align: left; %1").arg(Theme::css(Font::kBodyStrong)));
        _answer = new QLabel(answer);
        _answer->setObjectName(QStringLiteral("faqAnswer"));
        _answer->setWordWrap(true);
        _answer->setContentsMargins(Space::kL, 0, Space::kL, Space::kS);
        Theme::setText(_answer, Font::kBody, Colour::kTextSoft);
        _answer->setVisible(false);
        column->addWidget(_question);
        column->addWidget(_answer);
        QObject::connect(_question, &QPushButton::clicked, this, [this] {
            setExpanded(!_expanded);
            // The list grows with the answer, and the dialog with the list.
            for (QWidget* above = parentWidget(); above; above = above->parentWidget()) {
                // The scroll area is updated too before the loop stops, because its size hint is
                // worked out from the content's height.
                above->updateGeometry();
                if (qobject_cast<QScrollArea*>(above)) {
                    break;
                }
            }
        });
        // Sets the first arrow icon as well, which is chosen nowhere but in setExpanded.
        setExpanded(false);
    }

    // Keeps the flag, the answer's visibility and the arrow in step, so change the state through
    // here. It doesn't refresh the sizes above the item; the click handler does that after calling
    // it.
    void setExpanded(bool expanded)
    {
        _expanded = expanded;
        _answer->setVisible(expanded);
        _question->setIcon(Icons::icon(expanded ? QStringLiteral("expand_less") : QStringLiteral("expand_more"),
                                       Theme::colour(Colour::kTextSoft), 22));
    }

private:
    QPushButton* _question = nullptr;
    QLabel* _answer = nullptr;
    bool _expanded = false;
};

class FaqDialog final : public DialogFrame {
public:
    explicit FaqDialog(QWidget* anchor)
        : DialogFrame(anchor)
    {
        setObjectName(QStringLiteral("faqDialog"));
        setCardWidth(520);
        addClosableTitle(this, translated("faq_title"), QStringLiteral("help_outline"), Colour::kSecondary);
        QVBoxLayout* list = scrollingList(this, "faqList");
        // The first answer says what the engines do; the second gives the block in the user's own time.
        const QList<QPair<QString, QString>> entries{
            {translated("faq_q1"), AppTexts::get("support_faq_how_answer")},
            {translated("faq_q3"),
             SupportRules::blockWindowAnswer(DateTime::now(), AppTranslations::currentLanguage())},
            {translated("faq_q4"), translated("faq_a4")},
        };
        for (const auto& [question, answer] : entries) {
            list->addWidget(new _FAQItem(question, answer));
        }
        list->addStretch(1);
    }
};

// Makes a small rounded label. The caller must put it in a layout, which gives it a parent.
QLabel* badge(const QString& text, QRgb fill, QRgb textColour, const char* name)
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px; padding: 2px 8px; color: %3; %4")
                             .arg(Theme::css(fill))
                             .arg(Radius::kSmall)
                             .arg(Theme::css(textColour), Theme::css(Font::kLabel)));
    return label;
}

Card* changelogCard(const ChangelogEntry& entry, bool latest)
{
    auto* card = new Card(latest ? Card::Look::Tinted : Card::Look::Plain);
    card->setObjectName(QStringLiteral("changelogEntry"));
    if (latest) {
        card->setTint(Colour::kSecondary);
    }
    card->setPadding(Space::kL, Space::kM);
    card->body()->setSpacing(Space::kXS + 2);
    auto* header = new QHBoxLayout;
    header->setSpacing(Space::kS);
    header->addWidget(badge(QStringLiteral("v") + entry.version, latest ? Colour::kTourVioletFill : Colour::kChip,
                            latest ? Colour::kTextOnPrimary : Colour::kTextSoft, "changelogVersion"));
    if (latest) {
        header->addWidget(
            badge(translated("changelog_latest"), Colour::kSuccessFill, Colour::kTextOnPrimary, "changelogLatest"));
    }
    header->addStretch(1);
    auto* date = new QLabel(entry.date);
    Theme::setText(date, Font::kCaption, Colour::kTextSecondary);
    header->addWidget(date);
    card->body()->addLayout(header);
    QStringList lines;
    for (const QString& key : entry.changeKeys) {
        lines.append(AppTranslations::get(key));
    }
    lines.append(entry.changes);
    for (const QString& line : lines) {
        auto* change = new QLabel(QStringLiteral("• ") + line);
        change->setObjectName(QStringLiteral("changelogChange"));
        change->setWordWrap(true);
        Theme::setText(change, Font::kBodySmall, Colour::kText);
        card->body()->addWidget(change);
    }
    return card;
}

class ChangelogDialog final : public DialogFrame {
public:
    explicit ChangelogDialog(QWidget* anchor)
        : DialogFrame(anchor)
    {
        setObjectName(QStringLiteral("changelogDialog"));
        setCardWidth(520);
        addClosableTitle(this, translated("changelog_title"), QStringLiteral("history"), Colour::kSecondary);
        QVBoxLayout* list = scrollingList(this, "changelogList");
        bool first = true;
        for (const ChangelogEntry& entry : changelog()) {
            list->addWidget(changelogCard(entry, first));
            first = false;
        }
        list->addStretch(1);
    }
};

} // namespace

void SupportDialogs::showFAQDialog(QWidget* page)
{
    (new FaqDialog(page))->open();
}

void SupportDialogs::showContactDialog(QWidget* page)
{
    (new ContactDialog(page, &SupportMessage::send))->open();
}

void SupportDialogs::showBugReportDialog(QWidget* page)
{
    (new BugReportDialog(page, SupportMessage::diagnostics(), &SupportMessage::send))->open();
}

void SupportDialogs::showChangelogDialog(QWidget* page)
{
    (new ChangelogDialog(page))->open();
}

QCoro::Task<bool> SupportDialogs::openWebsite()
{
    // The address is copied once, so the one that is checked is also the one that is opened.
    const QUrl site = AppConfig::instance().websiteUrl;
    if (!AppConfig::isAllowedWebsite(site)) {
        co_return false;
    }
    Browser& browser = Browser::instance();
    // The browser is asked to open the site only if canOpen agreed. Nothing is awaited, so the
    // result is ready as soon as the call returns.
    co_return browser.canOpen(site) && browser.open(site);
}
