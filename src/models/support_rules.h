#pragma once

#include "models/date_time.h"

#include <QList>
#include <QString>

#include <optional>

// A support message as a form sends it.
struct SupportOutgoing {
    QString message;
    QString subject;
    QString topic;
    std::optional<QString> diagnostics;
};

// The service's answer to a support message.
struct SupportResult {
    bool success = false;
    QString message;
    std::optional<qint64> ticket; // the number the service gave the message
};

// The rules of the support forms: their menus, what the service accepts and
// the texts built from the form. Problems come back as texts in the current
// interface language, ready to show.
namespace SupportRules {

// What the service accepts: longer texts are refused there, so the forms stop them first.
inline constexpr int kSubjectLimit = 200;
inline constexpr int kMessageLimit = 10000;
// Lines of this run's log attached to a bug report.
inline constexpr int kReportLogLines = 200;

struct Choice {
    QString id;
    QString labelKey; // main catalogue
};
// "general", "technical", "suggestion", the first preselected.
const QList<Choice>& contactTopics();
// "crash", "generation", "sync", "ui", "other", the first preselected.
const QList<Choice>& bugCategories();

// The first problem of a contact form (subject, then message), if any.
std::optional<QString> contactProblem(const QString& subject, const QString& message);
// The problem of a bug description, if any.
std::optional<QString> bugProblem(const QString& description);
// "[" + the category's label in the current language + "] Bug Report".
QString bugSubject(const QString& categoryId);

// "12 / 200": how much of a limit a text uses.
QString counterText(qsizetype used, int limit);

// The answer on the draw-day block: the rule in UTC and, from `now`, the next
// Tuesday and Friday windows in the process's local time, with day names in `language`.
QString blockWindowAnswer(const DateTime& now, const QString& language);

} // namespace SupportRules
