#include "millsim/window/Unit1.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPointF>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "common/chart/Oscilloscope.h"
#include "common/frame/Translation.h"
#include "common/widgets/ChoiceText.h"
#include "common/widgets/Colors.h"
#include "common/widgets/Controls.h"
#include "common/widgets/Image.h"
#include "common/widgets/SpinEdit.h"
#include "millsim/model/MillingTables.h"
#include "millsim/view/ProcessView.h"
#include "millsim/window/MillingFormExperiment.h"
#include "millsim/window/ModelTexts.h"
#include "millsim/window/Unit2.h"

namespace millsim {

namespace {

namespace Colors = cutsim::desktop::Colors;
using cutsim::desktop::AxisSide;
using cutsim::desktop::MakeButton;
using cutsim::desktop::MakeComboBox;
using cutsim::desktop::MakeEdit;
using cutsim::desktop::MakeGroupBox;
using cutsim::desktop::MakePanel;
using cutsim::desktop::MakeSpinEdit;
using cutsim::desktop::SpinEdit;
using cutsim::desktop::SpinSettings;
using cutsim::desktop::StrToInt;

// The window's place on the screen; its client area is its outer size of 599 × 475 px less a
// 4 px border on each side and a 19 px title bar.
cutsim::desktop::FormLook Look() {
    return {.ObjectName = QStringLiteral("Form1"),
            .Icon = QStringLiteral(":/millsim/millsim.png"),
            .Position = {199, 147},
            .Size = {591, 448},
            .FontPixelSize = FontPixelSize};
}

constexpr int TimerIntervalMs = 50;
constexpr int LongCaptionSpacingPercent = 96;
// Room above a caption for the caron of a capital (Š) and the baseline where an 11 px font
// would have it.
constexpr int LabelTopRoomPx = 2;

constexpr SpinSettings CutterDiameterBox{{128, 16, 49, 22}, 50, 240, 100, 10};  // mm
constexpr SpinSettings CutterSizeBox{{160, 40, 17, 22}, 1, 4, 1, 1};  // row of the cutter table
constexpr SpinSettings CuttingSpeedBox{{128, 16, 49, 22}, 60, 250, 100, 10};    // m/min
constexpr SpinSettings FeedRateBox{{128, 40, 49, 22}, 50, 600, 400, 10};        // mm/min
constexpr SpinSettings AllowanceBox{{160, 64, 17, 22}, 5, 80, 59, 1};           // 0.1 mm
constexpr SpinSettings WorkpieceWidthBox{{136, 216, 49, 22}, 10, 250, 50, 1};   // mm
constexpr SpinSettings ForceMaximumBox{{8, 24, 49, 22}, 100, 9000, 4000, 100};  // N
constexpr SpinSettings DepthMaximumBox{{8, 72, 49, 22}, 1, 100, 20, 1};         // mm

// The chart's vertical ranges at start; the axis boxes start at the same maxima.
constexpr double ForceAxisMaximum = 4000.0;  // N
constexpr double DepthAxisMaximum = 20.0;    // mm

QLabel* MakeLabel(QWidget* parent, int left, int top, const QString& caption) {
    return cutsim::desktop::MakeLabel(parent, left, top, caption, LabelTopRoomPx);
}

}  // namespace

TForm1::TForm1(cutsim::desktop::MessagePresenter presenter, QWidget* parent)
    : ModelForm(std::move(presenter), Look(), parent) {
    RegisterModelTexts();
    CreateControls();
    SetUpChart();
    SetTabOrder();
    ConnectHandlers();
    RetranslateUi();
    FormCreate();
    Button1->setFocus();
}

void TForm1::CreateControls() {
    Image1 = new cutsim::desktop::Image(ViewWidthPx, ViewHeightPx, this);
    Image1->move(216, 8);

    Panel1 = MakePanel(this, {8, 8, 201, 249});
    Label1 = MakeLabel(Panel1, 48, 8, QString());
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);

