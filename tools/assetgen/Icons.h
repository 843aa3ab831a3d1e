#pragma once

#include <QByteArray>
#include <QImage>

namespace assetgen {

// The two programs' icons: a twist drill, and a face mill over its workpiece, each on a rounded
// blue tile. One vector drawing serves every size, so the desktop menu, the window and the
// scalable icon show the same picture.
enum class ProgramIcon { Drill, Mill };

// The icon at sizePx × sizePx with a transparent ground.
QImage DrawProgramIcon(ProgramIcon icon, int sizePx);
// The same drawing as a scalable (SVG) picture.
QByteArray DrawProgramIconSvg(ProgramIcon icon);

// The sizes the desktop's icon theme gets as pictures, px.
inline constexpr int ThemeIconSizesPx[] = {16, 32, 48, 64, 128, 256};

// The help window's icon, 32 × 32 px: a closed book with a question mark.
QImage DrawHelpIcon();

}  // namespace assetgen
