#include "millsim/window/Unit2.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

#include "common/desktop/Controls.h"
#include "common/desktop/Translation.h"

namespace millsim {

namespace {

// Client area of the window: its outer size of 666 × 474 px less a 4 px border on each side
// and a 19 px title bar.
constexpr int ClientWidthPx = 658;
constexpr int ClientHeightPx = 447;
constexpr int ScreenLeftPx = 204;
constexpr int ScreenTopPx = 112;

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent, cutsim::desktop::HelpWindowFlags) {
    setObjectName(QStringLiteral("Form2"));
    // The help window never keeps the program alive: closing the main window ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowIcon(QIcon(QStringLiteral(":/millsim/help.png")));
    setFont(cutsim::desktop::FormFont(FontPixelSize));
    setFixedSize(ClientWidthPx, ClientHeightPx);
    move(ScreenLeftPx, ScreenTopPx);

    // The pictures are compiled in, so the window shows them wherever the program is started
    // from.
    Image2 = cutsim::desktop::MakePicture(this, QRect(0, 0, 378, 447), InstructionPage());
    Image2->setObjectName(QStringLiteral("Image2"));
    Image1 = cutsim::desktop::MakePicture(
        this, QRect(384, 32, 273, 377),
        cutsim::desktop::LanguagePicture(QStringLiteral(":/millsim/facemill.png")));
    Image1->setObjectName(QStringLiteral("Image1"));
    RetranslateUi();
}

QString TForm2::InstructionPage() {
    return cutsim::desktop::LanguagePicture(QStringLiteral(":/millsim/instructions.png"));
}

void TForm2::RetranslateUi() {
    setWindowTitle(tr("Instrukcije"));
    Image2->setPixmap(QPixmap(InstructionPage()));
    // The face mill's caption is lettered in the picture.
    Image1->setPixmap(
        QPixmap(cutsim::desktop::LanguagePicture(QStringLiteral(":/millsim/facemill.png"))));
}

void TForm2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QWidget::changeEvent(event);
}

}  // namespace millsim
