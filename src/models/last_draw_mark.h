#pragma once

#include <QString>

// How a personal key's card marks what it hit in the latest draw, first match wins:
//   Party  🎉  at least 2 numbers and at least 1 star
//   Star   ⭐  at least 2 numbers, or 1 number and at least 1 star
//   Blue   🔵  1 number and no star, or no number and at least 1 star
//   Blank  ⚪  nothing
enum class LastDrawMark { Party, Star, Blue, Blank };

namespace LastDrawMarks {

LastDrawMark markFor(int numberHits, int starHits);
QString emoji(LastDrawMark mark);

} // namespace LastDrawMarks
