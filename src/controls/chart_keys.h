#pragma once

#include <QKeyEvent>

#include <algorithm>
#include <optional>

// The keys that move a chart's highlighted point among `count` points: the
// arrows step, Home and End jump. The new index, or none for any other key.
inline std::optional<int> chartKeyTarget(const QKeyEvent& event, int current, int count)
{
    const int last = count - 1;
    switch (event.key()) {
    case Qt::Key_Left:
        return std::max(0, current - 1);
    case Qt::Key_Right:
        return std::min(last, current + 1);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    default:
        return std::nullopt;
    }
}
