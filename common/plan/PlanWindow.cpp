/*
 * Drives the plan-of-experiment window: the user picks factors, levels, centre runs and simulated
 * scatter, and a session object turns that choice into a plan, readings and power-law fits. Every
 * control's change leads to Rebuild, which reads the controls through Choice(), asks the session
 * for a new plan and then redraws everything through ShowReport and ShowFit. The Building_ flag
 * stops Rebuild, ShowReport and ShowFit while controls are filled from code, and the filling code
 * calls Rebuild once at its end. The session calls back when a run is recorded or the base regime
 * changes. The status line is kept as a function, so that a change of language can render it
 * again. The table (CSV), the plot (PNG/PDF), the plan file and the report (PDF) all go to disk
 * through WriteFile, and every failure goes through Fail.
 */
#include "common/plan/PlanWindow.h"

#include <qcustomplot.h>

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "common/batch/BatchScript.h"
#include "common/chart/Oscilloscope.h"
#include "common/frame/SaveFile.h"
#include "common/frame/SharedTexts.h"
#include "common/frame/Translation.h"
#include "common/lab/Scatter.h"
#include "common/plan/PlanPlot.h"
#include "common/plan/ReportPdf.h"
#include "common/widgets/Controls.h"

namespace cutsim::desktop {

namespace {

// The σ the spin box starts at. The box stays disabled until the scatter box is ticked.
constexpr double kDefaultSigmaPercent = 2.0;
// Window-wide shortcuts. The constructor ties them to the open, save and report buttons, and
// RetranslateUi names them in those buttons' tool tips.
constexpr QKeyCombination kOpenPlanKey(Qt::CTRL, Qt::Key_O);
constexpr QKeyCombination kSavePlanKey(Qt::CTRL, Qt::Key_S);
constexpr QKeyCombination kReportKey(Qt::CTRL, Qt::Key_P);
constexpr double kSigmaStepPercent = 0.5;
// The lowest σ is above zero. Choice() sends 0 to mean "no scatter", and ShowChoice reads any σ
// above 0 as "scatter on". A ticked box therefore never means zero.
constexpr double kMinSigmaPercent = 0.1;
// QRandomGenerator::bounded(1, kNewSeedLimit) excludes the upper bound, so a new seed lies between
// 1 and 999999.
constexpr int kNewSeedLimit = 1000000;  // a new seed short enough to dictate
// The decimals of the ln residual column in the plan table.
constexpr int kResidualDecimals = 4;
constexpr int kPlotScale = 2;  // a saved PNG at twice the size of the plot
// The window's size at its first opening: it fits a screen of 1024 × 768 px.
constexpr int kStartWidthPx = 1010;
constexpr int kStartHeightPx = 700;
constexpr double kLawFontScale = 1.4;  // the fitted law stands out above everything else
// The room the status line keeps, in lines: its texts are one or two lines long, and the
// tables and the plot above it stay where they are whichever it shows.
constexpr int kStatusLines = 2;
// The lines a table heading may take: "F regresija, N" over two lines, its column no wider
// than the readings under it.
constexpr int kHeadingLines = 2;
constexpr int kNoteLines = 2;  // the room of the chosen row's note under the plan table
constexpr int kFramePx = 6;    // the room round the window's contents
constexpr int kSlackPx = 2;    // rounding room of a column beside its measured heading

// Row colours: red for a run that was not measured, blue for the run that waits in the main window
// for its measuring point.
const QColor kNotMeasuredColour(0xA0, 0x20, 0x20);
const QColor kPendingColour(0x20, 0x50, 0xA0);
constexpr char kBaseChangedStyle[] = "color: #a02020;";  // the not-measured rows' red

// Turns the model's UTF-8 strings into QString, with the length taken from the string's size.
QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A reading with the decimals its size needs: 4726,9 N, 38,21 N·m, 4,215 N·m.
QString ReadingText(double value, char separator) {
    return Text(lab::ReadingText(value, separator));
}

// Levels are integer units of the definition's scale. Value() turns them into the shown quantity,
// written with the definition's fixed decimals.
QString LevelText(const lab::FactorDefinition& definition, std::int32_t units, char separator) {
    return Text(lab::FixedText(definition.Value(units), definition.Decimals(), separator));
}

// A factor or a response as the lists name it: "D — prečnik burgije, mm".
QString QuantityText(const std::string& symbol, const std::string& name, const std::string& unit) {
    return ModelText(symbol) + QStringLiteral(" — ") + ModelText(name) + QStringLiteral(", ") +
           ModelText(unit);
}

// A factor as its row names it: "D — prečnik burgije". Its unit stands in the plan table's
// heading, and in the row's tool tip; without it the rows leave the table the width it needs.
QString FactorText(const lab::FactorDefinition& definition) {
    return ModelText(definition.Symbol) + QStringLiteral(" — ") + ModelText(definition.Name);
}

// A heading of two words on two lines.
QString OnTwoLines(QString heading) {
    // Only the first space becomes a line break. A heading with no space, or with a space only at
    // its start (index 0), is returned as it was. Example: "Donji nivo" becomes "Donji\nnivo".
    const qsizetype space = heading.indexOf(QLatin1Char(' '));
    if (space > 0) heading[space] = QLatin1Char('\n');
    return heading;
}

// A column or axis title: the symbol and its unit, "D, mm".
QString SymbolUnit(const std::string& symbol, const std::string& unit) {
    return ModelText(symbol) + QStringLiteral(", ") + ModelText(unit);
}

// The height of `lines` lines of text in `metrics`, wrapped in `width` px.
int LinesHeight(const QFontMetrics& metrics, const QString& text, int width) {
    // The height is made practically unbounded, so only the width limits wrapping. Half of the int
    // maximum leaves room for any addition Qt makes to the rectangle.
    return metrics
        .boundingRect(QRect(0, 0, width, std::numeric_limits<int>::max() / 2), Qt::TextWordWrap,
                      text)
        .height();
}

// Keeps the room of `lines` lines of text in `label`, whatever it shows.
void ReserveLines(QLabel* label, int lines) {
    // Measures `lines` lines of "X" joined by newlines. For 2 lines the text is "X\nX". Each line
    // is a single word, so the zero width breaks nothing further. The minimum height holds that
    // room even when the label is empty.
    label->setMinimumHeight(LinesHeight(
        label->fontMetrics(), QStringList(lines, QStringLiteral("X")).join(QLatin1Char('\n')), 0));
}

// A label of plain text that wraps, from its top, in the room of `lines` lines at least.
QLabel* LinesLabel(QWidget* parent, int lines) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    ReserveLines(label, lines);
    return label;
}

// The narrowest width in which `text` takes no more than `lines` lines, broken at its spaces.
int WrappedWidth(const QFontMetrics& metrics, const QString& text, int lines) {
    // The height of `lines` lines, measured without any wrapping, is the limit the wrapped text
    // must fit in.
    const int room = LinesHeight(metrics, QStringList(lines, QStringLiteral("X")).join('\n'),
                                 std::numeric_limits<int>::max() / 2);
    // Lower bound of the search: the widest single word. No narrower width can hold that word on
    // one line.
    int narrow = 0;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        narrow = std::max(narrow, metrics.horizontalAdvance(word));
    }
    // Upper bound: the whole text on one line, which always fits. The empty text gives 0 for both
    // bounds and returns 0.
    int wide = std::max(narrow, metrics.horizontalAdvance(text));
    // Binary search keeps `wide` a width that fits and `narrow` a lower bound. Example: words 40
    // and 50 px wide, 95 px together, 2 lines allowed. The search starts at 50–95 and tries 72,
    // which fits, then 61 and 55, which fit too. It ends at 50, where the two words lie on two
    // lines.
    while (narrow < wide) {
        const int middle = (narrow + wide) / 2;
        if (LinesHeight(metrics, text, middle) <= room) {
            wide = middle;
        } else {
            narrow = middle + 1;
        }
    }
    return wide;
}

// Headings that wrap onto kHeadingLines lines, and the header high enough for them.
void WrapHeadings(QTableWidget* table) {
    QHeaderView* header = table->horizontalHeader();
    // Word wrap in the heading alignment lets a two-word heading break at its space.
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // Headings in the lettering they were measured in, bold over a chosen row or not.
    header->setHighlightSections(false);
    // The header is as tall as kHeadingLines lines plus its margin above and below, so wrapped
    // headings are never cut.
    const QString lines = QStringList(kHeadingLines, QStringLiteral("X")).join('\n');
    header->setMinimumHeight(LinesHeight(header->fontMetrics(), lines, 0) +
                             2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin));
    // The last column takes the width the others leave, however little, and its long texts
    // wrap in it: the rows grow to hold them whenever its width changes.
    header->setStretchLastSection(true);
    // Columns start at their narrowest. FitColumns later sets each one's width from its contents.
    header->setDefaultSectionSize(header->minimumSectionSize());
    table->setWordWrap(true);
    // Only a resize of the last shown column re-measures the rows, because only its cells wrap.
    // The loop finds that column from the end and returns at once, whether or not it was the
    // resized one.
    QObject::connect(header, &QHeaderView::sectionResized, table, [table](int column) {
        for (int c = table->columnCount() - 1; c >= 0; --c) {
            if (table->isColumnHidden(c)) continue;
            if (c == column) table->resizeRowsToContents();
            return;
        }
    });
}

