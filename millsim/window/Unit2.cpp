#include "millsim/window/Unit2.h"

#include <QLabel>
#include <QPixmap>

#include "common/frame/Translation.h"
#include "common/widgets/Controls.h"

namespace millsim {

namespace {

// The window's place on the screen; its client area is its outer size of 666 × 474 px less a
// 4 px border on each side and a 19 px title bar.
cutsim::desktop::FormLook Look() {
    return {.ObjectName = QStringLiteral("Form2"),
            .Icon = QStringLiteral(":/millsim/help.png"),
            .Position = {204, 112},
            .Size = {658, 447},
            .FontPixelSize = FontPixelSize};
}

QString FaceMillPicture() {
    return cutsim::desktop::LanguagePicture(QStringLiteral(":/millsim/facemill.png"));
}

}  // namespace

TForm2::TForm2(QWidget* parent) : HelpForm(Look(), parent) {
    // The pictures are compiled in, so the window shows them wherever the program is started
    // from.
    Image2 = cutsim::desktop::MakePicture(this, QRect(0, 0, 378, 447), InstructionPage());
    Image2->setObjectName(QStringLiteral("Image2"));
    Image1 = cutsim::desktop::MakePicture(this, QRect(384, 32, 273, 377), FaceMillPicture());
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
    Image1->setPixmap(QPixmap(FaceMillPicture()));
}

}  // namespace millsim
