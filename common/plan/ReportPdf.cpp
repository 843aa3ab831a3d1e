#include "common/plan/ReportPdf.h"

#include <qcustomplot.h>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPicture>
#include <QRectF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace cutsim::desktop {

namespace {

constexpr double kMarginMm = 18.0;
constexpr int kResolutionDpi = 600;
constexpr double kTitlePt = 16.0;
constexpr double kHeadingPt = 13.0;
constexpr double kSubHeadingPt = 11.0;
constexpr double kTextPt = 10.0;
constexpr double kTablePt = 9.0;
constexpr double kCellPaddingPt = 3.0;
constexpr double kGapPt = 6.0;
// A figure's height as a share of its width, and at most this share of the page's height.
constexpr double kFigureAspect = 0.62;
constexpr double kFigureHeightShare = 0.55;
constexpr double kWholeTableShare = 0.25;
constexpr double kLineShare = 1.3;  // a line's height as a share of its font's size
const QColor kRuleColour(0x80, 0x80, 0x80);
const QColor kHeadingFill(0xE8, 0xEC, 0xF2);

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The pages and a pen going down them.
class Pages {
  public:
    Pages(QPdfWriter& pdf, QCPPainter& painter) : Pdf_(pdf), Painter_(painter) {
        const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
        Width_ = page.width();
        Height_ = page.height();
    }

    double Points(double pt) const { return pt * Pdf_.resolution() / 72.0; }
    double Width() const { return Width_; }
    double Height() const { return Height_; }
    double Left() const { return Height_ - Y_; }
    double& Y() { return Y_; }
    QCPPainter& Painter() { return Painter_; }
    bool Ok() const { return Ok_; }

    // Goes on to the next page unless `height` still fits on this one.
    void Room(double height) {
        if (Y_ > 0 && Y_ + height > Height_) NewPage();
    }
    void NewPage() {
        Ok_ = Ok_ && Pdf_.newPage();
        Y_ = 0;
    }

    QFont Font(double pt, bool bold = false) const {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(pt);
        font.setBold(bold);
        return font;
    }

    // A paragraph wrapped to the page's width.
    void Paragraph(const QString& text, const QFont& font, double gapAfter) {
        Painter_.setFont(font);
        const QRectF bounds = Painter_.boundingRect(QRectF(0, 0, Width_, Height_),
                                                    Qt::TextWordWrap | Qt::AlignLeft, text);
        Room(bounds.height());
        Painter_.drawText(QRectF(0, Y_, Width_, bounds.height()), Qt::TextWordWrap | Qt::AlignLeft,
                          text);
        Y_ += bounds.height() + gapAfter;
    }

  private:
    QPdfWriter& Pdf_;
    QCPPainter& Painter_;
    double Width_ = 0;
    double Height_ = 0;
    double Y_ = 0;
    bool Ok_ = true;
};

// A table as wide as its texts need, no wider than the page: wider columns are narrowed in
// proportion and their texts wrap. A row that does not fit goes onto the next page, under the
// heading row again.
void DrawTable(Pages& pages, const lab::ReportTable& table) {
    if (table.Rows.empty() && table.Heading.empty()) return;
    QCPPainter& painter = pages.Painter();
    const QFont font = pages.Font(kTablePt);
    QFont bold = font;
    bold.setBold(true);
    const double padding = pages.Points(kCellPaddingPt);
    std::size_t columns = table.Heading.size();
    for (const auto& row : table.Rows) columns = std::max(columns, row.size());
    // Each column's widest cell on one line, and its widest word, which never breaks.
    std::vector<double> natural(columns, 0.0);
    std::vector<double> words(columns, 0.0);
    const auto measure = [&](const std::vector<std::string>& cells, const QFont& f) {
        painter.setFont(f);
        const QFontMetricsF metrics(f, painter.device());
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const QString text = Text(cells[c]);
            const QRectF r =
                painter.boundingRect(QRectF(0, 0, pages.Width(), pages.Height()), 0, text);
            natural[c] = std::max(natural[c], std::ceil(r.width()) + 2 * padding);
            for (const QString& word :
                 text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                words[c] =
                    std::max(words[c], std::ceil(metrics.horizontalAdvance(word)) + 2 * padding);
            }
        }
    };
    measure(table.Heading, bold);
    for (const auto& row : table.Rows) measure(row, font);
    const std::vector<double> widths = lab::FitColumns(natural, words, pages.Width());
    const auto rowHeight = [&](const std::vector<std::string>& cells, const QFont& f) {
        painter.setFont(f);
        double height = 0;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const QRectF r = painter.boundingRect(
                QRectF(0, 0, std::max(1.0, widths[c] - 2 * padding), pages.Height()),
                Qt::TextWordWrap, Text(cells[c]));
            height = std::max(height, r.height());
        }
        return height + 2 * padding;
    };
    const auto drawRow = [&](const std::vector<std::string>& cells, const QFont& f, double height,
                             bool heading) {
        painter.setFont(f);
        double x = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            const QRectF cell(x, pages.Y(), widths[c], height);
            if (heading) painter.fillRect(cell, kHeadingFill);
            painter.setPen(QPen(kRuleColour, 0));
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            if (c < cells.size()) {
                painter.drawText(cell.adjusted(padding, padding, -padding, -padding),
                                 Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter,
                                 Text(cells[c]));
            }
            x += widths[c];
        }
        pages.Y() += height;
    };
    const bool hasHeading = !table.Heading.empty();
    const double headingHeight = hasHeading ? rowHeight(table.Heading, bold) : 0.0;
    // A short table (a header, a fit's coefficients) is kept on one page.
    double whole = headingHeight;
    for (const auto& row : table.Rows) whole += rowHeight(row, font);
    if (whole <= pages.Height() * kWholeTableShare) pages.Room(whole);
    bool headingDrawn = false;
    for (const auto& row : table.Rows) {
        const double height = rowHeight(row, font);
        if (pages.Y() + (headingDrawn ? 0.0 : headingHeight) + height > pages.Height()) {
            pages.NewPage();
            headingDrawn = false;
        }
        if (hasHeading && !headingDrawn) {
            drawRow(table.Heading, bold, headingHeight, true);
            headingDrawn = true;
        }
        drawRow(row, font, height, false);
    }
    if (table.Rows.empty() && hasHeading) {
        pages.Room(headingHeight);
        drawRow(table.Heading, bold, headingHeight, true);
    }
    pages.Y() += pages.Points(kGapPt);
}

