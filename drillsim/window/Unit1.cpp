/*
 * Builds the drilling simulator's main form and joins its controls to the one DrillingSimulation.
 * The constructor lays out the controls, sets the chart's axes and series, the tab order and the
 * signal connections, and writes the texts of the language in use. Only then does it let the model
 * initialize, so every display call finds its control. Control events reach the model through
 * small handlers wrapped in Messages.Guard. The model answers through the DrillingDisplay methods,
 * which fill the edits, redraw the process view from FrameBitmap and copy the force and torque
 * traces into the chart.
 */
#include "drillsim/window/Unit1.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointF>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <utility>

#include "common/chart/Oscilloscope.h"
#include "common/frame/Translation.h"
#include "common/widgets/ChoiceText.h"
#include "common/widgets/Colors.h"
#include "common/widgets/Controls.h"
#include "common/widgets/Image.h"
#include "common/widgets/SpinEdit.h"
#include "drillsim/view/ProcessView.h"
#include "drillsim/window/DrillingFormExperiment.h"
#include "drillsim/window/ModelTexts.h"

namespace drillsim {

namespace {

namespace Colors = cutsim::desktop::Colors;
using cutsim::desktop::AxisSide;
using cutsim::desktop::MakeButton;
using cutsim::desktop::MakeComboBox;
using cutsim::desktop::MakeEdit;
using cutsim::desktop::MakeGroupBox;
using cutsim::desktop::MakeLabel;
using cutsim::desktop::MakePanel;
using cutsim::desktop::MakeRadioButton;
using cutsim::desktop::MakeSpinEdit;
using cutsim::desktop::SpinEdit;
using cutsim::desktop::SpinSettings;
using cutsim::desktop::StrToInt;

// The window's place on the screen; its client area is its outer size of 614 × 529 px less
// the frame and title bar. The lettering of every control: DejaVu Sans is wider than the
// lettering the layout was made for, so it is set a little smaller than 8 pt to keep every
// caption inside its place.
cutsim::desktop::FormLook Look() {
    return {.ObjectName = QStringLiteral("Form1"),
            .Icon = QStringLiteral(":/drillsim/drillsim.png"),
            .Position = {194, 196},
            .Size = {606, 502},
            .FontPixelSize = 11};
}

// Timer1 fires every 50 ms, so a running simulation gets up to 20 ticks a second.
constexpr int TimerIntervalMs = 50;
constexpr double NewtonsPerForceStep = 1000.0;  // SpinEdit6 counts the force maximum in kN

constexpr SpinSettings DrillSizeBox{{160, 32, 17, 22}, 1, 7, 4, 1};         // row of the drill set
constexpr SpinSettings PreHoleBox{{128, 120, 49, 22}, 0, 30, 0, 1};         // mm
constexpr SpinSettings CuttingSpeedBox{{144, 16, 49, 22}, 5, 80, 30, 1};    // m/min
constexpr SpinSettings FeedBox{{176, 48, 17, 22}, 5, 100, 20, 5};           // 0.01 mm/rev
constexpr SpinSettings HoleDepthBox{{144, 80, 49, 22}, 1, 130, 20, 1};      // mm
// The axis boxes match the chart at start: 6 kN × NewtonsPerForceStep = 6000 N = ForceAxisMaximum,
// and TorqueMaximumBox's 60 N·m equals TorqueAxisMaximum with no conversion.
constexpr SpinSettings ForceMaximumBox{{16, 40, 49, 22}, 1, 20, 6, 1};      // kN
constexpr SpinSettings TorqueMaximumBox{{16, 104, 49, 22}, 1, 200, 60, 1};  // N·m

// The chart's vertical ranges at start; the axis boxes start at the same maxima.
constexpr double ForceAxisMaximum = 6000.0;  // N
constexpr double TorqueAxisMaximum = 60.0;   // N·m

}  // namespace

// The order of steps matters. The model's texts are registered before any can be shown.
// CreateControls comes before SetUpChart, SetTabOrder and ConnectHandlers, which all dereference
// the pointers it fills. FormCreate comes last, because Initialize draws the view through this
// window's RedrawView.
TForm1::TForm1(cutsim::desktop::MessagePresenter presenter, QWidget* parent)
    : ModelForm(std::move(presenter), Look(), parent) {
    RegisterModelTexts();
    CreateControls();
    SetUpChart();
    SetTabOrder();
    ConnectHandlers();
    RetranslateUi();
    FormCreate();
    // Button1 heads SetTabOrder's chain, so the focus starts where the Tab order begins.
    Button1->setFocus();
}

void TForm1::CreateControls() {
    // Image1 sits right of Panel1, whose right edge is 8 + 217 = 225 px, short of the view's left
    // edge at 232 px.
    Image1 = new cutsim::desktop::Image(ViewWidthPx, ViewHeightPx, this);
    Image1->move(232, 0);

    Panel1 = MakePanel(this, {8, 8, 217, 281});
    Label1 = MakeLabel(Panel1, 48, 8, QString());
    // This is a copy of Label1's own font with bold set, so it keeps the form's pixel size and
    // changes no other label.
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = MakeLabel(Panel1, 16, 40, QString());
    Edit1 = MakeEdit(Panel1, {128, 32, 33, 21}, "20");
    SpinEdit1 = MakeSpinEdit(Panel1, DrillSizeBox);
    RadioButton1 = MakeRadioButton(Panel1, {8, 64, 17, 17});
    // Drilling is the mode at start, so the pre-hole captions and box below start hidden;
    // RadioButton2Click shows them.
    RadioButton1->setChecked(true);
    Label12 = MakeLabel(Panel1, 32, 64, QString());
    RadioButton2 = MakeRadioButton(Panel1, {8, 88, 17, 17});
    Label13 = MakeLabel(Panel1, 32, 88, QString());
    Label6 = MakeLabel(Panel1, 24, 112, QString());
    Label6->hide();
    Label7 = MakeLabel(Panel1, 24, 128, QString());
    Label7->hide();
    SpinEdit5 = MakeSpinEdit(Panel1, PreHoleBox);
    SpinEdit5->hide();

    GroupBox2 = MakeGroupBox(Panel1, {8, 152, 201, 113}, QString());
    Label3 = MakeLabel(GroupBox2, 8, 24, QString());
    SpinEdit2 = MakeSpinEdit(GroupBox2, CuttingSpeedBox);
    Label4 = MakeLabel(GroupBox2, 8, 56, QString());
    // The text is built with the locale's decimal separator, so it matches FeedBox's start of 20
    // hundredths, i.e. 0.2 mm/rev, until the model shows its own text through ShowFeed.
    Edit2 = MakeEdit(GroupBox2, {144, 48, 33, 21},
                     QString("0") + QChar(cutsim::desktop::DecimalSeparator()) + "2");
    SpinEdit3 = MakeSpinEdit(GroupBox2, FeedBox);
    Label5 = MakeLabel(GroupBox2, 8, 88, QString());
    SpinEdit4 = MakeSpinEdit(GroupBox2, HoleDepthBox);

    // Each list shows its prompt until a material is chosen; the tool list takes its entries from
    // kToolMaterialNames, the work list from the names in kWorkMaterials.
    ComboBox1 = MakeComboBox(this, {8, 296, 217, 21}, ToolMaterialPrompt(),
                             cutsim::desktop::ListItems(kToolMaterialNames));
    ComboBox2 = MakeComboBox(this, {8, 328, 217, 21}, WorkMaterialPrompt(),
                             cutsim::desktop::NamedItems(kWorkMaterials));

    Button3 = MakeButton(this, {8, 384, 57, 25}, QString());
    Button4 = MakeButton(this, {72, 384, 57, 25}, QString());
    Button5 = MakeButton(this, {8, 424, 121, 25}, QString());
    Button1 = MakeButton(this, {8, 464, 57, 25}, QString());
    Button2 = MakeButton(this, {72, 464, 57, 25}, QString());

    Panel2 = MakePanel(this, {136, 360, 89, 137});
    Label8 = MakeLabel(Panel2, 16, 8, QString());
    Label9 = MakeLabel(Panel2, 18, 24, QString());
    SpinEdit6 = MakeSpinEdit(Panel2, ForceMaximumBox);
    Label11 = MakeLabel(Panel2, 16, 72, QString());
    Label10 = MakeLabel(Panel2, 10, 88, QString());
    SpinEdit7 = MakeSpinEdit(Panel2, TorqueMaximumBox);

    Chart1 = new cutsim::desktop::Oscilloscope(this);
    // Chart1 shares Image1's left edge at 232 px and spans the same 369 px width.
    Chart1->setGeometry(232, 360, 369, 137);

    Timer1 = new QTimer(this);
    Timer1->setInterval(TimerIntervalMs);

    // Every control answers to its form name.
    const std::pair<QObject*, const char*> names[]{
        {Image1, "Image1"},
        {Panel1, "Panel1"},
        {Label1, "Label1"},
        {Label2, "Label2"},
        {Edit1, "Edit1"},
        {SpinEdit1, "SpinEdit1"},
        {RadioButton1, "RadioButton1"},
        {Label12, "Label12"},
        {RadioButton2, "RadioButton2"},
        {Label13, "Label13"},
        {Label6, "Label6"},
        {Label7, "Label7"},
        {SpinEdit5, "SpinEdit5"},
        {GroupBox2, "GroupBox2"},
        {Label3, "Label3"},
        {SpinEdit2, "SpinEdit2"},
        {Label4, "Label4"},
        {Edit2, "Edit2"},
        {SpinEdit3, "SpinEdit3"},
        {Label5, "Label5"},
        {SpinEdit4, "SpinEdit4"},
        {ComboBox1, "ComboBox1"},
        {ComboBox2, "ComboBox2"},
        {Button3, "Button3"},
        {Button4, "Button4"},
        {Button5, "Button5"},
        {Button1, "Button1"},
        {Button2, "Button2"},
        {Panel2, "Panel2"},
        {Label8, "Label8"},
        {Label9, "Label9"},
        {SpinEdit6, "SpinEdit6"},
        {Label11, "Label11"},
        {Label10, "Label10"},
        {SpinEdit7, "SpinEdit7"},
        {Chart1, "Chart1"},
        {Timer1, "Timer1"},
    };
    // setObjectName gives each object its form name, so QObject::findChild and other lookups by
    // name find it.
    for (const auto& [control, name] : names) control->setObjectName(name);
}

void TForm1::SetUpChart() {
    // The ranges; the titles, in the language in use, come from RetranslateUi.
    Chart1->SetVerticalAxis(AxisSide::Left, QString(), Colors::Red, 0.0, ForceAxisMaximum);
    Chart1->SetVerticalAxis(AxisSide::Right, QString(), Colors::Blue, 0.0, TorqueAxisMaximum);
    // Each line takes the colour of its points on the black plotting area: light red for the
    // force, light cyan for the torque.
    Series1 = Chart1->AddSeries(AxisSide::Left, Colors::LightRed);
    // Series1 and Series2 keep the indices AddSeries returns. RefreshOscilloscope passes them to
    // ReplacePoints, so they must be set before the model first refreshes the chart.
    Series2 = Chart1->AddSeries(AxisSide::Right, Colors::LightCyan);
}

void TForm1::RetranslateUi() {
    // Each tr key is the Serbian Latin text itself, which comes back unchanged when that language
    // is chosen again.
    setWindowTitle(tr("Odredjivanje otpora rezanja pri busenju i prosirivanju"));
    const std::pair<QLabel*, QString> captions[]{
        {Label1, tr("POLAZNI PODACI")},
        {Label2, tr("Prečnik burgije, mm")},
        {Label12, tr("Bušenje")},
        {Label13, tr("Proširivanje")},
        {Label6, tr("Prečnik otvora")},
        {Label7, tr("obratka, mm")},
        {Label3, tr("Brzina rezanja, m/min")},
        {Label4, tr("Korak, mm/o")},
        {Label5, tr("Dubina otvora, mm")},
        {Label8, tr("Maksimalna")},
        {Label9, tr("sila, kN")},
        {Label11, tr("Maksimalni")},
        {Label10, tr("moment, Nm")},
    };
    // Each caption stays sized to its text, from the same top-left corner.
    for (const auto& [label, caption] : captions) {
        label->setText(caption);
        // Captions differ in length between languages, so each label is resized after its text
        // changes. Otherwise it keeps its old width and may cut the new text off.
        label->adjustSize();
    }
    GroupBox2->setTitle(tr("Režim rezanja"));
    RetranslateControls();
    // The titles take the colours their axes got in SetUpChart: red for the force, blue for the
    // torque.
    Chart1->SetVerticalTitle(AxisSide::Left, tr("Aksijalni otpor, N"), Colors::Red);
    Chart1->SetVerticalTitle(AxisSide::Right, tr("Monent bušenja, Nm"), Colors::Blue);
}

void TForm1::SetTabOrder() {
    const QList<QWidget*> order{Button1,   Button2,   SpinEdit2, SpinEdit3,    Edit2,
                                SpinEdit4, Edit1,     SpinEdit1, RadioButton1, RadioButton2,
                                SpinEdit5, ComboBox1, ComboBox2, Chart1,       Button3,
                                Button4,   Button5,   SpinEdit6, SpinEdit7};
    // Each call links one widget to the next, so the 19 widgets give 18 links, from Button1
    // through to SpinEdit7.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm1::ConnectHandlers() {
    connect(SpinEdit1, &SpinEdit::Changed, this, &TForm1::SpinEdit1Change);
    connect(SpinEdit2, &SpinEdit::Changed, this, &TForm1::SpinEdit2Change);
    connect(SpinEdit3, &SpinEdit::Changed, this, &TForm1::SpinEdit3Change);
    connect(SpinEdit4, &SpinEdit::Changed, this, &TForm1::SpinEdit4Change);
    connect(SpinEdit5, &SpinEdit::Changed, this, &TForm1::SpinEdit5Change);
    connect(RadioButton1, &QRadioButton::clicked, this, &TForm1::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TForm1::RadioButton2Click);
    // Qt emits currentIndexChanged also when code sets the index, as the tests do, so a choice
    // made in code reaches the handler like a user's.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox1Change);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox2Change);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    // Each timeout runs one Timer1Timer tick, every TimerIntervalMs while the timer is active.
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(SpinEdit6, &SpinEdit::Changed, this, &TForm1::SpinEdit6Change);
    connect(SpinEdit7, &SpinEdit::Changed, this, &TForm1::SpinEdit7Change);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
}

// --- DrillingDisplay ---

void TForm1::ShowDrillDiameter(const std::string& text) {
    // The model formats the number, and the window puts its text in unchanged; ShowFeed does the
    // same for Edit2.
    Edit1->setText(QString::fromStdString(text));
}

void TForm1::ShowFeed(const std::string& text) {
    Edit2->setText(QString::fromStdString(text));
}

void TForm1::RedrawView() {
    // Redraw hands the lambda a canvas; DrawProcessView paints the model's current state using the
    // frame bitmap.
    Image1->Redraw([this](cutsim::raster::Canvas& canvas) {
        DrawProcessView(canvas, Simulation_, FrameBitmap);
    });
}

void TForm1::RefreshOscilloscope() {
    // Each series is built from TimeAxis paired with one trace; the member lists hold the points
    // between refreshes.
    cutsim::desktop::TakePoints(ForcePoints_, Simulation_.TimeAxis, Simulation_.ForceTrace);
    cutsim::desktop::TakePoints(TorquePoints_, Simulation_.TimeAxis, Simulation_.TorqueTrace);
    // One ReplacePoints call carries both series, so the force and torque lines change together.
    Chart1->ReplacePoints({{Series1, ForcePoints_}, {Series2, TorquePoints_}});
    // SampleTaken is emitted only while Ticking() holds, so refreshes outside the run's ticks emit
    // nothing.
    if (Ticking()) emit SampleTaken();
}

void TForm1::Alert(std::string_view text, cutsim::AlertKind kind) {
    // This only passes the alert on to the shared form. As the language test shows, the message
    // box then shows it translated, while Alerted carries the model's own words.
    SimulatorForm::Alert(text, kind);
}

void TForm1::SetRunning(bool running) {
    SimulatorForm::SetRunning(running);
}

// --- Handlers ---

void TForm1::FormCreate() {
    // FrameBitmap was created, empty, with the window; the model draws the view once.
    Messages.Guard([this] { Simulation_.Initialize(*this); });
}

void TForm1::SpinEdit1Change() {
    Messages.Guard([this] {
        // The depth box is read only when the travel limit needs it, after the new drill row
        // has taken effect; a depth box without a number stops the operation there.
        Simulation_.SetDrillSize(StrToInt(SpinEdit1->Text()),
                                 [this] { return StrToInt(SpinEdit4->Text()); });
    });
}

void TForm1::SpinEdit2Change() {
    Messages.Guard([this] { Simulation_.SetCuttingSpeed(StrToInt(SpinEdit2->Text())); });
}

// The box counts hundredths of a millimetre per revolution, and that integer goes to SetFeed as
// is: 20 stands for 0.2 mm/rev.
void TForm1::SpinEdit3Change() {
    Messages.Guard([this] { Simulation_.SetFeed(StrToInt(SpinEdit3->Text())); });
}

void TForm1::SpinEdit4Change() {
    Messages.Guard([this] { Simulation_.SetHoleDepth(StrToInt(SpinEdit4->Text())); });
}

void TForm1::SpinEdit5Change() {
    Messages.Guard([this] { Simulation_.SetPreHoleDiameter(StrToInt(SpinEdit5->Text())); });
}

void TForm1::RadioButton1Click() {
    // The pre-hole inputs are hidden before the model switches mode, so they stay hidden even if
    // SelectDrilling throws and Guard reports it.
    Messages.Guard([this] {
        Label6->hide();
        Label7->hide();
        SpinEdit5->hide();
        Simulation_.SelectDrilling();
    });
}

void TForm1::RadioButton2Click() {
    // The inputs are shown first, so the pre-hole box is visible whether or not SelectEnlarging
    // succeeds.
    Messages.Guard([this] {
        Label6->show();
        Label7->show();
        SpinEdit5->show();
        Simulation_.SelectEnlarging();
    });
}

void TForm1::SpinEdit6Change() {
    // The box counts kN and the axis counts newtons: 10 in the box sets the left maximum to 10 ×
    // 1000 = 10000 N.
    Messages.Guard(
        [this] { Chart1->SetLeftMaximum(StrToInt(SpinEdit6->Text()) * NewtonsPerForceStep); });
}

void TForm1::SpinEdit7Change() {
    // The torque box and its axis both count N·m, so the value goes over unchanged: 90 sets a
    // maximum of 90.
    Messages.Guard([this] { Chart1->SetRightMaximum(StrToInt(SpinEdit7->Text())); });
}

std::unique_ptr<cutsim::lab::ExperimentProgram> TForm1::MakeExperimentProgram() {
    // Each call makes a new DrillingFormExperiment bound to this form, and the caller owns it
    // through the returned unique_ptr.
    return std::make_unique<DrillingFormExperiment>(*this);
}

}  // namespace drillsim
