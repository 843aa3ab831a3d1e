#include "common/frame/MainFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSize>
#include <QPdfWriter>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStatusBar>
#include <algorithm>
#include <utility>

#include "common/chart/Oscilloscope.h"
#include "common/core/ProgramInfo.h"
#include "common/frame/FormMessages.h"
#include "common/frame/SaveFile.h"
#include "common/frame/SharedTexts.h"
#include "common/frame/Translation.h"
#include "common/lab/RunCsv.h"
#include "common/widgets/Controls.h"

namespace cutsim::desktop {

namespace {

constexpr int PrintScale = 2;  // the chart saved for print: twice its size on the screen
constexpr char WarningStyle[] = "color: #c00000; font-weight: bold;";
constexpr int ReadoutSpacingPx = 6;

QString PngAtScreenSize() {
    return MainFrame::tr("PNG slika, veličina oscilograma (*.png)");
}
QString PngForPrint() {
    return MainFrame::tr("PNG slika, 2× za štampu (*.png)");
}
QString PdfDocument() {
    return MainFrame::tr("PDF dokument (*.pdf)");
}

// The languages of the "Jezik" menu, in its order, with the object names of their items.
struct LanguageItem {
    Language Value;
    const char* Name;
    int Mnemonic;  // where in the language's name the item's mnemonic stands
};
constexpr LanguageItem kLanguageItems[] = {
    {Language::SerbianLatin, "ActionLanguageLatin", 0},        // &Srpski (latinica)
    {Language::SerbianCyrillic, "ActionLanguageCyrillic", 8},  // Српски (&ћирилица)
    {Language::English, "ActionLanguageEnglish", 0},           // &English
};

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The form's place in the window: no frame of its own, scroll bars only when the window is
// smaller than the form, and at its opening exactly the form's size.
class FormArea : public QScrollArea {
  public:
    explicit FormArea(QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        // The form's controls alone take the focus, in their own order.
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override {
        return widget() != nullptr ? widget()->minimumSize() : QScrollArea::sizeHint();
    }
};

}  // namespace

MainFrame::MainFrame(FrameProgram program, QWidget* parent)
    : QMainWindow(parent),
      Program_(std::move(program)),
      Run_(Program_.TraceLooks.size(), RunCapacity) {
    setObjectName(QStringLiteral("MainFrame"));
    RegisterSharedTexts();
    setWindowTitle(Program_.Form->windowTitle());
    // The form words its own title; the window follows it into every language.
    connect(Program_.Form, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    setWindowIcon(Program_.Form->windowIcon());
    setFont(Program_.Form->font());
    const QPoint place = Program_.Form->pos();
    QWidget* focus = Program_.Form->focusWidget();
    // The window opens at the form's size plus the bars' heights. Made larger, it gives the
    // form the room (the form's chart takes it); made smaller, the form scrolls instead of
    // being cut off.
    Program_.Form->setMinimumSize(Program_.Form->size());
    auto* area = new FormArea(this);
    area->setObjectName(QStringLiteral("FormArea"));
    area->setWidget(Program_.Form);
    setCentralWidget(area);
    // The control the form gave the focus at its start keeps it in the window.
    if (focus != nullptr) focus->setFocus();
    CreateMenus();
    statusBar()->setSizeGripEnabled(false);
    move(place);
    RetranslateUi();
    resize(sizeHint());
}

void MainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!PlacedOnScreen_) {
        PlacedOnScreen_ = true;
        // The bars take their final heights only as the window is shown.
        resize(sizeHint());
        KeepOnScreen(*this);
    }
}

MainFrame::~MainFrame() = default;

QAction* MainFrame::AddAction(QMenu* menu, const QString& text, const char* name,
                              const QKeySequence& shortcut, std::function<void()> handler) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this,
            [this, handler = std::move(handler)] { Program_.Messages->Guard(handler); });
    return action;
}

