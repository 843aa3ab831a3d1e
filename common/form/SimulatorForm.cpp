/*
 * Implements the behaviour shared by each simulator's main form and help window: applying a look,
 * growing the chart with the form, switching the run's timer, forwarding alerts, opening the help
 * and plan windows, and retranslating the common controls. Almost every handler runs inside
 * Messages.Guard, so a thrown error becomes a reported message. After each handler the form's
 * after-handler runs, then Handled is emitted. The plan and its window are made on first use and
 * removed by ClosePlan, which destroys the window before the plan it shows.
 */
#include "common/form/SimulatorForm.h"

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include "common/chart/Oscilloscope.h"
#include "common/frame/HelpPage.h"
#include "common/frame/Translation.h"
#include "common/plan/PlanWindow.h"
#include "common/widgets/ChoiceText.h"
#include "common/widgets/Colors.h"
#include "common/widgets/Controls.h"
#include "common/widgets/Image.h"

namespace cutsim::desktop {

void SetFormLook(QWidget& window, const FormLook& look) {
    window.setObjectName(look.ObjectName);
    if (!look.Icon.isEmpty()) window.setWindowIcon(QIcon(look.Icon));
    if (look.FontPixelSize > 0) window.setFont(FormFont(look.FontPixelSize));
    window.move(look.Position);
}

SimulatorForm::SimulatorForm(MessagePresenter presenter, const FormLook& look, QWidget* parent)
    : QWidget(parent), Messages(this) {
    // An empty presenter leaves Messages with the presenter it already has.
    if (presenter) Messages.SetPresenter(std::move(presenter));
    // The after-handler runs before Handled, so the main window's readouts are current when
    // listeners of Handled react.
    Messages.SetAfterHandler([this] {
        if (AfterHandler_) AfterHandler_();
        emit Handled();
    });
    SetFormLook(*this, look);
    resize(look.Size);
    // Until this size is recorded, resizeEvent leaves the chart alone.
    OpeningSize_ = look.Size;
}

void SimulatorForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (Chart1 == nullptr || OpeningSize_.isEmpty()) return;
    // The chart's geometry is taken on the first resize after the program's form has made Chart1,
    // so its own placement counts as the opening one.
    if (!ChartAtOpening_.isValid()) ChartAtOpening_ = Chart1->geometry();
    // Example: opening at 800x600 with the chart at 300,200 and 480x380. Resizing to 900x650 gives
    // extra 100x50, so the chart becomes 580x430. At 700x600, extra clamps to 0x0 and the chart
    // keeps 480x380.
    const QSize extra = (size() - OpeningSize_).expandedTo(QSize(0, 0));
    const QRect chart = ChartAtOpening_.adjusted(0, 0, extra.width(), extra.height());
    if (Chart1->geometry() != chart) Chart1->setGeometry(chart);
}

SimulatorForm::~SimulatorForm() {
    // ModelForm calls ClosePlan earlier; a second call finds nothing left and does nothing.
    ClosePlan();
}

void SimulatorForm::ClosePlan() {
    // The window goes first because it refers to *Plan_.
    delete PlanWindow_;
    PlanWindow_ = nullptr;
    Plan_.reset();
}

void SimulatorForm::SetHelpWindow(QWidget& helpWindow) {
    HelpWindow_ = &helpWindow;
}

void SimulatorForm::SetRunning(bool running) {
    // The streak ends even when the early return below leaves the timer as it is.
    Messages.EndStreak();
    if (running == Timer1->isActive()) return;
    if (running) {
        Timer1->start();
    } else {
        Timer1->stop();
    }
}

void SimulatorForm::Alert(std::string_view text, AlertKind kind) {
    // The plan records the model's own words; the box shows them in the language in use.
    emit Alerted(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), kind);
    Messages.Alert(ModelText(text), kind);
}

void SimulatorForm::Button1Click() {
    // The form may stand inside a main window; "Exit" closes the whole window.
    Messages.Guard([this] { window()->close(); });
}