    GroupBox2 = MakeGroupBox(Panel1, {8, 32, 185, 73}, QString());
    Label2 = MakeLabel(GroupBox2, 8, 24, QString());
    SpinEdit1 = MakeSpinEdit(GroupBox2, CutterDiameterBox);
    Label3 = MakeLabel(GroupBox2, 8, 48, QString());
    Edit1 = MakeEdit(GroupBox2, {128, 40, 33, 21}, QStringLiteral("8"));
    SpinEdit2 = MakeSpinEdit(GroupBox2, CutterSizeBox);

    GroupBox1 = MakeGroupBox(Panel1, {8, 112, 185, 97}, QString());
    Label4 = MakeLabel(GroupBox1, 8, 24, QString());
    SpinEdit3 = MakeSpinEdit(GroupBox1, CuttingSpeedBox);
    Label5 = MakeLabel(GroupBox1, 8, 39, QString());
    Label8 = MakeLabel(GroupBox1, 8, 52, QString());
    SpinEdit4 = MakeSpinEdit(GroupBox1, FeedRateBox);
    Label6 = MakeLabel(GroupBox1, 8, 72, QString());
    // The longest caption runs into Edit2 in the wider stand-in font unless set a little
    // tighter.
    QFont tighter = Label6->font();
    tighter.setLetterSpacing(QFont::PercentageSpacing, LongCaptionSpacingPercent);
    Label6->setFont(tighter);
    Edit2 = MakeEdit(GroupBox1, {128, 64, 33, 21}, QStringLiteral("5,9"));
    SpinEdit5 = MakeSpinEdit(GroupBox1, AllowanceBox);

    Label7 = MakeLabel(Panel1, 8, 224, QString());
    SpinEdit6 = MakeSpinEdit(Panel1, WorkpieceWidthBox);

    ComboBox1 = MakeComboBox(this, {8, 272, 201, 21}, ToolMaterialPrompt(),
                             cutsim::desktop::ListItems(kToolMaterialNames));
    ComboBox2 = MakeComboBox(this, {8, 304, 201, 21}, WorkMaterialPrompt(),
                             cutsim::desktop::NamedItems(kWorkMaterials));

    Button3 = MakeButton(this, {8, 344, 57, 25}, QString());
    Button4 = MakeButton(this, {72, 344, 57, 25}, QString());
    Button5 = MakeButton(this, {8, 376, 121, 25}, QString());
    Button1 = MakeButton(this, {8, 416, 57, 25}, QString());
    Button2 = MakeButton(this, {72, 416, 57, 25}, QString());

    Panel2 = MakePanel(this, {136, 336, 73, 105});
    Label9 = MakeLabel(Panel2, 8, 8, QString());
    SpinEdit7 = MakeSpinEdit(Panel2, ForceMaximumBox);
    Label10 = MakeLabel(Panel2, 4, 56, QString());
    SpinEdit8 = MakeSpinEdit(Panel2, DepthMaximumBox);

    Chart1 = new cutsim::desktop::Oscilloscope(this);
    Chart1->setGeometry(216, 296, 369, 145);
    Chart1->setFocusPolicy(Qt::NoFocus);

    Timer1 = new QTimer(this);
    Timer1->setInterval(TimerIntervalMs);

    // Every control answers to its form name.
    const std::pair<QObject*, const char*> names[]{
        {Image1, "Image1"},       {Panel1, "Panel1"},       {Label1, "Label1"},
        {GroupBox2, "GroupBox2"}, {Label2, "Label2"},       {SpinEdit1, "SpinEdit1"},
        {Label3, "Label3"},       {Edit1, "Edit1"},         {SpinEdit2, "SpinEdit2"},
        {GroupBox1, "GroupBox1"}, {Label4, "Label4"},       {SpinEdit3, "SpinEdit3"},
        {Label5, "Label5"},       {Label8, "Label8"},       {SpinEdit4, "SpinEdit4"},
        {Label6, "Label6"},       {Edit2, "Edit2"},         {SpinEdit5, "SpinEdit5"},
        {Label7, "Label7"},       {SpinEdit6, "SpinEdit6"}, {ComboBox1, "ComboBox1"},
        {ComboBox2, "ComboBox2"}, {Button3, "Button3"},     {Button4, "Button4"},
        {Button5, "Button5"},     {Button1, "Button1"},     {Button2, "Button2"},
        {Panel2, "Panel2"},       {Label9, "Label9"},       {SpinEdit7, "SpinEdit7"},
        {Label10, "Label10"},     {SpinEdit8, "SpinEdit8"}, {Chart1, "Chart1"},
        {Timer1, "Timer1"},
    };
    for (const auto& [control, name] : names) control->setObjectName(name);
}

