/*
 * Gathers what the lab windows share: the look applied from a FormLook, the message box, the run
 * timer, the help and plan windows, and retranslation when the language changes. FormProgram hands
 * the driving program pointers to the form's chart, process view and messages, along with closures
 * over its buttons. The plan and its window are made on first showing, and ClosePlan drops both;
 * the destructor calls it. The exit, help and plan handlers run their work inside Messages.Guard.
 */
#include "common/desktop/LabForm.h"

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QPushButton>
#include <QTimer>

#include "common/desktop/ChoiceText.h"
#include "common/desktop/Colors.h"
#include "common/desktop/Controls.h"
#include "common/desktop/Image.h"
#include "common/desktop/Oscilloscope.h"
#include "common/desktop/PlanWindow.h"
#include "common/desktop/Translation.h"

namespace cutsim::desktop {

// The icon and font are set only when given: an empty icon path or a pixel size of zero or less
// keeps the defaults.
void SetFormLook(QWidget& window, const FormLook& look) {
    window.setObjectName(look.ObjectName);
    if (!look.Icon.isEmpty()) window.setWindowIcon(QIcon(look.Icon));
    if (look.FontPixelSize > 0) window.setFont(FormFont(look.FontPixelSize));
    window.move(look.Position);
}

LabForm::LabForm(MessagePresenter presenter, const FormLook& look, QWidget* parent)
    : QWidget(parent), Messages(this) {
    // An empty presenter leaves Messages with the presenter it already has.
    if (presenter) Messages.SetPresenter(std::move(presenter));
    SetFormLook(*this, look);
    resize(look.Size);
}

LabForm::~LabForm() {
    ClosePlan();
}

void LabForm::ClosePlan() {
    // The window was built over *Plan_, so it is deleted before the plan is reset.
    delete PlanWindow_;
    PlanWindow_ = nullptr;
    Plan_.reset();
}

void LabForm::SetHelpWindow(QWidget& helpWindow) {
    HelpWindow_ = &helpWindow;
}

void LabForm::SetRunning(bool running) {
    // EndStreak runs on every call, even when the timer already has the requested state.
    Messages.EndStreak();
    // QTimer::start restarts an active timer, so the early return keeps a running interval from
    // starting over.
    if (running == Timer1->isActive()) return;
    if (running) {
        Timer1->start();
    } else {
        Timer1->stop();
    }
}

void LabForm::Alert(std::string_view text, AlertKind kind) {
    // The plan records the model's own words; the box shows them in the language in use.
    emit Alerted(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), kind);
    Messages.Alert(ModelText(text), kind);
}

void LabForm::Button1Click() {
    // The form may stand inside a main window; "Exit" closes the whole window.
    Messages.Guard([this] { window()->close(); });
}

void LabForm::Button2Click() {
    Messages.Guard([this] {
        // With no help window set, Help does nothing.
        if (HelpWindow_ == nullptr) return;
        HelpWindow_->show();
        HelpWindow_->raise();
        HelpWindow_->activateWindow();
    });
}

void LabForm::ShowPlanWindow() {
    Messages.Guard([this] {
        // Only the first showing builds the plan and its window; later calls raise the same
        // window.
        if (PlanWindow_ == nullptr) {
            Plan_ = MakeExperimentProgram();
            PlanWindow_ = new cutsim::desktop::PlanWindow(*Plan_, {}, this);
        }
        PlanWindow_->show();
        PlanWindow_->raise();
        PlanWindow_->activateWindow();
    });
}

void LabForm::EndTick() {
    Ticking_ = false;
    TickEnded();
}

void LabForm::RetranslateControls() {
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

QString LabForm::ToolMaterialPrompt() {
    return tr("Materijal alata");
}

QString LabForm::WorkMaterialPrompt() {
    return tr("Materijal obratka");
}

void LabForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QWidget::changeEvent(event);
}

HelpForm::HelpForm(const FormLook& look, QWidget* parent) : QWidget(parent, HelpWindowFlags) {
    // The help window never keeps the program alive: closing the main window ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    SetFormLook(*this, look);
    // Unlike LabForm, which is only resized, the help window's size is fixed.
    setFixedSize(look.Size);
}

void HelpForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QWidget::changeEvent(event);
}

LabProgram FormProgram(LabForm& form) {
    LabProgram program;
    program.Form = &form;
    program.Chart = form.Chart1;
    program.ProcessView = form.Image1;
    program.Messages = &form.Messages;
    // The closures hold the form by reference, so the form must outlive the returned LabProgram.
    program.Start = [&form] { form.Button3Click(); };
    program.Pause = [&form] { form.Button4Click(); };
    program.Reset = [&form] { form.Button5Click(); };
    program.Help = [&form] { form.Button2Click(); };
    program.Plan = [&form] { form.ShowPlanWindow(); };
    return program;
}

}  // namespace cutsim::desktop