void SimulatorForm::Button2Click() {
    Messages.Guard([this] {
        if (HelpWindow_ == nullptr) return;
        HelpWindow_->show();
        HelpWindow_->raise();
        HelpWindow_->activateWindow();
    });
}

void SimulatorForm::ShowPlanWindow() {
    Messages.Guard([this] {
        if (PlanWindow_ == nullptr) {
            Plan_ = MakeExperimentProgram();
            // The window is parented to this form, and the oscilloscope it is given is Chart1.
            PlanWindow_ = new cutsim::desktop::PlanWindow(*Plan_, {}, this);
            PlanWindow_->SetOscilloscope(Chart1);
            connect(PlanWindow_, &PlanWindow::HelpRequested, this,
                    [this] { ShowHelpPage(QString::fromLatin1(HelpPageWindow::PlanSection)); });
        }
        PlanWindow_->show();
        KeepOnScreen(*PlanWindow_);
        PlanWindow_->raise();
        PlanWindow_->activateWindow();
    });
}

void SimulatorForm::ShowHelpPage(const QString& anchor) {
    Messages.Guard([this, &anchor] {
        if (HelpPage_ == nullptr) HelpPage_ = new HelpPageWindow(HelpPageFolder(), this);
        HelpPage_->ShowSection(anchor);
    });
}

bool SimulatorForm::MayClose() {
    // Without a plan window there are no unsaved readings, so closing is allowed.
    return PlanWindow_ == nullptr || PlanWindow_->MayClose();
}

void SimulatorForm::EndTick() {
    // Ticking_ is cleared first so that TickEnded overrides already see the tick as over.
    Ticking_ = false;
    TickEnded();
}

void SimulatorForm::RetranslateControls() {
    KeepChoiceShown(ComboBox1, ToolMaterialPrompt());
    KeepChoiceShown(ComboBox2, WorkMaterialPrompt());
    Button3->setText(tr("Proces"));
    Button4->setText(tr("Pauza"));
    Button5->setText(tr("Polazno stanje"));
    Button1->setText(tr("Exit"));
    Button2->setText(tr("Help"));

    // Only the chart's titles change; its ranges, which the axis boxes set, stay.
    Chart1->SetTitle(tr("Oscilograf"), Colors::Blue);
    Chart1->SetBottomAxis(tr("Vreme, s"), Colors::Black);
}

QString SimulatorForm::ToolMaterialPrompt() {
    return tr("Materijal alata");
}

QString SimulatorForm::WorkMaterialPrompt() {
    return tr("Materijal obratka");
}

void SimulatorForm::changeEvent(QEvent* event) {
    // The texts are reset before the base class handles the event.
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QWidget::changeEvent(event);
}

HelpForm::HelpForm(const FormLook& look, QWidget* parent) : QWidget(parent, HelpWindowFlags) {
    // The help window never keeps the program alive: closing the main window ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    SetFormLook(*this, look);
    // Unlike SimulatorForm, which only resizes, the help window cannot be resized by the user.
    setFixedSize(look.Size);
}

void HelpForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QWidget::changeEvent(event);
}

FrameProgram FormProgram(SimulatorForm& form) {
    FrameProgram program;
    program.Form = &form;
    program.Chart = form.Chart1;
    program.ProcessView = form.Image1;
    program.Messages = &form.Messages;
    // The lambdas hold the form by reference, so the frame must not call them after the form is
    // gone.
    program.Start = [&form] { form.Button3Click(); };
    program.Pause = [&form] { form.Button4Click(); };
    program.Reset = [&form] { form.Button5Click(); };
    program.Help = [&form] { form.Button2Click(); };
    program.HelpPage = [&form] { form.ShowHelpPage(); };
    program.Plan = [&form] { form.ShowPlanWindow(); };
    program.MayClose = [&form] { return form.MayClose(); };
    return program;
}

}  // namespace cutsim::desktop