double FigureHeight(const Pages& pages) {
    return std::min(pages.Width() * kFigureAspect, pages.Height() * kFigureHeightShare);
}

// The chart as shown, drawn into the page's width as lines and text.
void DrawFigure(Pages& pages, QCustomPlot& chart) {
    const double width = pages.Width();
    const double height = FigureHeight(pages);
    pages.Room(height);
    const QSize size = chart.size().expandedTo(QSize(640, 400));
    // The chart recorded at its own size in pixels, its lettering at the screen's measure, then
    // played scaled into its place on the page: lines and text stay lines and text.
    QPicture picture;
    {
        QCPPainter recorder;
        if (!recorder.begin(&picture)) return;
        recorder.setMode(QCPPainter::pmVectorized);
        recorder.setMode(QCPPainter::pmNoCaching);
        chart.toPainter(&recorder, size.width(), size.height());
        recorder.end();
    }
    // A picture plays at the page's resolution by itself: the scale is taken relative to it.
    const double fit = std::min(width / size.width(), height / size.height());
    QCPPainter& painter = pages.Painter();
    const double scale =
        fit * picture.logicalDpiX() / static_cast<double>(painter.device()->logicalDpiX());
    painter.save();
    painter.translate(0, pages.Y());
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, picture);
    painter.restore();
    pages.Y() += size.height() * fit + pages.Points(kGapPt);
}

}  // namespace

bool ReportPdfBytes(QByteArray& bytes, const lab::LabReport& report, const ReportCharts& charts,
                    const QString& title) {
    // Drawn straight into memory: a document cut short on a full disk is never taken as whole.
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return false;
    QPdfWriter pdf(&buffer);
    pdf.setTitle(title);
    pdf.setCreator(title);
    pdf.setResolution(kResolutionDpi);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                  QPageLayout::Millimeter));
    QCPPainter painter;
    if (!painter.begin(&pdf)) return false;
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    Pages pages(pdf, painter);
    pages.Paragraph(Text(report.Title), pages.Font(kTitlePt, true), pages.Points(2 * kGapPt));
    for (const lab::ReportSection& section : report.Sections) {
        QCustomPlot* chart = section.Plot == lab::ReportSection::Figure::FitPlot ? charts.FitPlot
                             : section.Plot == lab::ReportSection::Figure::Oscillogram
                                 ? charts.Oscillogram
                                 : nullptr;
        if (!section.Heading.empty()) {
            // A heading never stands alone at the foot of a page; a figure's stands on its page.
            // A response's part (heading, law, coefficients) stays together.
            const double part =
                section.SubHeading
                    ? pages.Points(kLineShare *
                                   (kTextPt * static_cast<double>(section.Lines.size()) +
                                    (kTablePt + 2 * kCellPaddingPt) *
                                        static_cast<double>(section.Table.Rows.size() + 1)))
                    : 0.0;
            pages.Room(pages.Points(4 * kHeadingPt) + part +
                       (chart != nullptr && section.Lines.empty() && section.Table.Rows.empty()
                            ? FigureHeight(pages)
                            : 0.0));
            pages.Paragraph(Text(section.Heading),
                            pages.Font(section.SubHeading ? kSubHeadingPt : kHeadingPt, true),
                            pages.Points(kGapPt / 2));
        }
        for (const std::string& line : section.Lines) {
            pages.Paragraph(Text(line), pages.Font(kTextPt), pages.Points(2));
        }
        if (!section.Lines.empty()) pages.Y() += pages.Points(kGapPt / 2);
        DrawTable(pages, section.Table);
        for (const std::string& line : section.LinesAfter) {
            pages.Paragraph(Text(line), pages.Font(kTextPt), pages.Points(2));
        }
        if (chart != nullptr) DrawFigure(pages, *chart);
        pages.Y() += pages.Points(kGapPt);
    }
    return painter.end() && pages.Ok() && !bytes.isEmpty();
}

}  // namespace cutsim::desktop