void TForm1::SetUpChart() {
    // The ranges; the titles, in the language in use, come from RetranslateUi.
    Chart1->SetVerticalAxis(AxisSide::Left, QString(), Colors::Red, 0.0, ForceAxisMaximum);
    Chart1->SetVerticalAxis(AxisSide::Right, QString(), Colors::Blue, 0.0, DepthAxisMaximum);
    // Each line takes the colour of its points on the black plotting area: light red, light
    // cyan and light yellow, the mean force drawn last, on top.
    Series1 = Chart1->AddSeries(AxisSide::Left, Colors::LightRed);
    Series2 = Chart1->AddSeries(AxisSide::Right, Colors::LightCyan);
    Series3 = Chart1->AddSeries(AxisSide::Left, Colors::LightYellow);
}

void TForm1::RetranslateUi() {
    setWindowTitle(tr("Odredjivanje otpora rezanja pri ceonom glodanju"));
    const std::pair<QLabel*, QString> captions[]{
        {Label1, tr("POLAZNI PODACI")},
        {Label2, tr("Prečnik glodana, mm")},
        {Label3, tr("Broj  zuba")},
        {Label4, tr("Brzina, m/min")},
        {Label5, tr("Brizina pomoćnog")},
        {Label8, tr("kretanja, mm/min")},
        {Label6, tr("Dodatak za obradu, mm")},
        {Label7, tr("Širina obratka, mm")},
        {Label9, tr("F max, N")},
        {Label10, tr("Dubina, mm")},
    };
    // Each caption stays sized to its text, from the same top-left corner.
    for (const auto& [label, caption] : captions) {
        label->setText(caption);
        label->adjustSize();
    }
    GroupBox2->setTitle(tr("Karakteristike alata"));
    GroupBox1->setTitle(tr("Režim rezanja"));
    RetranslateControls();
    Chart1->SetVerticalTitle(AxisSide::Left, tr("Sila F1, N"), Colors::Red);
    Chart1->SetVerticalTitle(AxisSide::Right, tr("Dubina rezanja, mm"), Colors::Blue);
}

void TForm1::SetTabOrder() {
    // Exit, Help, the inputs of Panel1 (regime, then tool, then width), Chart1, Proces, Pauza,
    // Polazno stanje, the two materials, and the two axis boxes.
    const QList<QWidget*> order{Button1,   Button2,   SpinEdit3, SpinEdit4, SpinEdit5, Edit2,
                                SpinEdit1, SpinEdit2, Edit1,     SpinEdit6, Chart1,    Button3,
                                Button4,   Button5,   ComboBox1, ComboBox2, SpinEdit7, SpinEdit8};
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm1::ConnectHandlers() {
    connect(SpinEdit1, &SpinEdit::Changed, this, &TForm1::SpinEdit1Change);
    connect(SpinEdit2, &SpinEdit::Changed, this, &TForm1::SpinEdit2Change);
    connect(SpinEdit3, &SpinEdit::Changed, this, &TForm1::SpinEdit3Change);
    connect(SpinEdit4, &SpinEdit::Changed, this, &TForm1::SpinEdit4Change);
    connect(SpinEdit5, &SpinEdit::Changed, this, &TForm1::SpinEdit5Change);
    connect(SpinEdit6, &SpinEdit::Changed, this, &TForm1::SpinEdit6Change);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox1Change);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox2Change);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(SpinEdit7, &SpinEdit::Changed, this, &TForm1::SpinEdit7Change);
    connect(SpinEdit8, &SpinEdit::Changed, this, &TForm1::SpinEdit8Change);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
}

