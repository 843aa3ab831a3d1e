// drillsim: drilling and enlarging of a hole, animated, with the axial force and the torque on
// an oscilloscope. Start it in its own folder: the drill's frame pictures are read from the
// current directory.

#include "common/form/ProgramStart.h"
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
    return cutsim::desktop::RunProgram(
        argc, argv,
        {.Name = "drillsim",
         .Help = kHelp,
         .Icon = ":/drillsim/drillsim.png",
         .FontPixelSize = 0,
         .Windows = &cutsim::desktop::ShowWindows<drillsim::MainWindow, drillsim::TForm2>});
}