// The shortcuts leave alone the keys that a focused edit box takes for itself on this desktop
// (Ctrl+E, Ctrl+K and their like move and delete within the text).
void MainFrame::CreateMenus() {
    FileMenu_ = menuBar()->addMenu(QString());
    AddAction(FileMenu_, QString(), "ActionSaveChart", QKeySequence(Qt::CTRL | Qt::Key_S),
              [this] { SaveChart(); });
    AddAction(FileMenu_, QString(), "ActionSaveProcessView",
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { SaveProcessView(); });
    AddAction(FileMenu_, QString(), "ActionExportRun", QKeySequence(Qt::CTRL | Qt::Key_T),
              [this] { ExportRun(); });
    FileMenu_->addSeparator();
    AddAction(FileMenu_, QString(), "ActionExit", QKeySequence(Qt::CTRL | Qt::Key_Q),
              [this] { close(); });

    SimulationMenu_ = menuBar()->addMenu(QString());
    AddAction(SimulationMenu_, QString(), "ActionStart", QKeySequence(Qt::Key_F5), Program_.Start);
    AddAction(SimulationMenu_, QString(), "ActionPause", QKeySequence(Qt::Key_F6), Program_.Pause);
    AddAction(SimulationMenu_, QString(), "ActionReset", QKeySequence(Qt::Key_F7), Program_.Reset);
    SimulationMenu_->addSeparator();
    AddAction(SimulationMenu_, QString(), "ActionKeepReference", QKeySequence(Qt::CTRL | Qt::Key_R),
              [this] { KeepReference(); });
    RemoveReferenceAction_ =
        AddAction(SimulationMenu_, QString(), "ActionRemoveReference",
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), [this] { RemoveReference(); });
    RemoveReferenceAction_->setEnabled(false);
    SimulationMenu_->addSeparator();
    AddAction(SimulationMenu_, QString(), "ActionPlan", QKeySequence(Qt::Key_F8), Program_.Plan);

    // Each language is named in its own words, whatever the language in use.
    LanguageMenu_ = menuBar()->addMenu(QString());
    Languages_ = new QActionGroup(this);
    Languages_->setExclusive(true);
    for (const LanguageItem& item : kLanguageItems) {
        const QString text = LanguageName(item.Value).insert(item.Mnemonic, QLatin1Char('&'));
        QAction* action = AddAction(LanguageMenu_, text, item.Name, {},
                                    [this, language = item.Value] { ChooseLanguage(language); });
        action->setCheckable(true);
        action->setData(static_cast<int>(item.Value));
        Languages_->addAction(action);
    }

    HelpMenu_ = menuBar()->addMenu(QString());
    AddAction(HelpMenu_, QString(), "ActionHelp", QKeySequence(Qt::Key_F1), Program_.Help);
    AddAction(HelpMenu_, QString(), "ActionHelpPage", {}, Program_.HelpPage);
    AddAction(HelpMenu_, QString(), "ActionAbout", {}, [this] { ShowAbout(); });
}

void MainFrame::RetranslateUi() {
    const auto set = [this](const char* name, const QString& text) {
        findChild<QAction*>(QString::fromLatin1(name))->setText(text);
    };
    FileMenu_->setTitle(tr("&Datoteka"));
    set("ActionSaveChart", tr("Sačuvaj &oscilogram kao sliku…"));
    set("ActionSaveProcessView", tr("Sačuvaj sliku &procesa…"));
    set("ActionExportRun", tr("&Izvezi tok procesa (CSV)…"));
    set("ActionExit", tr("I&zlaz"));
    SimulationMenu_->setTitle(tr("&Simulacija"));
    set("ActionStart", tr("&Proces"));
    set("ActionPause", tr("P&auza"));
    set("ActionReset", tr("Po&lazno stanje"));
    set("ActionKeepReference", tr("&Zadrži kao referencu"));
    set("ActionRemoveReference", tr("&Ukloni referencu"));
    set("ActionPlan", tr("Plan &eksperimenta…"));
    LanguageMenu_->setTitle(tr("&Jezik"));
    for (QAction* action : Languages_->actions()) {
        action->setChecked(action->data().toInt() == static_cast<int>(CurrentLanguage()));
    }
    HelpMenu_->setTitle(tr("&Pomoć"));
    set("ActionHelp", tr("&Uputstvo"));
    set("ActionHelpPage", tr("Uputstvo za &vežbu"));
    set("ActionAbout", tr("&O programu"));

    // The readouts take the widths of the new language's texts.
    for (QLabel* label : ReadoutLabels_) {
        label->setMinimumSize(0, 0);
        label->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        label->clear();
    }
    RefreshReadouts();
    if (Reference_) ShowReferenceOnChart();
}

void MainFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QMainWindow::changeEvent(event);
}

void MainFrame::closeEvent(QCloseEvent* event) {
    bool keepOpen = false;
    if (Program_.MayClose) Program_.Messages->Guard([&] { keepOpen = !Program_.MayClose(); });
    if (keepOpen) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainFrame::ChooseLanguage(Language language) {
    if (!SetLanguage(language)) {
        Program_.Messages->Alert(
            tr("Jezik „%1“ nije mogao da se učita; tekstovi ostaju na srpskom, latinicom.")
                .arg(LanguageName(language)),
            AlertKind::Warning);
    }
}

QList<QAction*> MainFrame::MenuActions() const {
    return menuBar()->findChildren<QAction*>(QString(), Qt::FindChildrenRecursively);
}

// --- The run, the reference and the readouts ---

void MainFrame::RecordSample(double time, std::span<const double> values) {
    Run_.Add(time, values);
}

void MainFrame::ClearRun() {
    Run_.Clear();
}

void MainFrame::RefreshReadouts() {
    const std::vector<lab::Readout> readouts = Program_.Readouts();
    while (ReadoutLabels_.size() > static_cast<qsizetype>(readouts.size())) {
        delete ReadoutLabels_.takeLast();
    }
    while (ReadoutLabels_.size() < static_cast<qsizetype>(readouts.size())) {
        auto* label = new QLabel(statusBar());
        label->setObjectName(QStringLiteral("Readout%1").arg(ReadoutLabels_.size()));
        label->setContentsMargins(0, 0, ReadoutSpacingPx, 0);
        // The label fills its own background, the status bar's plain shade: a new value then
        // repaints the label alone, not the status bar and the window under it.
        label->setAutoFillBackground(true);
        statusBar()->addWidget(label);
        ReadoutLabels_.append(label);
    }
    for (std::size_t i = 0; i < readouts.size(); ++i) {
        QLabel* label = ReadoutLabels_[static_cast<qsizetype>(i)];
        const QString text = ModelText(readouts[i].Text);
        if (label->text() != text) {
            label->setText(text);
            // A readout keeps a fixed size, grown to its widest text so far: a new value then
            // repaints the label alone instead of laying the status bar out again on every
            // tick, and the readouts beside it stand still while the digits change.
            const QSize hint = OneLineLabelSize(*label);
            if (hint.width() > label->minimumWidth() || hint.height() != label->minimumHeight()) {
                label->setFixedSize(std::max(hint.width(), label->minimumWidth()), hint.height());
            }
        }
        const QString style = readouts[i].Warning ? QString::fromLatin1(WarningStyle) : QString();
        if (label->styleSheet() != style) label->setStyleSheet(style);
    }
}

void MainFrame::KeepReference() {
    if (Run_.Empty()) {
        Program_.Messages->Alert(
            tr("Nema toka procesa koji bi se zadržao: pokrenite proces pa ga zadržite kao "
               "referencu."),
            AlertKind::Warning);
        return;
    }
    Reference_ = Run_;
    ReferenceRegime_ = Program_.RegimeText();
    RemoveReferenceAction_->setEnabled(true);
    ShowReferenceOnChart();
}

void MainFrame::RemoveReference() {
    Reference_.reset();
    ReferenceRegime_.clear();
    RemoveReferenceAction_->setEnabled(false);
    Program_.Chart->HideReference();
}

void MainFrame::ShowReferenceOnChart() {
    std::vector<Oscilloscope::ReferenceTrace> traces;
    for (std::size_t trace = 0; trace < Program_.TraceLooks.size(); ++trace) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(Reference_->Size()));
        for (std::size_t sample = 0; sample < Reference_->Size(); ++sample) {
            points.append({Reference_->Time(sample), Reference_->Value(trace, sample)});
        }
        const auto& [side, color] = Program_.TraceLooks[trace];
        traces.push_back({side, color, std::move(points)});
    }
    Program_.Chart->ShowReference(std::move(traces),
                                  tr("Referenca: %1").arg(ModelText(ReferenceRegime_)));
}

