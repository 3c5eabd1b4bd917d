#include "models/changelog.h"

namespace {

// "cl_<tag>_<first>" .. "cl_<tag>_<last>".
QStringList keys(const char* tag, int first, int last)
{
    // keys("257", 1, 2) gives "cl_257_1" and "cl_257_2"; a last below first gives an empty list.
    QStringList list;
    for (int i = first; i <= last; ++i) {
        list.append(QStringLiteral("cl_%1_%2").arg(QLatin1String(tag)).arg(i));
    }
    return list;
}

ChangelogEntry entry(const char* version, const char* date, QStringList changeKeys)
{
    // The literal texts stay empty, so these entries carry their changes as keys alone.
    return {QString::fromLatin1(version), QString::fromUtf8(date), {}, std::move(changeKeys)};
}

} // namespace

const QList<ChangelogEntry>& changelog()
{
    static const QList<ChangelogEntry> entries{
        entry("2.5.9", "Jan 2026", keys("259", 1, 1)),
        entry("2.5.7", "Jan 2026", keys("257", 1, 2)),
        // 2.5.6 only fixed push notifications and 2.5.5 made their switch work: this program
        // has no notifications (its switch says so), so those lines are left out.
        entry("2.5.5", "Jan 2026", {QStringLiteral("cl_255_1")}),
        entry("2.5.4", "Jan 2025", keys("254", 1, 3)),
        entry("2.5.2", "Jan 2025", keys("252", 1, 3)),
        entry("2.5.1", "Jan 2025", keys("251", 1, 3)),
        entry("2.5.0", "Jan 2025", {QStringLiteral("cl_250_2")}),
        entry("2.4.2", "Dez 2024", keys("242", 1, 3)),
        entry("2.4.0", "Dez 2024", keys("240", 1, 3)),
        entry("2.3.0", "Dez 2024", keys("230", 1, 4)),
        entry("2.2.4", "Dez 2024", keys("224", 1, 3)),
        entry("2.2.3", "Dez 2024", keys("223", 1, 4)),
        entry("2.2.2", "Dez 2024", keys("222", 1, 4)),
        entry("2.2.1", "Dez 2024", keys("221", 1, 4)),
        entry("2.2.0", "Dez 2024", keys("220", 1, 7)),
        entry("2.1.0", "Dez 2024",
              {QStringLiteral("cl_210_1"), QStringLiteral("cl_210_4"), QStringLiteral("cl_210_5")}),
        entry("1.5.0", "Nov 2024", keys("150", 1, 3)),
        entry("1.2.0", "Out 2024", keys("120", 1, 3)),
        entry("1.0.0", "Set 2024", keys("100", 1, 3)),
    };
    return entries;
}