// --- MillingDisplay ---

void TForm1::ShowToothCount(const std::string& text) {
    Edit1->setText(QString::fromStdString(text));
}

void TForm1::ShowAllowance(const std::string& text) {
    Edit2->setText(QString::fromStdString(text));
}

void TForm1::SetAllowanceLimit(std::int32_t tenths) {
    SpinEdit5->SetMaxValue(tenths);
}

void TForm1::RedrawView() {
    Image1->Redraw([this](cutsim::raster::Canvas& canvas) {
        DrawProcessView(canvas, Simulation_, FrameBitmap);
    });
}
void TForm1::RefreshOscilloscope() {
    // The points are taken now, as the traces stand at this call (the model shifts them right
    // after); only handing them to the chart may wait for the end of the tick.
    cutsim::desktop::TakePoints(ForcePoints_, Simulation_.TimeAxis, Simulation_.ForceTrace);
    cutsim::desktop::TakePoints(DepthPoints_, Simulation_.TimeAxis, Simulation_.DepthTrace);
    cutsim::desktop::TakePoints(MeanForcePoints_, Simulation_.TimeAxis, Simulation_.MeanForceTrace);
    // Only a tick refreshes the chart with the refill held; each of its sub-steps is a sample.
    // What follows the sample may end the hold (an alert's box): the chart is then refilled at
    // once.
    if (Ticking()) emit SampleTaken();
    if (Ticking()) {
        ChartRefillPending_ = true;
        return;
    }
    RefillChart();
}

void TForm1::RefillChart() {
    Chart1->ReplacePoints(
        {{Series1, ForcePoints_}, {Series2, DepthPoints_}, {Series3, MeanForcePoints_}});
}

void TForm1::Alert(std::string_view text, cutsim::AlertKind kind) {
    // The box's event loop repaints the window with the chart up to date: the refill held back
    // is made now, and the rest of the tick refills the chart at once.
    EndTick();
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
    Messages.Guard([this] { Simulation_.SetCutterDiameter(StrToInt(SpinEdit1->Text())); });
}

void TForm1::SpinEdit2Change() {
    Messages.Guard([this] { Simulation_.SetCutterSize(StrToInt(SpinEdit2->Text())); });
}

void TForm1::SpinEdit3Change() {
    Messages.Guard([this] { Simulation_.SetCuttingSpeed(StrToInt(SpinEdit3->Text())); });
}

void TForm1::SpinEdit4Change() {
    Messages.Guard([this] { Simulation_.SetFeedRate(StrToInt(SpinEdit4->Text())); });
}

void TForm1::SpinEdit5Change() {
    Messages.Guard([this] { Simulation_.SetAllowance(StrToInt(SpinEdit5->Text())); });
}

void TForm1::SpinEdit6Change() {
    Messages.Guard([this] { Simulation_.SetWorkpieceWidth(StrToInt(SpinEdit6->Text())); });
}

void TForm1::TickEnded() {
    // The model refreshes the chart after each of its two sub-steps, but only the second
    // refresh can ever be seen: the chart's series are refilled once, when the tick is over,
    // with the points taken at that second refresh.
    if (!ChartRefillPending_) return;
    ChartRefillPending_ = false;
    RefillChart();
}

void TForm1::SpinEdit7Change() {
    Messages.Guard([this] { Chart1->SetLeftMaximum(StrToInt(SpinEdit7->Text())); });
}

void TForm1::SpinEdit8Change() {
    Messages.Guard([this] { Chart1->SetRightMaximum(StrToInt(SpinEdit8->Text())); });
}

std::unique_ptr<cutsim::lab::ExperimentProgram> TForm1::MakeExperimentProgram() {
    return std::make_unique<MillingFormExperiment>(*this);
}

}  // namespace millsim
