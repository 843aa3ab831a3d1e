#include <QApplication>

#include "desktop/Display.h"
#include "window/Unit1.h"
#include "window/Unit2.h"

int main(int argc, char* argv[]) {
    // A display that cannot be reached ends the start with one line and exit code 1.
    cutsim::desktop::DisplayStart start("millsim", argc, argv);
    if (!start.Possible()) return 1;
    QApplication application(argc, argv);
    start.Opened();
    QApplication::setFont(millsim::FormFont());

    // The main window runs FormCreate, which draws the process view; then the instructions
    // window is created hidden; the loop runs until the main window closes.
    millsim::TForm1 form1;
    millsim::TForm2 form2;
    form1.SetHelpWindow(form2);
    form1.show();
    return QApplication::exec();
}
