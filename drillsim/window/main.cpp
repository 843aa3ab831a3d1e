// drillsim: drilling and enlarging of a hole, animated, with the axial force and the torque on
// an oscilloscope. Start it in its own folder: the drill's frame pictures are read from the
// current directory.

#include <QApplication>
#include <QIcon>
#include <iostream>
#include <optional>

#include "common/core/ProgramInfo.h"
#include "common/desktop/Display.h"
#include "common/desktop/Translation.h"
#include "drillsim/window/MainWindow.h"
#include "drillsim/window/Unit1.h"
#include "drillsim/window/Unit2.h"

namespace {

constexpr const char* kHelp =
    "usage: drillsim [--lang=sr-Latn|sr-Cyrl|en] [--version] [--help] [Qt options such as\n"
    "       -platform NAME]\n"
    "Teaching simulator of drilling and enlarging (core drilling) of a hole: the drill\n"
    "goes down into the workpiece while an oscilloscope traces the axial force and the torque.\n"
    "Start it from the desktop menu or from a terminal in a desktop session; the launcher\n"
    "runs the program in its own folder, where it reads its frame pictures.\n"
    "The texts are in Serbian (Latin or Cyrillic script) or English: as the locale says\n"
    "(sr_RS: Cyrillic, sr_RS@latin: Latin, en_*: English, any other: Latin), as --lang\n"
    "says, or as chosen in the menu \"Jezik\".\n";

}  // namespace

int main(int argc, char** argv) {
    // --help, --version and mistakes in the command are answered before any display is
    // needed: a mistake ends the start with one line and exit code 2.
    if (const std::optional<int> status =
            cutsim::AnswerStartOptions(argc, argv, "drillsim", kHelp, std::cout, std::cerr)) {
        return *status;
    }
    const cutsim::desktop::StartLanguage language =
        cutsim::desktop::ChooseStartLanguage(argc, argv);
    // A display that cannot be reached ends the start with one line and exit code 1.
    cutsim::desktop::DisplayStart start("drillsim", argc, argv);
    if (!start.Possible()) return 1;
    QApplication application(argc, argv);
    start.Opened();
    cutsim::desktop::UseCatalogues({QStringLiteral("cutsim"), QStringLiteral("drillsim")});
    cutsim::desktop::SetLanguage(language.language);
    QApplication::setWindowIcon(QIcon(":/drillsim/drillsim.png"));

    drillsim::MainWindow window;
    drillsim::TForm2 form2;
    window.Form().SetHelpWindow(form2);
    window.show();
    return QApplication::exec();
}
