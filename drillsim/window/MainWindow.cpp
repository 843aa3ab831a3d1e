/*
 * Builds the simulator's main window around the form. Program fills the generic frame window's
 * description: its name, model line, run header, trace colours, and the texts read from the live
 * model. The constructor records the newest sample each time the form reports one, which feeds the
 * window's traces.
 */
#include "drillsim/window/MainWindow.h"

#include <QCoreApplication>
#include <utility>

#include "common/chart/Oscilloscope.h"
#include "common/widgets/Colors.h"
#include "common/widgets/Controls.h"
#include "drillsim/model/DrillingReadouts.h"
#include "drillsim/window/Unit1.h"

namespace drillsim {

namespace {

namespace Colors = cutsim::desktop::Colors;
using cutsim::desktop::AxisSide;

cutsim::desktop::FrameProgram Program(TForm1& form) {
    const DrillingSimulation& model = form.Simulation();
    const char separator = cutsim::desktop::DecimalSeparator();
    cutsim::desktop::FrameProgram program = cutsim::desktop::FormProgram(form);
    program.Name = QStringLiteral("drillsim");
    program.ModelLine = [] {
        return QCoreApplication::translate(
            "drillsim::MainWindow",
            "Bušenje i proširivanje otvora: aksijalni otpor i moment bušenja "
            "prema režimu rezanja, alatu i materijalu obratka.");
    };
    program.RunHeader = kRunHeader;
    program.TraceLooks = {{AxisSide::Left, Colors::LightRed}, {AxisSide::Right, Colors::LightCyan}};
    // The lambdas hold a reference to the form's model, so each call reads its current state. The
    // decimal separator is the one in effect when Program ran.
    program.Readouts = [&model, separator] { return ReadoutTexts(ReadDrilling(model), separator); };
    program.RunFileStem = [&model, separator] { return RunFileStem(model, separator); };
    program.RegimeText = [&model, separator] { return RegimeText(model, separator); };
    return program;
}

}  // namespace

MainWindow::MainWindow(cutsim::desktop::MessagePresenter presenter)
    : FormWindow(new TForm1(std::move(presenter)), &Program) {
    // Time and values are taken from the model's newest sample at the moment the signal arrives.
    connect(&Form(), &TForm1::SampleTaken, this, [this] {
        const DrillingSample sample = NewestSample(Form().Simulation());
        RecordSample(sample.Time, sample.Values);
    });
}

}  // namespace drillsim
