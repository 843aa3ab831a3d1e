/*
 * Builds the main window by wrapping a new TForm1 in the frame and describing millsim to that
 * frame through a FrameProgram. Program fills in the name, model line, run header and trace looks,
 * plus three callbacks that read the form's simulation. The constructor then forwards each sample
 * the form takes to the frame's run record.
 */
#include "millsim/window/MainWindow.h"

#include <QCoreApplication>
#include <utility>

#include "common/chart/Oscilloscope.h"
#include "common/widgets/Colors.h"
#include "common/widgets/Controls.h"
#include "millsim/model/MillingReadouts.h"
#include "millsim/window/Unit1.h"

namespace millsim {

namespace {

namespace Colors = cutsim::desktop::Colors;
using cutsim::desktop::AxisSide;

cutsim::desktop::FrameProgram Program(TForm1& form) {
    const MillingSimulation& model = form.Simulation();
    // The separator is read once, when the program is built, and captured by value, so all three
    // callbacks use that same separator.
    const char separator = cutsim::desktop::DecimalSeparator();
    cutsim::desktop::FrameProgram program = cutsim::desktop::FormProgram(form);
    program.Name = QStringLiteral("millsim");
    program.ModelLine = [] {
        return QCoreApplication::translate(
            "millsim::MainWindow",
            "Čeono glodanje: ukupna i srednja sila rezanja zuba i dubina rezanja "
            "prema glodalu, režimu rezanja i materijalu obratka.");
    };
    program.RunHeader = kRunHeader;
    program.TraceLooks = {{AxisSide::Left, Colors::LightRed},
                          {AxisSide::Left, Colors::LightYellow},
                          {AxisSide::Right, Colors::LightCyan}};
    // The model is captured by reference, so each call reads the simulation as it stands then; the
    // form must outlive these callbacks.
    program.Readouts = [&model, separator] { return ReadoutTexts(ReadMilling(model), separator); };
    program.RunFileStem = [&model, separator] { return RunFileStem(model, separator); };
    program.RegimeText = [&model, separator] { return RegimeText(model, separator); };
    return program;
}

}  // namespace

MainWindow::MainWindow(cutsim::desktop::MessagePresenter presenter)
    : FormWindow(new TForm1(std::move(presenter)), &Program) {
    connect(&Form(), &TForm1::SampleTaken, this, [this] {
        // The form emits SampleTaken only while ticking, right after it takes the trace points, so
        // the newest sample is the sub-step just computed.
        const MillingSample sample = NewestSample(Form().Simulation());
        RecordSample(sample.Time, sample.Values);
    });
}

}  // namespace millsim
