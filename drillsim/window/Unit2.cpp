#include "drillsim/window/Unit2.h"

#include <QLabel>
#include <QPixmap>

namespace drillsim {

namespace {

// Client area of the window: its outer size of 424 × 434 px less the frame and title bar.
constexpr int ClientWidthPx = 416;
constexpr int ClientHeightPx = 407;

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Image1(new QLabel(this)) {
    setWindowTitle("Instrukcije");
    move(192, 107);
    setFixedSize(ClientWidthPx, ClientHeightPx);
    // The help window never keeps the program alive: closing the main window ends it.
    setAttribute(Qt::WA_QuitOnClose, false);

    Image1->setGeometry(8, 8, 401, 393);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap(":/drillsim/instructions.png"));
}

}  // namespace drillsim
