#include "services/diagnostics_report.h"

#include "i18n/app_texts.h"
#include "platform/app_config.h"
#include "services/log_line.h"

#include <QRegularExpression>
#include <QSysInfo>

namespace DiagnosticsReport {

namespace {

const QString kRemoved = QStringLiteral("[…]");

} // namespace

QString scrub(QString text, const QStringList& secrets)
{
    for (const QString& secret : secrets) {
        // Shorter values are skipped, since replacing one to three characters everywhere would
        // shred ordinary words and numbers.
        if (secret.size() >= 4) {
            text.replace(secret, kRemoved);
        }
    }
    static const QRegularExpression bearer(QStringLiteral("(Bearer|Token)\\s+\\S+"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression longRun(QStringLiteral("[A-Za-z0-9_\\-]{24,}"));
    // The lookarounds demand exactly six digits: 123456 is replaced, while 1234567 and the eight
    // digits of 20260101 stay.
    static const QRegularExpression sixDigits(QStringLiteral("(?<![0-9])[0-9]{6}(?![0-9])"));
    static const QRegularExpression named(
        QStringLiteral("(\"?(?:password|passwd|token|code|secret)\"?\\s*[:=]\\s*)(\"[^\"]*\"|\\S+)"),
        QRegularExpression::CaseInsensitiveOption);
    // The captured word is put back, so "Bearer abc" becomes "Bearer […]" and a reader still sees
    // what stood there.
    text.replace(bearer, QStringLiteral("\\1 ") + kRemoved);
    // Keeps the name and separator and drops the value: token=abc becomes token=[…]. A quoted
    // value goes as a whole, spaces included.
    text.replace(named, QStringLiteral("\\1") + kRemoved);
    text.replace(longRun, kRemoved);
    text.replace(sixDigits, kRemoved);
    return text;
}

QString compose(const QString& version, const QString& system, const QStringList& logLines, const QStringList& secrets)
{
    // The count shown is the number of lines actually passed in, which can be lower than the
    // number current() was asked for.
    QStringList lines{
        AppTexts::get("support_diagnostics_version", {{"version", version}}),
        AppTexts::get("support_diagnostics_system", {{"system", system}}),
        QString(),
        AppTexts::get("support_diagnostics_log", {{"count", QString::number(logLines.size())}}),
    };
    lines.append(logLines);
    return scrub(lines.join(QLatin1Char('\n')), secrets);
}

QString current(int logLines, const QStringList& secrets)
{
    const QString system =
        QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::currentCpuArchitecture() + QLatin1Char(')');
    return compose(AppConfig::instance().appVersion, system, recentLogLines(logLines), secrets);
}

} // namespace DiagnosticsReport
