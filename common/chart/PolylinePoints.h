#pragma once

#include <QPoint>
#include <QVector>

namespace cutsim::desktop {

// Adds `next` to a polyline of whole-pixel points that is drawn with a one-pixel pen without
// smoothing. When the last segment and the new one both run to the right along the same row,
// the last point moves on to `next` instead: one segment covers the pixels of both. A trace
// that stays level for seconds then costs the painter one segment instead of hundreds. (Runs
// in other directions are left alone: the painter decides the pixels at the joins of such
// segments by rules of its own, and a merged run would differ from them.)
inline void AppendToPolyline(QVector<QPoint>& line, QPoint next) {
    const qsizetype size = line.size();
    if (size >= 2) {
        const QPoint before = line[size - 2];
        QPoint& last = line[size - 1];
        if (before.y() == last.y() && last.y() == next.y() && before.x() < last.x() &&
            last.x() < next.x()) {
            last = next;
            return;
        }
    }
    line.append(next);
}

}  // namespace cutsim::desktop