// Every shown column but the last as wide as its cells and its heading on kHeadingLines lines
// need; the last one, stretched, takes the rest of the table's width.
void FitColumns(QTableWidget* table) {
    const QHeaderView* header = table->horizontalHeader();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin);
    // The last shown column, or -1 when every column is hidden, in which case nothing is sized.
    int last = table->columnCount() - 1;
    while (last >= 0 && table->isColumnHidden(last)) --last;
    for (int c = 0; c < last; ++c) {
        if (table->isColumnHidden(c)) continue;
        const QTableWidgetItem* heading = table->horizontalHeaderItem(c);
        // The heading's narrowest two-line width plus the header's margins on both sides and
        // kSlackPx for rounding. A missing heading item counts as 0.
        const int headingWidth =
            heading ? WrappedWidth(header->fontMetrics(), heading->text(), kHeadingLines) +
                          margins + kSlackPx
                    : 0;
        // The view's own measure of the cells (protected in the table, public in its base).
        const int cells = static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(c);
        // Whichever is wider, the cells or the wrapped heading, sets the column's width.
        table->setColumnWidth(c, std::max(cells, headingWidth));
    }
    // Stretched from its narrowest: a stretched column never shrinks below its own width.
    if (last >= 0) table->setColumnWidth(last, header->minimumSectionSize());
    // Rows are measured after the widths are set, because the height of wrapped text depends on
    // its column's width.
    table->resizeRowsToContents();
}

// A table cell the user can select but not edit. The given horizontal alignment is combined with
// vertical centring.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

PlanWindow::PlanWindow(ExperimentProgram& program, MessagePresenter presenter, QWidget* parent)
    : QWidget(parent, Qt::Window), Session_(program), Presenter_(std::move(presenter)) {
    // Widgets are created before the shortcut loop below, which needs the buttons to exist.
    // RetranslateUi then fills in their texts. At that point there are no factor rows, responses
    // or status yet, so it sets only fixed texts.
    setObjectName(QStringLiteral("PlanWindow"));
    RegisterSharedTexts();
    CreateControls();
    // F1 anywhere in the window asks for the help page at its section on the plan.
    auto* help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WindowShortcut);
    addAction(help);
    connect(help, &QAction::triggered, this, &PlanWindow::HelpRequested);
    // Ctrl+O and Ctrl+S open and save the plan, Ctrl+P writes the report, while the window is
    // active, as their buttons do.
    for (const auto& [key, button] :
         {std::pair{kOpenPlanKey, OpenPlanButton}, std::pair{kSavePlanKey, SavePlanButton},
          std::pair{kReportKey, ReportButton}}) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(key));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        // The init-capture copies the button pointer out of the structured binding. A disabled
        // button makes its shortcut do nothing; for example, Ctrl+S without a valid plan saves
        // nothing.
        connect(action, &QAction::triggered, button, [button = button] {
            if (button->isEnabled()) button->click();
        });
    }
    RetranslateUi();
    // The session's callbacks are set before the first TakeBase. FollowBase then builds the factor
    // rows, the response list and the first plan.
    Session_.SetRowRecorded(
        [this](int run, const lab::RunOutcome& outcome) { ShowRowRecorded(run, outcome); });
    Session_.SetBaseChanged(
        [this](lab::PlanSession::BaseChange change) { ShowBaseChange(change); });
    Session_.TakeBase();
    FollowBase();
}

PlanWindow::~PlanWindow() = default;

