#include "controls/support_forms.h"

#include "controls/accessibility.h"
#include "controls/snack_bar.h"
#include "controls/spinner.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "models/support_rules.h"
#include "theme/icons.h"
#include "theme/labels.h"
#include "theme/tokens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kFormWidth = 480;

using Theme::translated;

QLabel* caption(const QString& text, QWidget* buddy)
{
    // The buddy must exist already, so the forms create their fields first and add the captions
    // afterwards.
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    Theme::setText(label, Font::kCaption, Colour::kTextSoft);
    return label;
}

QLabel* counter(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight);
    return label;
}

// A multi-line field `lines` lines high.
QPlainTextEdit* textArea(const char* name, const QString& hint, int lines)
{
    auto* field = new QPlainTextEdit;
    field->setObjectName(QLatin1String(name));
    field->setPlaceholderText(hint);
    // Tab moves to the next field instead of typing a tab, so the form can be used by keyboard.
    field->setTabChangesFocus(true);
    const int line = field->fontMetrics().lineSpacing();
    // The height is worked out once, from the font the field has now: the lines themselves plus
    // room for padding and frame. With 4 lines of 16 px the text takes 64 px of it.
    field->setFixedHeight(lines * line + 2 * Space::kM + 4);
    return field;
}

QComboBox* choiceMenu(const char* name, const QList<SupportRules::Choice>& choices)
{
    auto* menu = new QComboBox;
    menu->setObjectName(QLatin1String(name));
    for (const SupportRules::Choice& choice : choices) {
        // The user sees the translated label, while the id goes along as item data; currentData()
        // therefore gives the same id in every language.
        menu->addItem(AppTranslations::get(choice.labelKey), choice.id);
    }
    return menu;
}

void launch(QCoro::Task<>&& task)
{
    // QCoro tasks start at once and run on when their Task object goes away, so the send continues
    // after this returns. Nobody waits for the result; _send() has to report success and failure
    // itself.
    QCoro::Task<> running = std::move(task);
}

} // namespace

QLabel* addClosableTitle(DialogFrame* dialog, const QString& title, const QString& icon, QRgb colour)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kM - 2);
    row->addWidget(Icons::label(icon, colour, 26), 0, Qt::AlignVCenter);
    auto* text = new QLabel(title);
    text->setObjectName(QStringLiteral("dialogTitle"));
    text->setWordWrap(true);
    Theme::setText(text, Font::kHeadline, Colour::kTextStrong);
    row->addWidget(text, 1, Qt::AlignVCenter);
    auto* close = new QPushButton;
    close->setObjectName(QStringLiteral("dialogClose"));
    close->setIcon(Icons::icon(QStringLiteral("close"), Theme::colour(Colour::kTextSoft), 22));
    close->setIconSize(QSize(22, 22));
    close->setAccessibleName(AppTexts::get("support_close"));
    Accessibility::setToolTip(close, AppTexts::get("support_close"));
    close->setAutoDefault(false);
    Theme::setKind(close, "icon");
    QObject::connect(close, &QPushButton::clicked, dialog, &DialogFrame::reject);
    row->addWidget(close, 0, Qt::AlignTop);
    dialog->body()->addLayout(row);
    return text;
}

SendingDialog::SendingDialog(QRgb colour, QWidget* anchor)
    : DialogFrame(anchor)
{
    setObjectName(QStringLiteral("sendingDialog"));
    // The dialog goes away when _send() calls done() on it, not by the user's hand.
    setDismissible(false);
    setCardWidth(220);
    body()->addWidget(new Spinner(colour, 44), 0, Qt::AlignHCenter);
    auto* text = new QLabel(AppTexts::get("support_sending"));
    text->setAlignment(Qt::AlignCenter);
    Theme::setText(text, Font::kBody, Colour::kTextSoft);
    body()->addWidget(text);
}

