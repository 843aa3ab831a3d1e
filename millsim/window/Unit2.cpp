#include "millsim/window/Unit2.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>

#include "common/desktop/Controls.h"

namespace millsim {

namespace {

// Client area of the window: its outer size of 666 × 474 px less a 4 px border on each side
// and a 19 px title bar.
constexpr int ClientWidthPx = 658;
constexpr int ClientHeightPx = 447;
constexpr int ScreenLeftPx = 204;
constexpr int ScreenTopPx = 112;

QLabel* MakePicture(QWidget* parent, const QString& resource, QRect place) {
    auto* picture = new QLabel(parent);
    picture->setGeometry(place);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setScaledContents(false);
    picture->setPixmap(QPixmap(resource));
    return picture;
}

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form2"));
    // The help window never keeps the program alive: closing the main window ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Instrukcije"));
    setWindowIcon(QIcon(QStringLiteral(":/millsim/help.png")));
    setFont(cutsim::desktop::FormFont(FontPixelSize));
    setFixedSize(ClientWidthPx, ClientHeightPx);
    move(ScreenLeftPx, ScreenTopPx);

    // The pictures are compiled in, so the window shows them wherever the program is started
    // from.
    Image2 = MakePicture(this, QStringLiteral(":/millsim/instructions.png"), QRect(0, 0, 378, 447));
    Image2->setObjectName(QStringLiteral("Image2"));
    Image1 = MakePicture(this, QStringLiteral(":/millsim/facemill.png"), QRect(384, 32, 273, 377));
    Image1->setObjectName(QStringLiteral("Image1"));
}

}  // namespace millsim
