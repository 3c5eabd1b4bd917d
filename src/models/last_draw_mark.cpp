/*
 * Turns hit counts into a mark and a mark into its emoji; the tests run from the best mark down,
 * so each one can rely on the earlier ones having failed.
 */
#include "models/last_draw_mark.h"

namespace LastDrawMarks {

LastDrawMark markFor(int numberHits, int starHits)
{
    if (numberHits >= 2 && starHits >= 1) {
        return LastDrawMark::Party;
    }
    // 2+0 and 1+1 stop here, while 0+2 goes on to Blue: stars alone do not reach Star.
    if (numberHits >= 2 || (numberHits == 1 && starHits >= 1)) {
        return LastDrawMark::Star;
    }
    if (numberHits == 1 || starHits >= 1) {
        return LastDrawMark::Blue;
    }
    return LastDrawMark::Blank;
}

QString emoji(LastDrawMark mark)
{
    switch (mark) {
    case LastDrawMark::Party:
        return QStringLiteral("🎉");
    case LastDrawMark::Star:
        return QStringLiteral("⭐");
    case LastDrawMark::Blue:
        return QStringLiteral("🔵");
    case LastDrawMark::Blank:
        break;
    }
    return QStringLiteral("⚪");
}

} // namespace LastDrawMarks
