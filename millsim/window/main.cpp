// millsim: face milling, animated, with the total and mean force of the teeth and their depth
// of cut on an oscilloscope. Start it in its own folder: the cutter's frame pictures are read
// from the current directory.

#include "common/form/ProgramStart.h"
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
    return cutsim::desktop::RunProgram(
        argc, argv,
        {.Name = "millsim",
         .Help = kHelp,
         .Icon = ":/millsim/millsim.png",
         .FontPixelSize = millsim::FontPixelSize,
         .Windows = &cutsim::desktop::ShowWindows<millsim::MainWindow, millsim::TForm2>});
}