// Builds and lays out the widgets without their texts, which RetranslateUi sets, and connects
// them. The left column holds the base, the factors, the scatter and the buttons. The right column
// holds the plan table, the row note, the regression box beside the plot, and the status.
void PlanWindow::CreateControls() {
    auto* base = new QGroupBox(this);
    BaseGroup_ = base;
    // One line at first. ShowReport later reserves as many lines as the base's longest heading
    // list.
    BaseLabel = LinesLabel(base, 1);
    BaseChangedLabel = new QLabel(base);
    BaseChangedLabel->setTextFormat(Qt::PlainText);
    BaseChangedLabel->setWordWrap(true);
    BaseChangedLabel->setStyleSheet(QString::fromLatin1(kBaseChangedStyle));
    // Shown only while ShowBaseState finds that the main window's regime differs from the plan's
    // base.
    BaseChangedLabel->hide();
    TakeBaseButton = new QPushButton(base);
    // Enabled together with the notice above, once the base differs.
    TakeBaseButton->setEnabled(false);
    auto* baseLayout = new QVBoxLayout(base);
    baseLayout->addWidget(BaseLabel);
    baseLayout->addWidget(BaseChangedLabel);
    baseLayout->addWidget(TakeBaseButton, 0, Qt::AlignLeft);

    auto* factors = new QGroupBox(this);
    FactorGroup_ = factors;
    FactorGrid_ = new QGridLayout(factors);
    // Close together, for the width of the plan table beside them.
    FactorGrid_->setContentsMargins(kFramePx, kFramePx, kFramePx, kFramePx);
    FactorGrid_->setHorizontalSpacing(kFramePx);
    FactorHeader_ = new QLabel(factors);
    LowHeader_ = new QLabel(factors);
    HighHeader_ = new QLabel(factors);
    // The level headings over two lines, no wider than the level boxes under them.
    for (QLabel* heading : {LowHeader_, HighHeader_}) {
        heading->setWordWrap(true);
        heading->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
    CentreHeader_ = new QLabel(factors);
    FactorGrid_->addWidget(FactorHeader_, 0, 0);
    FactorGrid_->addWidget(LowHeader_, 0, 1);
    FactorGrid_->addWidget(HighHeader_, 0, 2);
    FactorGrid_->addWidget(CentreHeader_, 0, 3);
    auto* centreLabel = new QLabel(factors);
    CentreRunsLabel_ = centreLabel;
    CentreRunsBox = new QSpinBox(factors);
    // The range comes from the lab code's limit, and the default count from its default.
    CentreRunsBox->setRange(0, lab::kMaxCentreRuns);
    CentreRunsBox->setValue(lab::kDefaultCentreRuns);
    centreLabel->setBuddy(CentreRunsBox);

    auto* scatter = new QGroupBox(this);
    ScatterGroup_ = scatter;
    ScatterBox = new QCheckBox(scatter);
    // The σ label is a symbol with its unit, the same in every language, so RetranslateUi leaves
    // it alone.
    auto* sigmaLabel = new QLabel(QStringLiteral("σ, %:"), scatter);
    SigmaBox = new QDoubleSpinBox(scatter);
    SigmaBox->setDecimals(1);
    SigmaBox->setRange(kMinSigmaPercent, lab::kMaxSigmaPercent);
    SigmaBox->setSingleStep(kSigmaStepPercent);
    SigmaBox->setValue(kDefaultSigmaPercent);
    sigmaLabel->setBuddy(SigmaBox);
    auto* seedLabel = new QLabel(scatter);
    SeedLabel_ = seedLabel;
    SeedBox = new QSpinBox(scatter);
    // Seeds are non-negative int32 values. Choice() widens them to uint64, and ShowChoice clamps a
    // loaded seed to this maximum.
    SeedBox->setRange(0, std::numeric_limits<std::int32_t>::max());
    SeedBox->setValue(1);
    seedLabel->setBuddy(SeedBox);
    NewSeedButton = new QPushButton(scatter);
    auto* scatterLayout = new QGridLayout(scatter);
    // The check box spans the grid's four columns; the seed box spans two, beside the new-seed
    // button.
    scatterLayout->addWidget(ScatterBox, 0, 0, 1, 4);
    scatterLayout->addWidget(sigmaLabel, 1, 0);
    scatterLayout->addWidget(SigmaBox, 1, 1);
    scatterLayout->addWidget(seedLabel, 2, 0);
    scatterLayout->addWidget(SeedBox, 2, 1, 1, 2);
    scatterLayout->addWidget(NewSeedButton, 2, 3);

    RunAllButton = new QPushButton(this);
    SetRegimeButton = new QPushButton(this);
    SaveTableButton = new QPushButton(this);
    SavePlotButton = new QPushButton(this);
    OpenPlanButton = new QPushButton(this);
    SavePlanButton = new QPushButton(this);
    ReportButton = new QPushButton(this);
    CloseButton = new QPushButton(this);

    auto* left = new QVBoxLayout;
    left->addWidget(base);
    left->addWidget(factors);
    auto* centreRow = new QHBoxLayout;
    centreRow->addWidget(centreLabel);
    centreRow->addWidget(CentreRunsBox);
    centreRow->addStretch();
    left->addLayout(centreRow);
    left->addWidget(scatter);
    left->addWidget(RunAllButton);
    left->addWidget(SetRegimeButton);
    // The stretch pushes the file and report buttons to the bottom of the left column.
    left->addStretch();
    // The plan file beside the table and the plot: what a plan is made of, in and out.
    auto* planFileRow = new QHBoxLayout;
    planFileRow->addWidget(OpenPlanButton);
    planFileRow->addWidget(SavePlanButton);
    left->addLayout(planFileRow);
    left->addWidget(SaveTableButton);
    left->addWidget(SavePlotButton);
    left->addWidget(ReportButton);
    left->addWidget(CloseButton);

    PlanTable = new QTableWidget(this);
    // Whole single rows are chosen, which SetSelectedRegime and ShowRowNote read through
    // currentRow().
    PlanTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    PlanTable->setSelectionMode(QAbstractItemView::SingleSelection);
    PlanTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PlanTable->setAlternatingRowColors(true);
    PlanTable->verticalHeader()->hide();
    WrapHeadings(PlanTable);

    auto* fit = new QGroupBox(this);
    FitGroup_ = fit;
    auto* responseLabel = new QLabel(fit);
    ResponseLabel_ = responseLabel;
    ResponseBox = new QComboBox(fit);
    // As wide as its longest item in the language in use, also after a change of language.
    ResponseBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    responseLabel->setBuddy(ResponseBox);
    CompareBox = new QCheckBox(fit);
    LawLabel = new QLabel(fit);
    LawLabel->setTextFormat(Qt::PlainText);
    // A long reason for a missing fit, in any language, wraps rather than widening the window.
    LawLabel->setWordWrap(true);
    // The law can be selected with the mouse and copied.
    LawLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont lawFont = ScaledFont(LawLabel->font(), kLawFontScale);
    lawFont.setBold(true);
    LawLabel->setFont(lawFont);
    // Four columns. The last one, the model, stays hidden until "compare with model" is ticked,
    // and ShowFit shows or hides it each time.
    FitTable = new QTableWidget(0, 4, fit);
    FitTable->verticalHeader()->hide();
    FitTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every column as wide as its heading and values in the language in use (a stretched column
    // cut the Cyrillic "Std. greška" short); the last one shown takes the rest.
    WrapHeadings(FitTable);
    FitTable->setColumnHidden(3, true);
    QualityLabel = new QLabel(fit);
    QualityLabel->setTextFormat(Qt::PlainText);
    QualityLabel->setWordWrap(true);
    auto* fitTop = new QHBoxLayout;
    fitTop->addWidget(responseLabel);
    fitTop->addWidget(ResponseBox);
    fitTop->addStretch();
    auto* fitLayout = new QVBoxLayout(fit);
    fitLayout->addLayout(fitTop);
    fitLayout->addWidget(LawLabel);
    fitLayout->addWidget(FitTable);
    fitLayout->addWidget(QualityLabel);
    fitLayout->addWidget(CompareBox);

    Plot = new PlanPlot(this);

    auto* lower = new QHBoxLayout;
    // The regression box and the plot share the width evenly: the box's table shows its three
    // headings whole in every language.
    lower->addWidget(fit, 1);
    lower->addWidget(Plot, 1);
    // Two lines of room, so that the tables and the plot above keep their place whichever status
    // is shown.
    StatusLabel = LinesLabel(this, kStatusLines);
    // The note of the chosen row whole, however narrow its column: it keeps the room of two
    // lines, so that nothing below moves when a row with a note is chosen.
    NoteLabel = LinesLabel(this, kNoteLines);
    auto* right = new QVBoxLayout;
    // Of the spare height, the plan table takes three parts and the regression box with the plot
    // two.
    right->addWidget(PlanTable, 3);
    right->addWidget(NoteLabel);
    right->addLayout(lower, 2);
    right->addWidget(StatusLabel);

    auto* layout = new QHBoxLayout(this);
    // A narrow frame round the window, for the width of the plan table.
    layout->setContentsMargins(kFramePx, kFramePx, kFramePx, kFramePx);
    layout->addLayout(left);
    // The right side takes all spare width; the left column keeps its natural width.
    layout->addLayout(right, 1);
    resize(kStartWidthPx, kStartHeightPx);

    connect(TakeBaseButton, &QPushButton::clicked, this, &PlanWindow::TakeBase);
    // Any change to a level, a factor's tick or the centre runs makes the plan anew through
    // Rebuild.
    connect(CentreRunsBox, &QSpinBox::valueChanged, this, &PlanWindow::Rebuild);
    // Ticking scatter enables its three controls and applies the new σ to readings that already
    // exist.
    connect(ScatterBox, &QCheckBox::toggled, this, [this](bool on) {
        SigmaBox->setEnabled(on);
        SeedBox->setEnabled(on);
        NewSeedButton->setEnabled(on);
        ApplyScatter();
    });
    // σ and seed changes re-scatter the existing readings without making a new plan.
    connect(SigmaBox, &QDoubleSpinBox::valueChanged, this, &PlanWindow::ApplyScatter);
    connect(SeedBox, &QSpinBox::valueChanged, this, &PlanWindow::ApplyScatter);
    // A new seed reaches ApplyScatter through the seed box's valueChanged. QSpinBox emits it only
    // when the value really changes.
    connect(NewSeedButton, &QPushButton::clicked, this,
            [this] { SeedBox->setValue(QRandomGenerator::global()->bounded(1, kNewSeedLimit)); });
    connect(RunAllButton, &QPushButton::clicked, this, &PlanWindow::RunAll);
    connect(SetRegimeButton, &QPushButton::clicked, this, &PlanWindow::SetSelectedRegime);
    connect(SaveTableButton, &QPushButton::clicked, this, &PlanWindow::SaveTable);
    connect(SavePlotButton, &QPushButton::clicked, this, &PlanWindow::SavePlot);
    connect(OpenPlanButton, &QPushButton::clicked, this, &PlanWindow::OpenPlan);
    connect(SavePlanButton, &QPushButton::clicked, this, &PlanWindow::SavePlan);
    connect(ReportButton, &QPushButton::clicked, this, &PlanWindow::SaveReport);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // While FollowBase refills the response list, its clear and addItem calls emit this signal,
    // but Building_ makes ShowReport return at once.
    connect(ResponseBox, &QComboBox::currentIndexChanged, this, &PlanWindow::ShowReport);
    // The signal's four cell coordinates are dropped; ShowRowNote reads the current row itself.
    connect(PlanTable, &QTableWidget::currentCellChanged, this, &PlanWindow::ShowRowNote);
    connect(CompareBox, &QCheckBox::toggled, this, &PlanWindow::ShowFit);
    connect(Plot, &PlanPlot::ViewChanged, this, &PlanWindow::ShowReport);
    // The scatter box starts unticked, and toggled fires only on a change, so its dependants are
    // disabled here by hand.
    SigmaBox->setEnabled(false);
    SeedBox->setEnabled(false);
    NewSeedButton->setEnabled(false);
}

// Sets every visible text through tr(), so it runs once at construction and again on each language
// change.
void PlanWindow::RetranslateUi() {
    // The window title carries the program's name, and the saved plot's caption title reuses it.
    setWindowTitle(tr("Plan eksperimenta — %1").arg(Text(Session_.Program().ProgramName())));
    BaseGroup_->setTitle(tr("Polazni režim"));
    BaseChangedLabel->setText(
        tr("Režim u glavnom prozoru se razlikuje od polaznog režima plana. Preuzimanje odbacuje "
           "očitavanja."));
    TakeBaseButton->setText(tr("Preuzmi iz &glavnog prozora"));
    TakeBaseButton->setToolTip(
        tr("Materijali, vrsta obrade i vrednosti koje se ne menjaju u planu"));
    FactorGroup_->setTitle(tr("Faktori (1 do 4)"));
    FactorHeader_->setText(tr("Faktor"));
    LowHeader_->setText(OnTwoLines(tr("Donji nivo")));
    HighHeader_->setText(OnTwoLines(tr("Gornji nivo")));
    CentreHeader_->setText(tr("Centar"));
    CentreRunsLabel_->setText(tr("Ponavljanja u &centru:"));
    ScatterGroup_->setTitle(tr("Rasipanje merenja"));
    ScatterBox->setText(tr("&Simulirano rasipanje očitavanja"));
    SeedLabel_->setText(tr("S&eme:"));
    SeedBox->setToolTip(tr("Isto seme daje ista očitavanja na svakom računaru"));
    NewSeedButton->setText(tr("&Novo seme"));
    RunAllButton->setText(tr("&Izvedi plan"));
    RunAllButton->setToolTip(tr("Izvodi sve opite odjednom, bez prikaza"));
    SetRegimeButton->setText(tr("&Postavi režim"));
    SetRegimeButton->setToolTip(
        tr("Postavlja režim izabranog opita u glavni prozor; očitavanje "
           "se beleži kada opit dostigne merno mesto"));
    SaveTableButton->setText(tr("Sačuvaj &tabelu (CSV)…"));
    SavePlotButton->setText(tr("Sačuvaj g&rafik (PNG/PDF)…"));
    OpenPlanButton->setText(tr("Otvori plan…"));
    // The tool tip names the shortcut in the platform's own notation.
    OpenPlanButton->setToolTip(
        tr("Učitava materijale, režim, faktore, nivoe, ponavljanja i rasipanje iz datoteke "
           "plana (%1)")
            .arg(QKeySequence(kOpenPlanKey).toString(QKeySequence::NativeText)));
    SavePlanButton->setText(tr("Sačuvaj plan…"));
    SavePlanButton->setToolTip(
        tr("Čuva plan kao datoteku plana, koju čita i program za izvođenje bez prozora "
           "(%1)")
            .arg(QKeySequence(kSavePlanKey).toString(QKeySequence::NativeText)));
    ReportButton->setText(tr("Izveštaj o vežbi…"));
    ReportButton->setToolTip(
        tr("Čuva izveštaj o vežbi kao dokument PDF: zaglavlje, režim, plan, očitavanja, "
           "regresiju i grafike (%1)")
            .arg(QKeySequence(kReportKey).toString(QKeySequence::NativeText)));
    CloseButton->setText(tr("&Zatvori"));
    FitGroup_->setTitle(tr("Regresija"));
    ResponseLabel_->setText(tr("&Odziv:"));
    CompareBox->setText(tr("&uporedi sa modelom"));
    // Fit headings in the order of lab::FitTable's columns; the fourth, "Model", is the column
    // hidden without comparison.
    FitTable->setHorizontalHeaderLabels(
        {tr("Koeficijent"), tr("Vrednost"), tr("Std. greška"), tr("Model")});
    FitTable->setToolTip(
        tr("Std. greška konstante je greška njenog logaritma ln C; eksp. je eksponent faktora"));

    // The names of the factors and responses, which the program gives in Serbian.
    for (std::size_t i = 0; i < FactorRows.size() && i < Definitions_.size(); ++i) {
        const lab::FactorDefinition& d = Definitions_[i];
        FactorRows[i].Chosen->setText(FactorText(d));
        FactorRows[i].Chosen->setToolTip(QuantityText(d.Symbol, d.Name, d.Unit));
    }
    // Items are renamed in place by index, so the chosen response and its index stay as they were.
    if (ResponseBox->count() > 0) {
        const std::vector<lab::Response> responses = Session_.Program().Responses();
        for (std::size_t i = 0; i < responses.size() && static_cast<int>(i) < ResponseBox->count();
             ++i) {
            const lab::Response& r = responses[i];
            ResponseBox->setItemText(static_cast<int>(i), QuantityText(r.Symbol, r.Name, r.Unit));
        }
    }
    // The stored status function calls tr() again, so the last message appears in the new
    // language.
    if (Status_) StatusLabel->setText(Status_());
    // The tables and the plot once the program's factors are known.
    if (!Definitions_.empty()) ShowReport();
}

void PlanWindow::changeEvent(QEvent* event) {
    // The texts are renamed before the base class handles the event.
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QWidget::changeEvent(event);
}

void PlanWindow::TakeBase() {
    // A confirmation is asked only when readings exist, because only then does taking the base
    // lose anything.
    if (Session_.HasReadings()) {
        QMessageBox box(QMessageBox::Question, windowTitle(),
                        tr("Preuzeti režim glavnog prozora kao polazni režim plana?"),
                        QMessageBox::NoButton, this);
        QString dropped = tr("Plan se pravi iznova, a njegova očitavanja se odbacuju.");
        // The box also warns when the readings about to be dropped were never saved to a table.
        if (Session_.UnsavedReadings()) {
            dropped += QLatin1Char(' ') + tr("Očitavanja nisu sačuvana.");
        }
        box.setInformativeText(dropped);
        QPushButton* take = box.addButton(tr("&Preuzmi"), QMessageBox::AcceptRole);
        QPushButton* stay = box.addButton(tr("&Otkaži"), QMessageBox::RejectRole);
        // Cancel is both the default and the escape button, so Enter or Esc keeps the readings.
        box.setDefaultButton(stay);
        box.setEscapeButton(stay);
        box.exec();
        if (box.clickedButton() != take) return;
    }
    Session_.TakeBase();
    FollowBase();
}

bool PlanWindow::MayClose() {
    // A hidden window cannot carry the question, so the box appears over its parent instead.
    return MayDropReadings(tr("Sačuvati tabelu plana pre izlaska?"),
                           isVisible() ? this : parentWidget());
}

bool PlanWindow::MayDropReadings(const QString& question, QWidget* over) {
    // Nothing unsaved: the caller may go on without a question.
    if (!Session_.UnsavedReadings()) return true;
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    tr("Očitavanja plana eksperimenta nisu sačuvana."), QMessageBox::NoButton,
                    over);
    box.setInformativeText(question);
    QPushButton* save = box.addButton(tr("&Sačuvaj tabelu…"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("&Odbaci"), QMessageBox::DestructiveRole);
    QPushButton* stay = box.addButton(tr("Ot&kaži"), QMessageBox::RejectRole);
    // Save is the default. Cancel, or closing the box with Esc, returns false.
    box.setDefaultButton(save);
    box.setEscapeButton(stay);
    box.exec();
    if (box.clickedButton() == discard) return true;
    // Saving allows the drop only when the table really was written; a cancelled or failed save
    // keeps the caller from going on.
    return box.clickedButton() == save && SaveTable();
}

void PlanWindow::ShowBaseChange(lab::PlanSession::BaseChange change) {
    // Followed means the session already took the main window's regime, so the factors, responses
    // and plan are made anew. Any other change only updates the notice and the take button.
    if (change == lab::PlanSession::BaseChange::Followed) {
        FollowBase();
    } else {
        ShowBaseState();
    }
}

void PlanWindow::ShowBaseState() {
    BaseChangedLabel->setVisible(Session_.BaseDiffers());
    TakeBaseButton->setEnabled(Session_.BaseDiffers());
}

// Makes the factor rows anew, refills the response list for the current program, and rebuilds the
// plan once.
void PlanWindow::FollowBase() {
    BuildFactorRows();
    const std::vector<lab::Response> responses = Session_.Program().Responses();
    const int shown = ResponseBox->currentIndex();
    // Building_ keeps ShowReport from running on the half-filled list; Rebuild below draws it
    // once, whole.
    Building_ = true;
    ResponseBox->clear();
    for (const lab::Response& response : responses) {
        ResponseBox->addItem(QuantityText(response.Symbol, response.Name, response.Unit));
    }
    // The shown response is kept when its index still exists. Otherwise the first is shown.
    // Example: index 2 with only two responses left gives 0.
    ResponseBox->setCurrentIndex(shown >= 0 && shown < ResponseBox->count() ? shown : 0);
    Building_ = false;
    Rebuild();
}

void PlanWindow::BuildFactorRows() {
    // The factors and their ranges follow the base (enlarging adds t; the cutter sets the
    // range of s_z): the rows are made anew, keeping what was chosen where it still fits.
    std::vector<std::pair<std::string, PlanChoice::Factor>> kept;
    for (const PlanChoice::Factor& f : Choice().Factors) {
        kept.emplace_back(Definitions_[static_cast<std::size_t>(f.Index)].Symbol, f);
    }
    const bool first = FactorRows.empty();
    for (FactorControls& row : FactorRows) {
        // Deleting a widget also takes it out of the grid layout.
        delete row.Chosen;
        delete row.Low;
        delete row.High;
        delete row.Centre;
    }
    FactorRows.clear();
    // The new definitions take the old ones' place only after the kept choice has been read.
    Definitions_ = Session_.Program().Factors();

    // Building_ stops Rebuild while new controls get their values and signals.
    Building_ = true;
    QWidget* box = FactorGrid_->parentWidget();
    for (std::size_t i = 0; i < Definitions_.size(); ++i) {
        const lab::FactorDefinition& d = Definitions_[i];
        FactorControls row;
        row.Chosen = new QCheckBox(FactorText(d), box);
        row.Chosen->setToolTip(QuantityText(d.Symbol, d.Name, d.Unit));
        // Discrete factors get a combo of their allowed levels, each holding its units as item
        // data. A level that is not allowed falls back to the first item. Others get a spin box in
        // shown units, with the step Step/Scale; for example, Step 5 at Scale 100 gives 0.05.
        const auto makeLevel = [&](std::int32_t units) -> QWidget* {
            if (d.IsDiscrete()) {
                auto* combo = new QComboBox(box);
                for (std::int32_t allowed : d.Allowed) {
                    combo->addItem(LevelText(d, allowed, DecimalSeparator()), allowed);
                }
                combo->setCurrentIndex(std::max(0, combo->findData(units)));
                connect(combo, &QComboBox::currentIndexChanged, this, &PlanWindow::Rebuild);
                return combo;
            }
            auto* spin = new QDoubleSpinBox(box);
            // Decimals come before the range and the value, which the spin box rounds to its
            // decimals. The range comes before the value, which is clamped to it.
            spin->setDecimals(d.Decimals());
            spin->setRange(d.Value(d.Min), d.Value(d.Max));
            spin->setSingleStep(static_cast<double>(d.Step) / d.Scale);
            spin->setValue(d.Value(units));
            spin->setAccelerated(true);
            connect(spin, &QDoubleSpinBox::valueChanged, this, &PlanWindow::Rebuild);
            return spin;
        };
        auto [low, high] = lab::DefaultLevels(d);
        // On the window's first opening, the first two factors are ticked. Later a factor is
        // ticked only if it was ticked before.
        bool chosen = first && i < 2;
        // A factor kept by symbol keeps its tick and its levels.
        for (const auto& [symbol, f] : kept) {
            if (symbol != d.Symbol) continue;
            chosen = true;
            low = f.Low;
            high = f.High;
        }
        row.Low = makeLevel(low);
        row.High = makeLevel(high);
        row.Centre = new QLabel(box);
        row.Centre->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // As wide as its widest level from the start: a centre appearing with a tick moves
        // nothing beside it.
        int widest = 0;
        // The centre label is measured over the allowed levels, or over the range's two ends for a
        // continuous factor.
        for (std::int32_t units :
             d.IsDiscrete() ? d.Allowed : std::vector<std::int32_t>{d.Min, d.Max}) {
            widest = std::max(widest, row.Centre->fontMetrics().horizontalAdvance(
                                          LevelText(d, units, DecimalSeparator())));
        }
        row.Centre->setMinimumWidth(widest);
        // The tick is set before its signal is connected, so it makes no Rebuild of its own.
        row.Chosen->setChecked(chosen);
        connect(row.Chosen, &QCheckBox::toggled, this, &PlanWindow::Rebuild);
        // Grid row 0 holds the headings, so factor i sits on row i + 1.
        const int line = static_cast<int>(i) + 1;
        FactorGrid_->addWidget(row.Chosen, line, 0);
        FactorGrid_->addWidget(row.Low, line, 1);
        FactorGrid_->addWidget(row.High, line, 2);
        FactorGrid_->addWidget(row.Centre, line, 3);
        FactorRows.push_back(row);
    }
    // The keyboard goes through the rows in order: chosen, low, high.
    QWidget* previous = TakeBaseButton;
    for (const FactorControls& row : FactorRows) {
        for (QWidget* next : {static_cast<QWidget*>(row.Chosen), row.Low, row.High}) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
    // After the last factor's high level, the keyboard goes on to the centre runs.
    setTabOrder(previous, CentreRunsBox);
    Building_ = false;
}

// Turns a level control back into integer units. A combo gives its item data; a spin box gives
// value × Scale, rounded, so 0.35 at Scale 100 gives 35. The control must be one of these two
// kinds.
std::int32_t PlanWindow::LevelOf(int factor, const QWidget* control) const {
    const lab::FactorDefinition& d = Definitions_[static_cast<std::size_t>(factor)];
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        return combo->currentData().toInt();
    }
    const auto* spin = qobject_cast<const QDoubleSpinBox*>(control);
    return static_cast<std::int32_t>(std::lround(spin->value() * d.Scale));
}

void PlanWindow::SetLevels(int factor, std::int32_t low, std::int32_t high) {
    const FactorControls& row = FactorRows[static_cast<std::size_t>(factor)];
    const lab::FactorDefinition& d = Definitions_[static_cast<std::size_t>(factor)];
    // Each level is set in its control's own way: a combo by the item holding those units, a spin
    // box in shown units.
    for (const auto& [control, units] : {std::pair{row.Low, low}, std::pair{row.High, high}}) {
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            combo->setCurrentIndex(combo->findData(units));
        } else {
            qobject_cast<QDoubleSpinBox*>(control)->setValue(d.Value(units));
        }
    }
}

// Gathers the window's choice: only ticked factors, each with its row index and both levels, then
// the centre runs, σ (0 while scatter is off) and the seed.
PlanChoice PlanWindow::Choice() const {
    PlanChoice choice;
    for (std::size_t i = 0; i < FactorRows.size(); ++i) {
        const FactorControls& row = FactorRows[i];
        if (!row.Chosen->isChecked()) continue;
        const int index = static_cast<int>(i);
        choice.Factors.push_back({index, LevelOf(index, row.Low), LevelOf(index, row.High)});
    }
    choice.CentreRuns = CentreRunsBox->value();
    choice.SigmaPercent = ScatterBox->isChecked() ? SigmaBox->value() : 0.0;
    choice.Seed = static_cast<std::uint64_t>(SeedBox->value());
    return choice;
}

int PlanWindow::ShownResponse() const {
    // An empty response list gives index -1, which is read as the first response.
    return std::max(0, ResponseBox->currentIndex());
}

void PlanWindow::Rebuild() {
    // Changes made from code while Building_ is set wait for the single Rebuild their filler calls
    // at its end.
    if (Building_) return;
    const PlanChoice choice = Choice();

    // No more than four factors: the others cannot be chosen while four are.
    const bool full = static_cast<int>(choice.Factors.size()) >= lab::kMaxFactors;
    for (const FactorControls& row : FactorRows) {
        row.Chosen->setEnabled(row.Chosen->isChecked() || !full);
        // Levels can be changed only for ticked factors.
        row.Low->setEnabled(row.Chosen->isChecked());
        row.High->setEnabled(row.Chosen->isChecked());
    }
    for (std::size_t i = 0; i < FactorRows.size(); ++i) {
        const lab::PlanFactor factor{Definitions_[i],
                                     LevelOf(static_cast<int>(i), FactorRows[i].Low),
                                     LevelOf(static_cast<int>(i), FactorRows[i].High)};
        // A centre is shown only for a ticked factor whose levels pass lab::LevelProblem.
        const bool usable = FactorRows[i].Chosen->isChecked() && !lab::LevelProblem(factor);
        FactorRows[i].Centre->setText(
            usable ? LevelText(factor.Definition, lab::CentreLevel(factor), DecimalSeparator())
                   : QString());
    }

    // The session makes the plan anew from the choice; the readings are gone, as the comment below
    // notes.
    const Result<lab::ExperimentPlan>& plan = Session_.Rebuild(choice);
    if (plan) {
        const int k = static_cast<int>(plan->Factors.size());
        const int centre = plan->CentreRuns;
        const auto rows = static_cast<qsizetype>(plan->Rows.size());
        // %n takes the plural form from the row count. Example: 3 factors and 4 centre runs give
        // "2^3 + 4 = 12 opita".
        ShowStatus([k, centre, rows] {
            return tr("Plan: 2^%1 + %2 = %n opita. „Izvedi plan“ izvodi sve opite; "
                      "„Postavi režim“ izvodi izabrani opit u glavnom prozoru.",
                      nullptr, static_cast<int>(rows))
                .arg(k)
                .arg(centre);
        });
    } else {
        // A failed plan shows the session's reason as the status.
        ShowStatus([why = plan.Why()] { return ModelText(why); });
    }
    // Running, setting a regime, saving the plan and the report all need a valid plan.
    RunAllButton->setEnabled(plan.Ok());
    SetRegimeButton->setEnabled(plan.Ok());
    SavePlanButton->setEnabled(plan.Ok());
    ReportButton->setEnabled(plan.Ok());
    ShowReport();
    ShowBaseState();
    // The readings are gone: a main window that differed is followed now, once the control
    // that made the plan anew has finished its signal (the factor rows are made anew).
    if (Session_.BaseDiffers()) {
        QMetaObject::invokeMethod(
            this, [this] { Session_.FollowMainWindow(); }, Qt::QueuedConnection);
    }
}

void PlanWindow::ApplyScatter() {
    // Scatter applies only to an existing report; without one the next Rebuild uses the new σ
    // anyway.
    if (Building_ || !Session_.Report()) return;
    Session_.Rescatter(Choice());
    ShowReport();
}

void PlanWindow::RunAll() {
    if (!Session_.Plan()) return;
    // The session runs every row and returns how many could not be measured.
    const int missing = Session_.RunAll(Choice());
    const auto runs = static_cast<qsizetype>(Session_.Report()->Runs.size());
    // Example: 12 runs with 1 unmeasured gives both sentences joined by "; ".
    ShowStatus([runs, missing] {
        const int count = static_cast<int>(runs);
        if (missing == 0) return tr("Izvedeno je svih %n opita.", nullptr, count);
        return tr("%1; %2").arg(
            tr("Izvedeno je %n opita", nullptr, count),
            tr("%n nije izmereno (razlog u napomeni) i ne ulazi u regresiju.", nullptr, missing));
    });
    ShowReport();
}

void PlanWindow::SetSelectedRegime() {
    const int index = PlanTable->currentRow();
    // NoPlan and NotSettable leave the status alone; for NotSettable, the comment says the outcome
    // is recorded and shown in the row.
    switch (Session_.SetRegime(Choice(), index)) {
        case lab::PlanSession::RowSetting::NoPlan:
        case lab::PlanSession::RowSetting::NotSettable:  // recorded and shown as the row's result
            return;
        case lab::PlanSession::RowSetting::NoSuchRow:
            ShowStatus([] { return tr("Izaberite opit u tabeli plana."); });
            return;
        case lab::PlanSession::RowSetting::Watched:
            break;
    }
    // The status names the run the session now watches in the main window.
    ShowStatus([run = Session_.WatchedRun()] {
        return tr("Režim opita %1 je postavljen u glavnom prozoru. Pokrenite „Proces“; "
                  "očitavanje se beleži kada opit dostigne merno mesto.")
            .arg(run);
    });
    ShowReport();
}

void PlanWindow::ShowRowRecorded(int run, const lab::RunOutcome& outcome) {
    // The status tells whether the run was measured and, if not, the session's reason.
    ShowStatus([measured = outcome.Measured, run, note = outcome.Note] {
        return measured ? tr("Opit %1 je izmeren.").arg(run)
                        : tr("Opit %1 nije izmeren: %2").arg(run).arg(ModelText(note));
    });
    ShowReport();
}

void PlanWindow::ShowReport() {
    if (Building_) return;
    // Redraws the base's description, the plan table and, through ShowFit, the regression and the
    // plot.
    const char separator = DecimalSeparator();
    const std::vector<lab::ReportHeading> headings =
        Session_.Program().Headings(Choice(), separator);
    QStringList lines;
    for (const lab::ReportHeading& heading : headings) {
        lines << ModelText(heading.Name) + QStringLiteral(": ") + ModelText(heading.Value);
    }
    BaseLabel->setText(lines.join(QLatin1Char('\n')));
    // The base keeps the room of its longest list, with nothing varied: ticking a factor takes
    // its line away, and moves nothing below.
    PlanChoice nothingVaried = Choice();
    nothingVaried.Factors.clear();
    const std::size_t most =
        std::max(headings.size(), Session_.Program().Headings(nothingVaried, separator).size());
    ReserveLines(BaseLabel, static_cast<int>(most));

    // The chosen row is remembered by number and chosen again once the table is refilled.
    const int previousRow = PlanTable->currentRow();
    PlanTable->clear();
    const std::optional<lab::ExperimentReport>& current = Session_.Report();
    // Without a report, the table is emptied and the note and fit are cleared.
    if (!current) {
        PlanTable->setRowCount(0);
        PlanTable->setColumnCount(0);
        ShowRowNote();
        ShowFit();
        return;
    }
    const lab::ExperimentReport& report = *current;
    // The shown response is clamped to the report's last response in case the list holds more
    // entries.
    const int shown = std::min<int>(ShownResponse(), static_cast<int>(report.Responses.size()) - 1);
    const lab::Response& response = report.Responses[static_cast<std::size_t>(shown)];
    const lab::PowerLawFit& fit = report.Fits[static_cast<std::size_t>(shown)];

    // Columns: run, kind, one per factor, one per response, then the fitted value and ln residual
    // of the shown response, and the note last. Example: 2 factors and 3 responses give 2 + 2 + 3
    // + 3 = 10 columns, with the note at index 9.
    QStringList header{tr("Opit"), tr("Vrsta")};
    for (const lab::PlanFactor& f : report.Plan.Factors) {
        header << SymbolUnit(f.Definition.Symbol, f.Definition.Unit);
    }
    for (const lab::Response& r : report.Responses) header << SymbolUnit(r.Symbol, r.Unit);
    header << tr("%1 regresija, %2").arg(ModelText(response.Symbol), ModelText(response.Unit))
           << tr("ostatak ln %1").arg(ModelText(response.Symbol)) << tr("Napomena");
    PlanTable->setColumnCount(static_cast<int>(header.size()));
    PlanTable->setHorizontalHeaderLabels(header);
    PlanTable->setRowCount(static_cast<int>(report.Plan.Rows.size()));

    for (std::size_t r = 0; r < report.Plan.Rows.size(); ++r) {
        const lab::PlanRow& row = report.Plan.Rows[r];
        const std::optional<lab::RunRecord>& run = report.Runs[r];
        const int line = static_cast<int>(r);
        int column = 0;
        PlanTable->setItem(line, column++, Cell(QString::number(row.Run)));
        PlanTable->setItem(line, column++,
                           Cell(row.Centre ? tr("centar") : tr("faktorski"), Qt::AlignLeft));
        for (std::size_t f = 0; f < report.Plan.Factors.size(); ++f) {
            PlanTable->setItem(
                line, column++,
                Cell(Text(lab::LevelCellText(report.Plan.Factors[f].Definition, row.Units[f],
                                             row.Coded[f], separator))));
        }
        // Readings appear only for a measured run; a run not yet made or not measured leaves them
        // blank.
        const bool measured = run && run->Outcome.Measured;
        for (std::size_t q = 0; q < report.Responses.size(); ++q) {
            PlanTable->setItem(
                line, column++,
                Cell(measured ? ReadingText(run->Readings[q], separator) : QString()));
        }
        // A row outside the fit shows neither its fitted value nor its residual.
        QString fittedText;
        QString residualText;
        // Both the fitted value and the residual must exist for the row, and the fit must hold.
        if (fit.Ok && r < fit.Fitted.size() && fit.Fitted[r] && fit.Residuals[r]) {
            fittedText = ReadingText(fit.Fitted[r].value(), separator);
            residualText =
                Text(lab::FixedText(fit.Residuals[r].value(), kResidualDecimals, separator));
        }
        PlanTable->setItem(line, column++, Cell(fittedText));
        PlanTable->setItem(line, column++, Cell(residualText));
        QString note;
        QColor colour;
        // Order of notes: not measured (red, with its reason), measured (its own note), or not yet
        // run but watched in the main window (blue).
        if (run && !run->Outcome.Measured) {
            note = tr("nije izmeren: %1").arg(ModelText(run->Outcome.Note));
            colour = kNotMeasuredColour;
        } else if (run) {
            note = ModelText(run->Outcome.Note);
        } else if (row.Run == Session_.WatchedRun()) {
            note = tr("postavljen u glavnom prozoru, čeka merno mesto");
            colour = kPendingColour;
        }
        QTableWidgetItem* noteCell = Cell(note, Qt::AlignLeft);
        noteCell->setToolTip(note);
        if (colour.isValid()) {
            // Colour goes to every cell written so far in the row, then to the note.
            for (int c = 0; c < column; ++c) PlanTable->item(line, c)->setForeground(colour);
            noteCell->setForeground(colour);
        }
        PlanTable->setItem(line, column, noteCell);
    }
    // Columns are fitted after every cell is filled, because widths come from the cells' contents.
    FitColumns(PlanTable);
    if (previousRow >= 0 && previousRow < PlanTable->rowCount()) {
        PlanTable->selectRow(previousRow);
    }
    ShowRowNote();
    ShowFit();
}

void PlanWindow::ShowRowNote() {
    const int row = PlanTable->currentRow();
    // The note sits in the last column. With no row chosen, or no columns, there is nothing to
    // show.
    const QTableWidgetItem* note = row >= 0 && PlanTable->columnCount() > 0
                                       ? PlanTable->item(row, PlanTable->columnCount() - 1)
                                       : nullptr;
    NoteLabel->setText(note == nullptr || note->text().isEmpty()
                           ? QString()
                           : tr("Opit %1: %2").arg(PlanTable->item(row, 0)->text(), note->text()));
}

void PlanWindow::ShowFit() {
    if (Building_) return;
    const char separator = DecimalSeparator();
    // The model column follows the compare box each time the fit is drawn.
    FitTable->setColumnHidden(3, !CompareBox->isChecked());
    // The table is emptied and fitted first, so a missing fit leaves no old rows behind.
    FitTable->setRowCount(0);
    FitColumns(FitTable);
    if (!Session_.Report()) {
        LawLabel->setText(QString());
        QualityLabel->setText(QString());
        Plot->Clear();
        return;
    }
    const lab::ExperimentReport& report = *Session_.Report();
    const int shown = std::min<int>(ShownResponse(), static_cast<int>(report.Responses.size()) - 1);
    const lab::Response& response = report.Responses[static_cast<std::size_t>(shown)];
    const lab::PowerLawFit& fit = report.Fits[static_cast<std::size_t>(shown)];
    std::vector<std::string> symbols;
    for (const lab::PlanFactor& f : report.Plan.Factors)
        symbols.push_back(ModelText(f.Definition.Symbol).toStdString());
    // The plot follows the report even when the fit fails, so readings without a law are still
    // drawn.
    Plot->Show(report, shown, separator);

    bool anyRun = false;
    // True once any run has a record. It separates a plan not yet run from a fit that failed.
    for (const std::optional<lab::RunRecord>& run : report.Runs) anyRun = anyRun || run;
    if (!fit.Ok) {
        LawLabel->setText(anyRun ? ModelText(response.Symbol) + QStringLiteral(": ") +
                                       ModelText(fit.Problem)
                                 : tr("Plan još nije izveden."));
        QualityLabel->setText(QString());
        return;
    }
    LawLabel->setText(LawText());

    // Model exponents are asked for only when compared. Otherwise an empty vector is passed, which
    // leaves the model column empty.
    const std::vector<std::optional<double>> model =
        CompareBox->isChecked() ? Session_.Program().ModelExponents(Choice(), shown)
                                : std::vector<std::optional<double>>{};
    // The same rows and quality line as the report writes; the model's column hides unless
    // compared.
    const lab::LabReportTexts texts = ReportTexts();
    // The window fills its table from the same rows lab::FitTable gives the report, in the same
    // order.
    const lab::ReportTable table = lab::FitTable(fit, symbols, &model, separator, texts);
    FitTable->setRowCount(static_cast<int>(table.Rows.size()));
    for (std::size_t r = 0; r < table.Rows.size(); ++r) {
        for (std::size_t c = 0; c < table.Rows[r].size(); ++c) {
            FitTable->setItem(
                static_cast<int>(r), static_cast<int>(c),
                Cell(Text(table.Rows[r][c]), c == 0 ? Qt::AlignLeft : Qt::AlignRight));
        }
    }
    // The standard error of ln C is, to first order, the relative standard error of C.
    FitTable->item(0, 2)->setToolTip(tr("Relativna std. greška konstante (std. greška ln C)"));
    FitColumns(FitTable);
    // The quality line uses the same translated pieces as the report.
    QualityLabel->setText(Text(lab::QualityText(fit, separator, texts)));
}

// Gathers the caption for a saved plot: the view, then the base headings and each varied factor's
// range (for example "D, mm: low – high"), then the law, then the quality pieces.
PlotCaption PlanWindow::SavedPlotCaption() const {
    const char separator = DecimalSeparator();
    PlotCaption caption;
    caption.Title = windowTitle();
    caption.Paragraphs.push_back({Plot->ViewBox->currentText()});
    // The base, with the materials, and the levels of the factors the plan varies.
    QStringList regime;
    for (const lab::ReportHeading& heading : Session_.Program().Headings(Choice(), separator)) {
        regime << ModelText(heading.Name) + QStringLiteral(": ") + ModelText(heading.Value);
    }
    if (const std::optional<lab::ExperimentReport>& report = Session_.Report()) {
        for (const lab::PlanFactor& f : report->Plan.Factors) {
            regime << SymbolUnit(f.Definition.Symbol, f.Definition.Unit) + QStringLiteral(": ") +
                          LevelText(f.Definition, f.Low, separator) + QStringLiteral(" – ") +
                          LevelText(f.Definition, f.High, separator);
        }
    }
    caption.Paragraphs.push_back(regime);
    caption.Paragraphs.push_back({LawLabel->text()});
    // The quality line is split at " · ", so the picture can wrap it piece by piece and join the
    // pieces back.
    caption.Paragraphs.push_back(QualityLabel->text().split(QStringLiteral(" · ")));
    return caption;
}

QString PlanWindow::LawText() const {
    const std::optional<lab::ExperimentReport>& report = Session_.Report();
    // Without a report there is no law; a failed fit gives its problem text instead.
    if (!report) return {};
    const int shown =
        std::min<int>(ShownResponse(), static_cast<int>(report->Responses.size()) - 1);
    const lab::PowerLawFit& fit = report->Fits[static_cast<std::size_t>(shown)];
    if (!fit.Ok) return ModelText(fit.Problem);
    std::vector<std::string> symbols;
    for (const lab::PlanFactor& f : report->Plan.Factors)
        symbols.push_back(ModelText(f.Definition.Symbol).toStdString());
    // The law is written with the shown response's symbol and the factors' symbols in the plan's
    // order.
    return Text(lab::LawText(
        ModelText(report->Responses[static_cast<std::size_t>(shown)].Symbol).toStdString(), symbols,
        fit, DecimalSeparator()));
}

void PlanWindow::ShowStatus(std::function<QString()> text) {
    // The function is kept, not its text, so RetranslateUi can call it again in a new language.
    Status_ = std::move(text);
    StatusLabel->setText(Status_());
}

bool PlanWindow::SaveTable() {
    // Returns false with no report, when the dialog is cancelled, or when writing fails.
    // MayDropReadings relies on exactly that.
    if (!Session_.Report()) return false;
    const QString path =
        AskSavePath(this, tr("Sačuvaj tabelu plana"),
                    Text(Session_.Program().ProgramName()) + QStringLiteral("-plan.csv"),
                    tr("CSV tabela (*.csv);;Sve datoteke (*)").split(QStringLiteral(";;")));
    return !path.isEmpty() && SaveTableTo(path);
}

void PlanWindow::SavePlot() {
    const QString path =
        AskSavePath(this, tr("Sačuvaj grafik"),
                    Text(Session_.Program().ProgramName()) + QStringLiteral("-grafik.png"),
                    tr("Slika PNG (*.png);;Dokument PDF (*.pdf)").split(QStringLiteral(";;")));
    // SavePlotTo picks PDF or PNG by the chosen name's extension.
    if (!path.isEmpty()) SavePlotTo(path);
}

bool PlanWindow::SaveTableTo(const QString& path) {
    if (!Session_.Report()) return false;
    const char separator = DecimalSeparator();
    lab::CsvConventions conventions;
    conventions.DecimalSeparator = separator;
    // The CSV uses the window's decimal separator and carries the base's headings with the report.
    const std::string text = lab::ReportCsv(
        *Session_.Report(), Session_.Program().Headings(Choice(), separator), conventions);
    if (!WriteFile(path, QByteArray::fromStdString(text))) return false;
    // The session is told the readings are saved. This is marked only after the file was written
    // whole.
    Session_.TableSaved();
    ShowStatus(
        [name = QFileInfo(path).fileName()] { return tr("Tabela je sačuvana u „%1“.").arg(name); });
    return true;
}

bool PlanWindow::SavePlotTo(const QString& path) {
    QByteArray bytes;
    // Only a ".pdf" ending, in any case, gives a PDF; every other name gets a PNG at twice the
    // plot's size.
    const bool pdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    const PlotCaption caption = SavedPlotCaption();
    // A picture that cannot be made is reported here, before any file is touched.
    if (!(pdf ? Plot->PdfBytes(bytes, caption) : Plot->PngBytes(bytes, kPlotScale, caption))) {
        Fail(tr("Grafik nije sačuvan: slika grafika nije mogla da se napravi."));
        return false;
    }
    if (!WriteFile(path, bytes)) return false;
    ShowStatus(
        [name = QFileInfo(path).fileName()] { return tr("Grafik je sačuvan u „%1“.").arg(name); });
    return true;
}

void PlanWindow::SavePlan() {
    if (!Session_.Plan()) return;
    const QString path =
        AskSavePath(this, tr("Sačuvaj plan"),
                    Text(Session_.Program().ProgramName()) + QStringLiteral("-plan.txt"),
                    tr("Datoteka plana (*.txt);;Sve datoteke (*)").split(QStringLiteral(";;")));
    if (!path.isEmpty()) SavePlanTo(path);
}

bool PlanWindow::SavePlanTo(const QString& path) {
    if (!Session_.Plan()) return false;
    // The plan file text comes from the current choice; the session's plan only has to exist.
    const std::string text = Session_.Program().PlanFileText(Choice());
    if (!WriteFile(path, QByteArray::fromStdString(text))) return false;
    ShowStatus(
        [name = QFileInfo(path).fileName()] { return tr("Plan je sačuvan u „%1“.").arg(name); });
    return true;
}

void PlanWindow::OpenPlan() {
    // Unsaved readings are dealt with before the file dialog opens; cancelling leaves everything
    // as it was.
    if (!MayDropReadings(tr("Sačuvati tabelu plana pre otvaranja drugog plana?"), this)) return;
    const QString path =
        AskOpenPath(this, tr("Otvori plan"),
                    tr("Datoteka plana (*.txt);;Sve datoteke (*)").split(QStringLiteral(";;")));
    if (!path.isEmpty()) OpenFrom(path);
}

bool PlanWindow::OpenPlanFrom(const QString& path) {
    // The same question as OpenPlan, for a path given without a dialog.
    if (!MayDropReadings(tr("Sačuvati tabelu plana pre otvaranja drugog plana?"), this)) {
        return false;
    }
    return OpenFrom(path);
}

bool PlanWindow::OpenFrom(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // Every failure shows its reason in the status and as an error message, then returns false.
    const auto failed = [this, &name](const QString& why) {
        const QString text = tr("Plan iz „%1“ nije otvoren: %2").arg(name, why);
        ShowStatus([text] { return text; });
        if (Presenter_) {
            Presenter_(text, MessageKind::Error);
        } else {
            QMessageBox::warning(this, tr("Otvaranje nije uspelo"), text);
        }
        return false;
    };
    QFile file(path);
    // A directory, or a file that cannot be opened, is refused with the same reason.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        return failed(tr("datoteka ne može da se pročita."));
    }
    // No plan is anywhere near the size of a script the runners refuse.
    const QByteArray bytes = file.read(static_cast<qint64>(batch::kMaxScriptBytes) + 1);
    if (bytes.size() > static_cast<qsizetype>(batch::kMaxScriptBytes)) {
        return failed(tr("datoteka je prevelika za plan."));
    }
    const Result<PlanChoice> choice =
        Session_.Program().OpenPlanFile(std::string_view(bytes.constData(), bytes.size()));
    if (!choice) return failed(Text(choice.Why()));
    // The base is taken and the rows made anew before the choice is shown, because ShowChoice
    // indexes FactorRows with the file's factor indices.
    Session_.TakeBase();
    FollowBase();
    ShowChoice(*choice);
    // The opened status replaces Rebuild's only when the plan is valid. Otherwise the plan's
    // reason stays as the status, and the open still counts as done.
    if (Session_.Plan()) {
        ShowStatus([name] { return tr("Plan je otvoren iz „%1“.").arg(name); });
    }
    return true;
}

