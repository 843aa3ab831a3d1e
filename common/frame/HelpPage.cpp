#include "common/frame/HelpPage.h"

#include <QEvent>
#include <QFile>
#include <QFont>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "common/core/HelpPage.h"
#include "common/frame/MainFrame.h"
#include "common/frame/Translation.h"

namespace cutsim::desktop {

namespace {

constexpr char SharedFolder[] = ":/cutsim/help";
// About 75 letters a line: wider lines are hard to follow back to their start.
constexpr int ReadableWidthPx = 700;
constexpr int MarginPx = 18;
constexpr int TextPixelSize = 13;
constexpr int StartWidthPx = 780;
constexpr int StartHeightPx = 640;

constexpr char PageStyle[] =
    "h1 { color: #1a3c6e; font-size: x-large; }"
    "h2 { color: #1a3c6e; margin-top: 18px; font-size: large; }"
    "h3 { color: #28508c; margin-top: 12px; }"
    "p, li { line-height: 130%; }"
    "kbd { font-family: monospace; background-color: #eef0f4; }"
    "code { font-family: monospace; color: #444444; }"
    "var { font-style: italic; }"
    ".ui { color: #0b4f2c; }"
    ".toc { background-color: #f4f6fa; }";

// The page's browser: its lines keep a readable width however wide the window is.
class ReadableBrowser : public QTextBrowser {
  public:
    explicit ReadableBrowser(QWidget* parent) : QTextBrowser(parent) {
        setLineWrapMode(QTextEdit::FixedPixelWidth);
    }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QTextBrowser::resizeEvent(event);
        const int width = std::min(viewport()->width(), ReadableWidthPx + 2 * MarginPx);
        if (width != lineWrapColumnOrWidth()) setLineWrapColumnOrWidth(width);
    }
};

// The file `name` of `folder` as UTF-8 text; empty when it cannot be read.
std::string ReadText(const QString& folder, const QString& name) {
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

}  // namespace

HelpPageWindow::HelpPageWindow(QString folder, QWidget* parent)
    : QWidget(parent, Qt::Window), Folder_(std::move(folder)), Browser_(new ReadableBrowser(this)) {
    setObjectName(QStringLiteral("HelpPageWindow"));
    // The page never keeps the program alive: closing the main window ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    Browser_->setObjectName(QStringLiteral("HelpPageBrowser"));
    Browser_->setOpenLinks(true);
    Browser_->setOpenExternalLinks(false);
    // The page has lettering of its own: the smaller lettering of a program's forms is made for
    // their fixed controls, not for reading paragraphs.
    QFont lettering = Browser_->font();
    lettering.setPixelSize(TextPixelSize);
    Browser_->setFont(lettering);
    Browser_->document()->setDocumentMargin(MarginPx);
    Browser_->document()->setDefaultStyleSheet(QString::fromLatin1(PageStyle));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser_);
    resize(StartWidthPx, StartHeightPx);
    Load();
}

QString HelpPageWindow::PageHtml(const QString& folder, Language language) {
    const QString name = language == Language::English ? QStringLiteral("exercise_en.html")
                                                       : QStringLiteral("exercise.html");
    const std::string shared = ReadText(QString::fromLatin1(SharedFolder), name);
    const std::string parts = ReadText(folder, name);
    const Result<std::string> page = AssembleHelpPage(shared, parts);
    if (shared.empty() || parts.empty() || !page) {
        return QStringLiteral("<p>") +
               tr("Stranica pomoći nije mogla da se sastavi: %1")
                   .arg(page ? name : QString::fromStdString(page.Why()).toHtmlEscaped()) +
               QStringLiteral("</p>");
    }
    return QString::fromStdString(language == Language::SerbianCyrillic ? HtmlToCyrillic(*page)
                                                                        : *page);
}

void HelpPageWindow::Load() {
    setWindowTitle(tr("Uputstvo za vežbu"));
    // The reader keeps his place in the page across a change of language.
    QScrollBar* bar = Browser_->verticalScrollBar();
    const double place = bar->maximum() > 0 ? double(bar->value()) / bar->maximum() : 0.0;
    Browser_->setHtml(PageHtml(Folder_, CurrentLanguage()));
    bar->setValue(static_cast<int>(place * bar->maximum()));
}

void HelpPageWindow::ShowSection(const QString& anchor) {
    show();
    KeepOnScreen(*this);
    raise();
    activateWindow();
    if (!anchor.isEmpty()) Browser_->scrollToAnchor(anchor);
}

void HelpPageWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Load();
    QWidget::changeEvent(event);
}

}  // namespace cutsim::desktop