SupportForm::SupportForm(QWidget* anchor, Sender send)
    : DialogFrame(anchor)
    , _sender(std::move(send))
{
    setCardWidth(kFormWidth);
}

void SupportForm::showCount(QLabel* counter, qsizetype used, int limit)
{
    // A text exactly at the limit keeps the normal colour; the first character over it turns the
    // counter to the error colour.
    counter->setText(SupportRules::counterText(used, limit));
    Theme::setText(counter, Font::kCaption, used > limit ? Colour::kErrorText : Colour::kTextSecondary);
}

QCoro::Task<> SupportForm::_send(std::optional<QString> problem, Outgoing outgoing, QRgb accent)
{
    if (_sending) {
        co_return;
    }
    if (problem) {
        SnackBar::show(this, *problem, SnackBar::Kind::Error);
        co_return;
    }
    _sending = true;
    const QPointer<SupportForm> self(this);
    const QPointer<SendingDialog> progress = new SendingDialog(accent, this);
    progress->open();
    const SupportResult result = co_await _sender(std::move(outgoing));
    if (progress) {
        progress->done(Accepted);
    }
    if (!self) {
        co_return;
    }
    _sending = false;
    if (!result.success) {
        // The form keeps its text, so that the user can try again.
        SnackBar::show(this, result.message, SnackBar::Kind::Error, 6000);
        co_return;
    }
    const QString text = result.ticket
                             ? AppTexts::get("support_sent_ticket",
                                             {{"message", result.message}, {"ticket", QString::number(*result.ticket)}})
                             : result.message;
    QWidget* window = this->window();
    accept();
    SnackBar::show(window, text, SnackBar::Kind::Success, 6000);
}

ContactDialog::ContactDialog(QWidget* anchor, Sender sender)
    : SupportForm(anchor, std::move(sender))
{
    setObjectName(QStringLiteral("contactDialog"));
    addClosableTitle(this, translated("support_contact_title"), QStringLiteral("mail"), Colour::kSecondary);

    _topic = choiceMenu("contactTopic", SupportRules::contactTopics());
    _subject = new QLineEdit;
    _subject->setObjectName(QStringLiteral("contactSubject"));
    _subject->setPlaceholderText(translated("support_subject_hint"));
    _subjectCount = counter("contactSubjectCount");
    _message = textArea("contactMessage", translated("support_message_hint"), 4);
    _messageCount = counter("contactMessageCount");
    const auto count = [this] {
        showCount(_subjectCount, _subject->text().trimmed().size(), SupportRules::kSubjectLimit);
        showCount(_messageCount, _message->toPlainText().trimmed().size(), SupportRules::kMessageLimit);
    };
    connect(_subject, &QLineEdit::textChanged, this, count);
    connect(_message, &QPlainTextEdit::textChanged, this, count);
    count();

    body()->addWidget(caption(translated("support_topic"), _topic));
    body()->addWidget(_topic);
    body()->addWidget(caption(translated("support_subject"), _subject));
    body()->addWidget(_subject);
    body()->addWidget(_subjectCount);
    body()->addWidget(caption(translated("support_message"), _message));
    body()->addWidget(_message);
    body()->addWidget(_messageCount);

    auto* send = new QPushButton(translated("support_send"));
    send->setObjectName(QStringLiteral("contactSend"));
    Theme::setKind(send, "gradient");
    send->setIcon(Icons::icon(QStringLiteral("send"), Theme::colour(Colour::kTextOnPrimary)));
    send->setMinimumHeight(46);
    connect(send, &QPushButton::clicked, this, [this] {
        Outgoing outgoing{_message->toPlainText().trimmed(), _subject->text().trimmed(),
                          _topic->currentData().toString(), std::nullopt};
        launch(_send(SupportRules::contactProblem(_subject->text(), _message->toPlainText()), std::move(outgoing),
                     Colour::kSecondary));
    });
    addButtonRow()->addWidget(send);
}