void PlanWindow::ShowChoice(const PlanChoice& choice) {
    // Under Building_, ticks and levels change without a Rebuild for each; one Rebuild at the end
    // makes the plan.
    Building_ = true;
    for (const FactorControls& row : FactorRows) row.Chosen->setChecked(false);
    for (const PlanChoice::Factor& f : choice.Factors) {
        // Factor indices outside the current rows are skipped.
        if (f.Index < 0 || f.Index >= static_cast<int>(FactorRows.size())) continue;
        FactorRows[static_cast<std::size_t>(f.Index)].Chosen->setChecked(true);
        SetLevels(f.Index, f.Low, f.High);
    }
    CentreRunsBox->setValue(choice.CentreRuns);
    const bool scatter = choice.SigmaPercent > 0.0;
    ScatterBox->setChecked(scatter);
    // With scatter off, the σ box keeps its earlier value for the next time scatter is ticked.
    if (scatter) SigmaBox->setValue(choice.SigmaPercent);
    // A seed above the spin box's int32 range is clamped to its maximum.
    SeedBox->setValue(static_cast<int>(std::min<std::uint64_t>(
        choice.Seed, static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))));
    Building_ = false;
    Rebuild();
}

// The report's words, translated in the language in use. The %1, %2 and %3 slots are filled by the
// lab code.
lab::LabReportTexts PlanWindow::ReportTexts() const {
    const auto text = [](const QString& t) { return t.toStdString(); };
    lab::LabReportTexts t;
    t.Title = text(tr("Izveštaj o laboratorijskoj vežbi"));
    t.StudentHeading = text(tr("Student"));
    t.Name = text(tr("Ime i prezime"));
    t.Index = text(tr("Broj indeksa"));
    t.Group = text(tr("Grupa"));
    t.Date = text(tr("Datum"));
    t.ProgramHeading = text(tr("Program, materijali i polazni režim"));
    t.PlanHeading = text(tr("Plan eksperimenta i očitavanja"));
    t.Levels = text(tr("%1: donji nivo %2, gornji nivo %3"));
    t.CentreRuns = text(tr("Ponavljanja u centru: %1"));
    t.Scatter = text(tr("Simulirano rasipanje očitavanja: σ = %1 %, seme %2"));
    t.NoScatter = text(tr("Bez simuliranog rasipanja očitavanja"));
    t.Run = text(tr("Opit"));
    t.Kind = text(tr("Vrsta"));
    t.Factorial = text(tr("faktorski"));
    t.Centre = text(tr("centar"));
    t.Note = text(tr("Napomena"));
    t.NotRun = text(tr("nije izveden"));
    t.NotMeasured = text(tr("nije izmeren: %1"));
    t.Excluded = text(tr("Opit %1 nije u regresiji: %2"));
    t.NoneExcluded = text(tr("Nijedan opit nije izostavljen iz regresije."));
    t.FitHeading = text(tr("Regresija"));
    t.Coefficient = text(tr("Koeficijent"));
    t.Value = text(tr("Vrednost"));
    t.StandardError = text(tr("Std. greška"));
    t.Model = text(tr("Model"));
    t.Exponent = text(tr("eksp. %1"));
    t.NotInLaw = text(tr("nije član zakona"));
    t.RSquared = text(tr("R² nije određen (sva očitavanja jednaka)"));
    t.Quality = text(tr(" · opita u regresiji: %1 · stepeni slobode: %2"));
    t.NoErrors = text(tr(" · bez std. grešaka (nema više opita nego koeficijenata)"));
    t.NotYetRun = text(tr("Plan još nije izveden."));
    t.PlotHeading = text(tr("Grafik plana"));
    t.OscillogramHeading = text(tr("Oscilogram opita"));
    // Model texts reach the report through the same translation the window uses.
    t.ModelText = [](const std::string& model) { return ModelText(model).toStdString(); };
    return t;
}

