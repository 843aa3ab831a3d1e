#include "drillsim/window/Unit2.h"

#include <QLabel>
#include <QPixmap>

#include "common/frame/Translation.h"
#include "common/widgets/Controls.h"

namespace drillsim {

namespace {

// The window's place on the screen; its client area is its outer size of 424 × 434 px less
// the frame and title bar. It shows the program's icon and needs no lettering of its own.
cutsim::desktop::FormLook Look() {
    return {.ObjectName = QStringLiteral("Form2"),
            .Icon = QString(),
            .Position = {192, 107},
            .Size = {416, 407},
            .FontPixelSize = 0};
}

}  // namespace

TForm2::TForm2(QWidget* parent) : HelpForm(Look(), parent) {
    // The picture is compiled in, so the window shows it wherever the program is started from.
    Image1 = cutsim::desktop::MakePicture(this, QRect(8, 8, 401, 393), InstructionPage());
    Image1->setObjectName(QStringLiteral("Image1"));
    RetranslateUi();
}

QString TForm2::InstructionPage() {
    return cutsim::desktop::LanguagePicture(QStringLiteral(":/drillsim/instructions.png"));
}

void TForm2::RetranslateUi() {
    setWindowTitle(tr("Instrukcije"));
    Image1->setPixmap(QPixmap(InstructionPage()));
}

}  // namespace drillsim
