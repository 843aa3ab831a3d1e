#include "drillsim/window/Unit2.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

#include "common/desktop/Controls.h"
#include "common/desktop/Translation.h"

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
    setFixedSize(ClientWidthPx, ClientHeightPx);
    move(ScreenLeftPx, ScreenTopPx);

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

void TForm2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QWidget::changeEvent(event);
}

}  // namespace drillsim