lab::LabReport PlanWindow::StudentReport(const lab::StudentHeader& student,
                                         ReportDialog::Oscillogram runs) const {
    lab::LabReportChoice choice;
    choice.Student = student;
    choice.Choice = Choice();
    choice.CompareWithModel = CompareBox->isChecked();
    // An oscillogram goes into the report only when a chart is attached and at least one run was
    // chosen.
    choice.Oscillogram = Oscillogram_ != nullptr && runs != ReportDialog::Oscillogram::None;
    choice.DecimalSeparator = DecimalSeparator();
    return lab::MakeLabReport(Session_, choice, ReportTexts());
}

ReportDialog::Oscillogram PlanWindow::ChartRuns() const {
    using Runs = ReportDialog::Oscillogram;
    if (Oscillogram_ == nullptr) return Runs::None;
    const bool live = Oscillogram_->LiveShown();
    const bool reference = Oscillogram_->ReferenceShown();
    // Maps the chart's two shown flags onto the dialog's four choices.
    return live && reference ? Runs::Both
           : live            ? Runs::Live
           : reference       ? Runs::Reference
                             : Runs::None;
}

void PlanWindow::SaveReport() {
    if (!Session_.Report()) return;
    // The dialog offers only the runs the chart currently shows.
    const bool live = Oscillogram_ != nullptr && Oscillogram_->LiveShown();
    const bool reference = Oscillogram_ != nullptr && Oscillogram_->ReferenceShown();
    ReportDialog dialog(SessionStudent(), CurrentLanguage(), live, reference, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The student's details are kept for the session as soon as the dialog is accepted, even if
    // the file dialog is then cancelled.
    SessionStudent() = dialog.Header();
    const ReportDialog::Oscillogram runs = dialog.Chosen();
    const QString path =
        AskSavePath(this, tr("Sačuvaj izveštaj o vežbi"),
                    Text(Session_.Program().ProgramName()) + QStringLiteral("-izvestaj.pdf"),
                    tr("Dokument PDF (*.pdf);;Sve datoteke (*)").split(QStringLiteral(";;")));
    if (!path.isEmpty()) SaveReportTo(path, runs);
}

bool PlanWindow::SaveReportTo(const QString& path) {
    return SaveReportTo(path, ChartRuns());
}

bool PlanWindow::SaveReportTo(const QString& path, ReportDialog::Oscillogram runs) {
    using Runs = ReportDialog::Oscillogram;
    if (!Session_.Report()) return false;
    // Only a run the chart holds can be drawn.
    const Runs shown = ChartRuns();
    // A choice the chart cannot draw becomes None. Example: the chart shows only the live run and
    // Reference was asked for, so no oscillogram is drawn.
    if (shown != Runs::Both && runs != shown) runs = Runs::None;
    ReportCharts charts;
    charts.FitPlot = Plot->Chart;
    if (runs != Runs::None) {
        charts.Oscillogram = &Oscillogram_->Plot();
        // The chart is switched to the chosen runs for the report's drawing.
        Oscillogram_->ShowRuns(runs == Runs::Live        ? Oscilloscope::Runs::Live
                               : runs == Runs::Reference ? Oscilloscope::Runs::Reference
                                                         : Oscilloscope::Runs::Both);
    }
    QByteArray bytes;
    // Both the fit plot and the oscillogram are drawn from the live chart widgets while the report
    // is made.
    const bool made =
        ReportPdfBytes(bytes, StudentReport(SessionStudent(), runs), charts, windowTitle());
    // The main window's chart shows both runs again, whatever the report drew.
    if (Oscillogram_ != nullptr) Oscillogram_->ShowRuns(Oscilloscope::Runs::Both);
    if (!made) {
        Fail(tr("Izveštaj nije sačuvan: stranice izveštaja nisu mogle da se naprave."));
        return false;
    }
    if (!WriteFile(path, bytes)) return false;
    ShowStatus([name = QFileInfo(path).fileName()] {
        return tr("Izveštaj je sačuvan u „%1“.").arg(name);
    });
    return true;
}

bool PlanWindow::WriteFile(const QString& path, const QByteArray& bytes) {
    // The file is written whole or not at all: an existing file stays as it was on failure.
    const QString reason = SaveWhole(
        path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
    // An empty reason means the whole file was written.
    if (reason.isEmpty()) return true;
    Fail(SaveFailureText(path, reason));
    return false;
}

void PlanWindow::Fail(const QString& text) {
    // The failure stays in the status line and is also shown through the presenter, or in a
    // message box when there is none.
    ShowStatus([text] { return text; });
    if (Presenter_) {
        Presenter_(text, MessageKind::Error);
    } else {
        QMessageBox::warning(this, tr("Čuvanje nije uspelo"), text);
    }
}

}  // namespace cutsim::desktop
