// millsim: face milling, animated, with the total and mean force of the teeth and their depth
// of cut on an oscilloscope. Start it in its own folder: the cutter's frame pictures are read
// from the current directory.

#include <QApplication>
#include <QIcon>
#include <iostream>
#include <optional>

#include "common/core/ProgramInfo.h"
#include "common/desktop/Controls.h"
#include "common/desktop/Display.h"
#include "common/desktop/Translation.h"
#include "millsim/window/MainWindow.h"
#include "millsim/window/Unit1.h"
#include "millsim/window/Unit2.h"

namespace {

constexpr const char* kHelp =
    "usage: millsim [--lang=sr-Latn|sr-Cyrl|en] [--version] [--help] [Qt options such as\n"
    "       -platform NAME]\n"
    "Teaching simulator of face milling of a flat surface: the workpiece travels under a\n"
    "face mill while an oscilloscope traces the cutting force, the depth of cut and the mean\n"
    "force.\n"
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
            cutsim::AnswerStartOptions(argc, argv, "millsim", kHelp, std::cout, std::cerr)) {
        return *status;
    }
    const cutsim::desktop::StartLanguage language =
        cutsim::desktop::ChooseStartLanguage(argc, argv);
    // A display that cannot be reached ends the start with one line and exit code 1.
    cutsim::desktop::DisplayStart start("millsim", argc, argv);
    if (!start.Possible()) return 1;
    QApplication application(argc, argv);
    start.Opened();
    cutsim::desktop::UseCatalogues({QStringLiteral("cutsim"), QStringLiteral("millsim")});
    cutsim::desktop::SetLanguage(language.language);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/millsim/millsim.png")));
    QApplication::setFont(cutsim::desktop::FormFont(millsim::FontPixelSize));

    // The main window's form runs FormCreate, which draws the process view; then the
    // instructions window is created hidden; the loop runs until the main window closes.
    millsim::MainWindow window;
    millsim::TForm2 form2;
    window.Form().SetHelpWindow(form2);
    window.show();
    return QApplication::exec();
}
