#include "drillsim/window/Unit1.h"

#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <utility>

#include "common/desktop/Colors.h"
#include "common/desktop/Image.h"
#include "common/desktop/Oscilloscope.h"
#include "common/desktop/SpinEdit.h"
#include "drillsim/view/ProcessView.h"
#include "drillsim/window/Unit2.h"

namespace drillsim {

namespace {

namespace Colors = cutsim::desktop::Colors;
using cutsim::desktop::AxisSide;
using cutsim::desktop::SpinEdit;
using cutsim::desktop::StrToInt;

// Client area of the window: its outer size of 614 × 529 px less the frame and title bar.
constexpr int ClientWidthPx = 606;
constexpr int ClientHeightPx = 502;

// The lettering of every control. DejaVu Sans is wider than the lettering the layout was made
// for, so it is set a little smaller than 8 pt to keep every caption inside its place.
constexpr int FontPixelSize = 11;

constexpr int TimerIntervalMs = 50;
constexpr double NewtonsPerForceStep = 1000.0;  // SpinEdit6 counts the force maximum in kN

// The user's decimal separator, for the diameter and feed texts; a comma where the locale's
// separator is not a single character.
char DecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 0x80 ? point.at(0).toLatin1() : ',';
}

QLabel* MakeLabel(QWidget* parent, const QString& caption, int left, int top) {
    auto* label = new QLabel(caption, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

SpinEdit* MakeSpinEdit(QWidget* parent, QRect geometry, int minimum, int maximum, int start,
                       int step) {
    auto* box = new SpinEdit(parent);
    box->setGeometry(geometry);
    box->SetMinValue(minimum);
    box->SetMaxValue(maximum);
    box->SetIncrement(step);
    box->SetValue(start);
    return box;
}

QLineEdit* MakeEdit(QWidget* parent, QRect geometry, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setGeometry(geometry);
    edit->setReadOnly(true);
    return edit;
}

QFrame* MakePanel(QWidget* parent, QRect geometry) {
    auto* panel = new QFrame(parent);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    return panel;
}

QComboBox* MakeComboBox(QWidget* parent, QRect geometry, const QString& prompt,
                        const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setGeometry(geometry);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(prompt);
    return box;
}

QPushButton* MakeButton(QWidget* parent, QRect geometry, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

QRadioButton* MakeRadioButton(QWidget* parent, QRect geometry) {
    auto* button = new QRadioButton(parent);
    button->setGeometry(geometry);
    return button;
}

}  // namespace

TForm1::TForm1(cutsim::desktop::MessagePresenter presenter, QWidget* parent)
    : QWidget(parent), Messages(this), Simulation_(DecimalSeparator()) {
    if (presenter) Messages.SetPresenter(std::move(presenter));
    setWindowTitle("Odredjivanje otpora rezanja pri busenju i prosirivanju");
    setWindowIcon(QIcon(":/drillsim/drillsim.png"));
    move(194, 196);
    resize(ClientWidthPx, ClientHeightPx);
    QFont lettering("DejaVu Sans");
    lettering.setPixelSize(FontPixelSize);
    setFont(lettering);

    CreateControls();
    SetUpChart();
    SetTabOrder();
    ConnectHandlers();
    FormCreate();
    Button1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
    Image1 = new cutsim::desktop::Image(ProcessViewWidthPx, ProcessViewHeightPx, this);
    Image1->move(232, 0);

    Panel1 = MakePanel(this, {8, 8, 217, 281});
    Label1 = MakeLabel(Panel1, "POLAZNI PODACI", 48, 8);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->adjustSize();
    Label2 = MakeLabel(Panel1, "Prečnik burgije, mm", 16, 40);
    Edit1 = MakeEdit(Panel1, {128, 32, 33, 21}, "20");
    SpinEdit1 = MakeSpinEdit(Panel1, {160, 32, 17, 22}, 1, 7, 4, 1);
    RadioButton1 = MakeRadioButton(Panel1, {8, 64, 17, 17});
    RadioButton1->setChecked(true);
    Label12 = MakeLabel(Panel1, "Bušenje", 32, 64);
    RadioButton2 = MakeRadioButton(Panel1, {8, 88, 17, 17});
    Label13 = MakeLabel(Panel1, "Proširivanje", 32, 88);
    Label6 = MakeLabel(Panel1, "Prečnik otvora", 24, 112);
    Label6->hide();
    Label7 = MakeLabel(Panel1, "obratka, mm", 24, 128);
    Label7->hide();
    SpinEdit5 = MakeSpinEdit(Panel1, {128, 120, 49, 22}, 0, 30, 0, 1);
    SpinEdit5->hide();

    GroupBox2 = new QGroupBox("Režim rezanja", Panel1);
    GroupBox2->setGeometry(8, 152, 201, 113);
    Label3 = MakeLabel(GroupBox2, "Brzina rezanja, m/min", 8, 24);
    SpinEdit2 = MakeSpinEdit(GroupBox2, {144, 16, 49, 22}, 5, 80, 30, 1);
    Label4 = MakeLabel(GroupBox2, "Korak, mm/o", 8, 56);
    Edit2 = MakeEdit(GroupBox2, {144, 48, 33, 21}, QString("0") + QChar(DecimalSeparator()) + "2");
    SpinEdit3 = MakeSpinEdit(GroupBox2, {176, 48, 17, 22}, 5, 100, 20, 5);
    Label5 = MakeLabel(GroupBox2, "Dubina otvora, mm", 8, 88);
    SpinEdit4 = MakeSpinEdit(GroupBox2, {144, 80, 49, 22}, 1, 130, 20, 1);

    ComboBox1 = MakeComboBox(this, {8, 296, 217, 21}, "Materijal alata",
                             {"C7680", "C9681", "K40", "K50", "C9683"});
    ComboBox2 = MakeComboBox(this, {8, 328, 217, 21}, "Materijal obratka",
                             {"C1540", "C1530", "NL 800-2", "SL 300", "C4730", "30HGSA",
                              "CTEL 35-10", "PTEL 70-02", "C4571", "AlMg8"});

    Button3 = MakeButton(this, {8, 384, 57, 25}, "Proces");
    Button4 = MakeButton(this, {72, 384, 57, 25}, "Pauza");
    Button5 = MakeButton(this, {8, 424, 121, 25}, "Polazno stanje");
    Button1 = MakeButton(this, {8, 464, 57, 25}, "Exit");
    Button2 = MakeButton(this, {72, 464, 57, 25}, "Help");

    Panel2 = MakePanel(this, {136, 360, 89, 137});
    Label8 = MakeLabel(Panel2, "Maksimalna", 16, 8);
    Label9 = MakeLabel(Panel2, "sila, N", 18, 24);
    SpinEdit6 = MakeSpinEdit(Panel2, {16, 40, 49, 22}, 1, 20, 6, 1);
    Label11 = MakeLabel(Panel2, "Maksimalni", 16, 72);
    Label10 = MakeLabel(Panel2, "moment, Nm", 10, 88);
    SpinEdit7 = MakeSpinEdit(Panel2, {16, 104, 49, 22}, 1, 200, 60, 1);

    Chart1 = new cutsim::desktop::Oscilloscope(this);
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
    for (const auto& [control, name] : names) control->setObjectName(name);
}

void TForm1::SetUpChart() {
    Chart1->SetTitle("Oscilograf", Colors::Blue);
    Chart1->SetBottomAxis("Vreme, s", Colors::Black);
    Chart1->SetVerticalAxis(AxisSide::Left, "Aksijalni otpor, N", Colors::Red, 0.0, 6000.0);
    Chart1->SetVerticalAxis(AxisSide::Right, "Monent bušenja, Nm", Colors::Blue, 0.0, 60.0);
    Series1 = Chart1->AddSeries(AxisSide::Left, Colors::LightRed);
    // Every torque point the refresh adds is light cyan, which is therefore the colour the torque
    // trace is drawn in (the series' own light green never shows).
    Series2 = Chart1->AddSeries(AxisSide::Right, Colors::LightCyan);
}

void TForm1::SetTabOrder() {
    const QList<QWidget*> order{Button1,   Button2,   SpinEdit2, SpinEdit3,    Edit2,
                                SpinEdit4, Edit1,     SpinEdit1, RadioButton1, RadioButton2,
                                SpinEdit5, ComboBox1, ComboBox2, Chart1,       Button3,
                                Button4,   Button5,   SpinEdit6, SpinEdit7};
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
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox1Change);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox2Change);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(SpinEdit6, &SpinEdit::Changed, this, &TForm1::SpinEdit6Change);
    connect(SpinEdit7, &SpinEdit::Changed, this, &TForm1::SpinEdit7Change);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
}

// --- DrillingDisplay ---

void TForm1::ShowDrillDiameter(const std::string& text) {
    Edit1->setText(QString::fromStdString(text));
}

void TForm1::ShowFeed(const std::string& text) {
    Edit2->setText(QString::fromStdString(text));
}

void TForm1::RedrawView() {
    DrawProcessView(Image1->Canvas(), Simulation_, *FrameBitmap);
}

void TForm1::RefreshOscilloscope() {
    QList<QPointF> force;
    QList<QPointF> torque;
    force.reserve(DrillingSimulation::TraceLength);
    torque.reserve(DrillingSimulation::TraceLength);
    for (int i = 0; i < DrillingSimulation::TraceLength; ++i) {
        const auto sample = static_cast<std::size_t>(i);
        force.append({Simulation_.TimeAxis[sample], Simulation_.ForceTrace[sample]});
        torque.append({Simulation_.TimeAxis[sample], Simulation_.TorqueTrace[sample]});
    }
    Chart1->ReplacePoints({{Series1, force}, {Series2, torque}});
}

void TForm1::Alert(std::string_view text, cutsim::AlertKind kind) {
    Messages.Alert(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), kind);
}