BugReportDialog::BugReportDialog(QWidget* anchor, QString diagnostics, Sender sender)
    : SupportForm(anchor, std::move(sender))
    , _diagnostics(std::move(diagnostics))
{
    setObjectName(QStringLiteral("bugReportDialog"));
    addClosableTitle(this, translated("bug_report_title"), QStringLiteral("bug_report"), Colour::kWarning);
    auto* intro = new QLabel(translated("bug_report_desc"));
    intro->setWordWrap(true);
    Theme::setText(intro, Font::kBody, Colour::kTextSoft);
    body()->addWidget(intro);

    _category = choiceMenu("bugCategory", SupportRules::bugCategories());
    _description = textArea("bugDescription", translated("bug_description_hint"), 5);
    _descriptionCount = counter("bugDescriptionCount");
    const auto count = [this] {
        showCount(_descriptionCount, _description->toPlainText().trimmed().size(), SupportRules::kMessageLimit);
    };
    connect(_description, &QPlainTextEdit::textChanged, this, count);
    count();
    body()->addWidget(caption(translated("bug_category"), _category));
    body()->addWidget(_category);
    body()->addWidget(caption(translated("bug_description"), _description));
    body()->addWidget(_description);
    body()->addWidget(_descriptionCount);
    body()->addWidget(_buildAttachment());

    auto* send = new QPushButton(translated("bug_send"));
    send->setObjectName(QStringLiteral("bugSend"));
    Theme::setKind(send, "warning");
    send->setIcon(Icons::icon(QStringLiteral("send"), Theme::colour(Colour::kTextOnAccent)));
    send->setMinimumHeight(46);
    connect(send, &QPushButton::clicked, this, [this] {
        Outgoing outgoing{_description->toPlainText().trimmed(),
                          SupportRules::bugSubject(_category->currentData().toString()), QStringLiteral("bug"),
                          _attach->isChecked() ? std::optional<QString>(_diagnostics) : std::nullopt};
        launch(_send(SupportRules::bugProblem(_description->toPlainText()), std::move(outgoing), Colour::kWarning));
    });
    addButtonRow()->addWidget(send);
}

QWidget* BugReportDialog::_buildAttachment()
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kXS);
    _attach = new QCheckBox(
        AppTexts::get("support_attach_diagnostics", {{"count", QString::number(SupportRules::kReportLogLines)}}));
    _attach->setObjectName(QStringLiteral("bugAttach"));
    _attach->setChecked(true);
    column->addWidget(_attach);

    auto* toggle = new QPushButton(AppTexts::get("support_show_diagnostics"));
    toggle->setObjectName(QStringLiteral("bugShowAttachment"));
    Theme::setKind(toggle, "ghost");
    toggle->setAutoDefault(false);
    auto* shown = new QPlainTextEdit(_diagnostics);
    shown->setObjectName(QStringLiteral("bugAttachment"));
    shown->setAccessibleName(AppTexts::get("a11y_attachment"));
    shown->setReadOnly(true);
    shown->setTabChangesFocus(true);
    shown->setLineWrapMode(QPlainTextEdit::NoWrap);
    shown->setFixedHeight(160);
    shown->setVisible(false);
    auto* note = new QLabel(AppTexts::get("support_diagnostics_note"));
    note->setWordWrap(true);
    Theme::setText(note, Font::kCaption, Colour::kTextSecondary);
    note->setVisible(false);
    connect(toggle, &QPushButton::clicked, this, [toggle, shown, note] {
        const bool show = !shown->isVisible();
        shown->setVisible(show);
        note->setVisible(show);
        toggle->setText(AppTexts::get(show ? "support_hide_diagnostics" : "support_show_diagnostics"));
    });
    connect(_attach, &QCheckBox::toggled, toggle, &QWidget::setEnabled);
    column->addWidget(toggle, 0, Qt::AlignLeft);
    column->addWidget(shown);
    column->addWidget(note);
    return box;
}