// --- Saving ---

QString MainFrame::SuggestedFileName(const QString& extension, const QString& what) const {
    QString name = FromUtf8(Program_.RunFileStem());
    if (!what.isEmpty()) name += QLatin1Char('_') + what;
    return name + QLatin1Char('.') + extension;
}

bool MainFrame::WriteFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    const QString reason = SaveWhole(path, write);
    if (reason.isEmpty()) return true;
    Program_.Messages->Alert(SaveFailureText(path, reason), AlertKind::Error);
    return false;
}

bool MainFrame::SaveChartTo(const QString& path, int scale) {
    Oscilloscope* chart = Program_.Chart;
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0) {
        return WriteFile(path, [chart](QIODevice& device) {
            QPdfWriter pdf(&device);
            pdf.setTitle(QStringLiteral("Oscilograf"));
            pdf.setPageSize(QPageSize(QSizeF(chart->size()), QPageSize::Point));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            return chart->Print(pdf);
        });
    }
    const QImage image = chart->Picture(scale);
    return WriteFile(path, [&image](QIODevice& device) { return image.save(&device, "PNG"); });
}

bool MainFrame::SaveProcessViewTo(const QString& path) {
    const QImage image = Program_.ProcessView->grab().toImage();
    return WriteFile(path, [&image](QIODevice& device) { return image.save(&device, "PNG"); });
}

bool MainFrame::ExportRunTo(const QString& path) {
    const std::string text =
        lab::RunCsvText(Run_, Program_.RunHeader, lab::CsvConventions{DecimalSeparator(), true});
    return WriteFile(path, [&text](QIODevice& device) {
        return device.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size());
    });
}

void MainFrame::SaveChart() {
    QString filter = PngAtScreenSize();
    const QString path =
        AskSavePath(this, tr("Sačuvaj oscilogram kao sliku"),
                    SuggestedFileName(QStringLiteral("png"), QStringLiteral("oscilogram")),
                    {PngAtScreenSize(), PngForPrint(), PdfDocument()}, &filter);
    if (!path.isEmpty()) SaveChartTo(path, filter == PngForPrint() ? PrintScale : 1);
}

void MainFrame::SaveProcessView() {
    const QString path =
        AskSavePath(this, tr("Sačuvaj sliku procesa"),
                    SuggestedFileName(QStringLiteral("png"), QStringLiteral("proces")),
                    {tr("PNG slika (*.png)")});
    if (!path.isEmpty()) SaveProcessViewTo(path);
}

void MainFrame::ExportRun() {
    const QString path =
        AskSavePath(this, tr("Izvezi tok procesa"), SuggestedFileName(QStringLiteral("csv")),
                    {tr("CSV tabela (*.csv)")});
    if (!path.isEmpty()) ExportRunTo(path);
}

// --- About ---

QString MainFrame::AboutText() const {
    return tr("<p><b>%1</b><br>Verzija %2</p><p>%3</p>"
              "<p>Licenca: GPL-3.0-or-later</p>")
        .arg(Program_.Name, FromUtf8(std::string(Version())), Program_.ModelLine());
}

void MainFrame::ShowAbout() {
    QMessageBox::about(this, tr("O programu"), AboutText());
}

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect free = screen->availableGeometry();
    // The window manager's frame around the window, where it is known already.
    const QSize decoration = window.frameGeometry().size() - window.size();
    const QSize fits = (free.size() - decoration).expandedTo(window.minimumSize());
    if (window.width() > fits.width() || window.height() > fits.height()) {
        window.resize(window.size().boundedTo(fits));
    }
    const QRect frame = window.frameGeometry();
    const int left = std::clamp(frame.left(), free.left(),
                                std::max(free.left(), free.right() + 1 - frame.width()));
    const int top = std::clamp(frame.top(), free.top(),
                               std::max(free.top(), free.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top()) window.move(left, top);
}

}  // namespace cutsim::desktop
