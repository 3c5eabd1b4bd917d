/*
 * Defines the shell's navigation entries once and answers questions about them. The menu is that
 * table filtered by the identifiers the caller says are available, in the same order, and a
 * requested page outside that list falls back to the home page.
 */
#include "screens/page_table.h"

#include <QStringList>

const QList<NavEntry>& PageTable::entries()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. An empty entry stands for a separator.
    static const QList<NavEntry> table{
        {QStringLiteral("home"), QStringLiteral("nav_home"), QStringLiteral("home")},
        {QStringLiteral("generate"), QStringLiteral("nav_generate"), QStringLiteral("casino")},
        {QStringLiteral("history"), QStringLiteral("nav_results"), QStringLiteral("bar_chart")},
        {QStringLiteral("my_keys"), QStringLiteral("nav_my_keys"), QStringLiteral("star")},
        {QStringLiteral("stats"), QStringLiteral("nav_analysis"), QStringLiteral("trending_up")},
        {QStringLiteral("m1lhao"), QStringLiteral("nav_m1lhao"), QStringLiteral("confirmation_number")},
        {},
        {QStringLiteral("ai_lab"), QStringLiteral("nav_ai_lab"), QStringLiteral("psychology")},
        {QStringLiteral("transparency"), QStringLiteral("nav_transparency"), QStringLiteral("verified_user")},
        {},
        {QStringLiteral("account"), QStringLiteral("nav_account"), QStringLiteral("account_circle")},
        {QStringLiteral("settings"), QStringLiteral("nav_settings"), QStringLiteral("settings")},
    };
    return table;
}

QString PageTable::resolve(const QString& id, const QStringList& available)
{
    return available.contains(id) ? id : QStringLiteral("home");
}

QList<NavEntry> PageTable::menu(const QStringList& available)
{
    QList<NavEntry> shown;
    for (const NavEntry& entry : entries()) {
        // Separators have no identifier to look up, so they are kept whatever available holds.
        if (entry.isSeparator() || available.contains(entry.id)) {
            shown.append(entry);
        }
    }
    return shown;
}
