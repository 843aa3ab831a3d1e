#include "drillsim/window/Unit2.h"

#include <QLabel>

#include "common/desktop/Controls.h"

namespace drillsim {

namespace {

// Client area of the window: its outer size of 424 × 434 px less the frame and title bar.
constexpr int ClientWidthPx = 416;
constexpr int ClientHeightPx = 407;
constexpr int ScreenLeftPx = 192;
constexpr int ScreenTopPx = 107;

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent, cutsim::desktop::HelpWindowFlags) {
    setObjectName(QStringLiteral("Form2"));
    // The help window never keeps the program alive: closing the main window ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Instrukcije"));
    setFixedSize(ClientWidthPx, ClientHeightPx);
    move(ScreenLeftPx, ScreenTopPx);

    // The picture is compiled in, so the window shows it wherever the program is started from.
    Image1 = cutsim::desktop::MakePicture(this, QRect(8, 8, 401, 393),
                                          QStringLiteral(":/drillsim/instructions.png"));
    Image1->setObjectName(QStringLiteral("Image1"));
}

}  // namespace drillsim
