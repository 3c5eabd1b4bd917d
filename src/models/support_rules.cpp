/*
 * Holds the menus of the support forms, checks what the user typed and builds the texts that
 * depend on it. Menu entries pair a fixed id with a catalogue key, so labels are looked up at the
 * time of use and follow the current language. The checks return the first problem found, or none
 * when the form may be sent.
 */
#include "models/support_rules.h"

#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "models/draw_calendar.h"

#include <QLocale>

namespace SupportRules {

const QList<Choice>& contactTopics()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const QList<Choice> topics{
        {QStringLiteral("general"), QStringLiteral("support_topic_general")},
        {QStringLiteral("technical"), QStringLiteral("support_topic_technical")},
        {QStringLiteral("suggestion"), QStringLiteral("support_topic_suggestion")},
    };
    return topics;
}

const QList<Choice>& bugCategories()
{
    static const QList<Choice> categories{
        {QStringLiteral("crash"), QStringLiteral("bug_category_crash")},
        {QStringLiteral("generation"), QStringLiteral("bug_category_generation")},
        {QStringLiteral("sync"), QStringLiteral("bug_category_sync")},
        {QStringLiteral("ui"), QStringLiteral("bug_category_ui")},
        {QStringLiteral("other"), QStringLiteral("bug_category_other")},
    };
    return categories;
}

namespace {

std::optional<QString> tooLong(const char* key, qsizetype length, int limit)
{
    // A text of exactly the limit passes. The length is in UTF-16 units, so an emoji outside the
    // basic plane counts as 2.
    if (length <= limit) {
        return std::nullopt;
    }
    return AppTexts::get(key, {{"count", QString::number(length)}, {"limit", QString::number(limit)}});
}

} // namespace

std::optional<QString> contactProblem(const QString& subject, const QString& message)
{
    // Blanks at the ends count neither as content nor towards the limits: a subject of spaces is
    // treated as empty.
    const QString trimmedSubject = subject.trimmed();
    const QString trimmedMessage = message.trimmed();
    if (trimmedSubject.isEmpty()) {
        return AppTexts::get("support_enter_subject");
    }
    // Both fields are tested for emptiness before either length, so a subject of 250 characters
    // with no message reports the missing message first.
    if (trimmedMessage.isEmpty()) {
        return AppTexts::get("support_enter_message");
    }
    if (auto problem = tooLong("support_subject_too_long", trimmedSubject.size(), kSubjectLimit)) {
        return problem;
    }
    return tooLong("support_message_too_long", trimmedMessage.size(), kMessageLimit);
}

std::optional<QString> bugProblem(const QString& description)
{
    const QString trimmed = description.trimmed();
    if (trimmed.isEmpty()) {
        return AppTexts::get("support_describe_problem");
    }
    return tooLong("support_message_too_long", trimmed.size(), kMessageLimit);
}

QString bugSubject(const QString& categoryId)
{
    // The first category stands in for an id that is not in the list, so the subject has a label
    // either way.
    QString key = bugCategories().constFirst().labelKey;
    for (const Choice& category : bugCategories()) {
        if (category.id == categoryId) {
            key = category.labelKey;
        }
    }
    return QStringLiteral("[") + AppTranslations::get(key) + QStringLiteral("] Bug Report");
}

QString counterText(qsizetype used, int limit)
{
    return QStringLiteral("%1 / %2").arg(used).arg(limit);
}

QString blockWindowAnswer(const DateTime& now, const QString& language)
{
    const QLocale locale(language);
    const auto day = [&locale](const DateTime& moment) {
        return locale.dayName(moment.weekday(), QLocale::LongFormat);
    };
    const auto time = [](const DateTime& moment) {
        return QStringLiteral("%1:%2")
            .arg(moment.hour(), 2, 10, QLatin1Char('0'))
            .arg(moment.minute(), 2, 10, QLatin1Char('0'));
    };
    QStringList spans;
    for (const DrawCalendar::BlockWindow& window : DrawCalendar::upcomingBlockWindows(now, 2)) {
        const DateTime start = window.start.toLocal();
        const DateTime end = window.end.toLocal();
        // Compared after conversion to local time, as a window inside one UTC day can cross local
        // midnight. One from 23:30 to 01:30 then needs both day names.
        if (start.toDateString() == end.toDateString()) {
            spans.append(AppTexts::get("support_block_same_day",
                                       {{"day", day(start)}, {"start", time(start)}, {"end", time(end)}}));
        } else {
            spans.append(
                AppTexts::get("support_block_two_days",
                              {{"day", day(start)}, {"start", time(start)}, {"endday", day(end)}, {"end", time(end)}}));
        }
    }
    // The joining text comes from the catalogue too, and appears only between spans, so a single
    // window is shown without it.
    return AppTexts::get("support_block_answer", {{"windows", spans.join(AppTexts::get("support_block_and"))}});
}

} // namespace SupportRules