void TForm1::SetRunning(bool running) {
    Messages.EndStreak();
    if (running == Timer1->isActive()) return;
    if (running) {
        Timer1->start();
    } else {
        Timer1->stop();
    }
}

// --- Handlers ---

void TForm1::FormCreate() {
    Messages.Guard([this] {
        FrameBitmap = std::make_unique<cutsim::desktop::Bitmap>();
        Simulation_.Initialize(*this);
    });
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
    Messages.Guard([this] {
        Label6->hide();
        Label7->hide();
        SpinEdit5->hide();
        Simulation_.SelectDrilling();
    });
}

void TForm1::RadioButton2Click() {
    Messages.Guard([this] {
        Label6->show();
        Label7->show();
        SpinEdit5->show();
        Simulation_.SelectEnlarging();
    });
}

void TForm1::ComboBox1Change() {
    Messages.Guard([this] { Simulation_.SelectToolMaterial(ComboBox1->currentIndex()); });
}

void TForm1::ComboBox2Change() {
    Messages.Guard([this] { Simulation_.SelectWorkMaterial(ComboBox2->currentIndex()); });
}

void TForm1::Button3Click() {
    Messages.Guard([this] { Simulation_.Start(); });
}

void TForm1::Button4Click() {
    Messages.Guard([this] { Simulation_.Pause(); });
}

void TForm1::Button5Click() {
    Messages.Guard([this] { Simulation_.Reset(); });
}

void TForm1::Timer1Timer() {
    Messages.GuardRepeating([this] { Simulation_.Tick(); });
}

void TForm1::SpinEdit6Change() {
    Messages.Guard(
        [this] { Chart1->SetLeftMaximum(StrToInt(SpinEdit6->Text()) * NewtonsPerForceStep); });
}

void TForm1::SpinEdit7Change() {
    Messages.Guard([this] { Chart1->SetRightMaximum(StrToInt(SpinEdit7->Text())); });
}

void TForm1::Button1Click() {
    Messages.Guard([this] { close(); });
}

void TForm1::Button2Click() {
    Messages.Guard([this] {
        if (Form2 == nullptr) return;
        Form2->show();
        Form2->raise();
        Form2->activateWindow();
    });
}

}  // namespace drillsim
