#include "screens/page_table.h"

#include <QStringList>

const QList<NavEntry>& PageTable::entries()
{
    static const QList<NavEntry> table{
        {QStringLiteral("home"), QStringLiteral("nav_home"), QStringLiteral("🏠")},
        {QStringLiteral("generate"), QStringLiteral("nav_generate"), QStringLiteral("🎲")},
        {QStringLiteral("history"), QStringLiteral("nav_results"), QStringLiteral("📊")},
        {QStringLiteral("my_keys"), QStringLiteral("nav_my_keys"), QStringLiteral("⭐")},
        {QStringLiteral("stats"), QStringLiteral("nav_analysis"), QStringLiteral("📈")},
        {QStringLiteral("m1lhao"), QStringLiteral("nav_m1lhao"), QStringLiteral("🎫")},
        {},
        {QStringLiteral("ai_lab"), QStringLiteral("nav_ai_lab"), QStringLiteral("🧠")},
        {QStringLiteral("transparency"), QStringLiteral("nav_transparency"), QStringLiteral("🛡️")},
        {},
        {QStringLiteral("account"), QStringLiteral("nav_account"), QStringLiteral("👤")},
        {QStringLiteral("settings"), QStringLiteral("nav_settings"), QStringLiteral("⚙️")},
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
        if (entry.isSeparator() || available.contains(entry.id)) {
            shown.append(entry);
        }
    }
    return shown;
}
