#pragma once

#include <QImage>

namespace assetgen {

// Window icons, 32 × 32 px with a transparent ground.
QImage DrawDrillIcon();
QImage DrawMillIcon();
// The help window's icon: a closed book with a question mark.
QImage DrawHelpIcon();

}  // namespace assetgen
