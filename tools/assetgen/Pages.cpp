#include "tools/assetgen/Pages.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <cmath>
#include <numbers>

#include "tools/assetgen/MillFrames.h"

namespace assetgen {
namespace {

const char* const RegularFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const BoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Pale yellow paper of the instruction pages.
const QColor Paper(255, 252, 214);
const QColor Ink(24, 24, 32);
const QColor TitleInk(20, 40, 120);

QFont PageFont(int pixelSize, bool bold) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setKerning(true);
    return font;
}

// Lays out one paragraph justified between `left` and `right`, from baseline `baseline` on;
// returns the baseline after its last line. The last line keeps its natural spacing.
double DrawJustified(QPainter& painter, const QString& text, double left, double right,
                     double baseline, double lineHeight) {
    const QFontMetricsF metrics(painter.font());
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    const double space = metrics.horizontalAdvance(' ');
    const double width = right - left;
    qsizetype first = 0;
    while (first < words.size()) {
        double used = metrics.horizontalAdvance(words[first]);
        qsizetype last = first + 1;
        while (last < words.size() &&
               used + space + metrics.horizontalAdvance(words[last]) <= width) {
            used += space + metrics.horizontalAdvance(words[last]);
            ++last;
        }
        const qsizetype gaps = last - first - 1;
        const bool lastLine = last == words.size();
        double wordsWidth = 0.0;
        for (qsizetype i = first; i < last; ++i) {
            wordsWidth += metrics.horizontalAdvance(words[i]);
        }
        const double gap =
            (lastLine || gaps == 0) ? space : (width - wordsWidth) / static_cast<double>(gaps);
        double x = left;
        for (qsizetype i = first; i < last; ++i) {
            painter.drawText(QPointF(std::round(x), baseline), words[i]);
            x += metrics.horizontalAdvance(words[i]) + gap;
        }
        baseline += lineHeight;
        first = last;
    }
    return baseline;
}

struct PageLayout {
    int Width;
    int Height;
    int Margin;
    // Largest text size tried, px; the page takes the largest size at which its text fits.
    int LargestTextPixels;
};

// Smallest text size still comfortable to read at the page's size, px.
constexpr int SmallestTextPixels = 10;

// Draws the page with body text of `textPixels`; returns the baseline below the last paragraph.
double PaintPage(QImage& image, const PageLayout& layout, int textPixels, const QString& title,
                 const QStringList& paragraphs) {
    image.fill(Paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // A thin double rule frames the page like a printed sheet.
    painter.setPen(QPen(QColor(196, 170, 90), 1.0));
    painter.drawRect(QRectF(3.5, 3.5, layout.Width - 7.0, layout.Height - 7.0));
    painter.setPen(QPen(QColor(226, 206, 140), 1.0));
    painter.drawRect(QRectF(5.5, 5.5, layout.Width - 11.0, layout.Height - 11.0));

    painter.setFont(PageFont(textPixels + 4, true));
    painter.setPen(TitleInk);
    const QFontMetricsF titleMetrics(painter.font());
    const double titleBaseline = layout.Margin + titleMetrics.ascent();
    painter.drawText(
        QPointF(std::round((layout.Width - titleMetrics.horizontalAdvance(title)) / 2.0),
                titleBaseline),
        title);
    const double ruleY = std::round(titleBaseline + titleMetrics.descent()) + 3.5;
    painter.setPen(QPen(QColor(196, 170, 90), 1.0));
    painter.drawLine(QPointF(layout.Margin, ruleY), QPointF(layout.Width - layout.Margin, ruleY));

    painter.setFont(PageFont(textPixels, false));
    painter.setPen(Ink);
    const QFontMetricsF metrics(painter.font());
    const double lineHeight = std::round(textPixels * 1.3);
    const double paragraphGap = std::round(textPixels * 0.5);
    double baseline = std::round(ruleY + paragraphGap + metrics.ascent());
    for (const QString& paragraph : paragraphs) {
        baseline = DrawJustified(painter, paragraph, layout.Margin, layout.Width - layout.Margin,
                                 baseline, lineHeight);
        baseline += paragraphGap;
    }
    return baseline - lineHeight - paragraphGap + metrics.descent();
}

QImage DrawPage(const PageLayout& layout, const QString& title, const QStringList& paragraphs) {
    QImage image(layout.Width, layout.Height, QImage::Format_RGB32);
    for (int pixels = layout.LargestTextPixels; pixels > SmallestTextPixels; --pixels) {
        if (PaintPage(image, layout, pixels, title, paragraphs) <= layout.Height - layout.Margin) {
            return image;
        }
    }
    PaintPage(image, layout, SmallestTextPixels, title, paragraphs);
    return image;
}

void DrawArrowHead(QPainter& painter, QPointF tip, QPointF from) {
    const QPointF along = tip - from;
    const double length = std::hypot(along.x(), along.y());
    const QPointF unit = along / length;
    const QPointF normal(-unit.y(), unit.x());
    QPolygonF head;
    head << tip << tip - unit * 8.0 + normal * 3.0 << tip - unit * 8.0 - normal * 3.0;
    painter.drawPolygon(head);
}

}  // namespace

bool LoadPageFonts() {
    return QFontDatabase::addApplicationFont(RegularFontFile) >= 0 &&
           QFontDatabase::addApplicationFont(BoldFontFile) >= 0;
}

QImage DrawDrillInstructions() {
    const QStringList paragraphs{
        QString::fromUtf8("Program modelira aksijalni otpor i moment pri bušenju i proširivanju "
                          "otvora spiralnom burgijom."),
        QString::fromUtf8("U poljima za unos zadajte podatke o uslovima obrade i režimu rezanja: "
                          "prečnik burgije, brzinu rezanja, korak i dubinu otvora. Iz padajućih "
                          "lista izaberite materijal alata i materijal obratka, a zatim "
                          "pritisnite taster „Proces“. Za proširivanje označite "
                          "„Proširivanje“ i unesite i prečnik prethodno izbušenog otvora."),
        QString::fromUtf8("U grafičkom prozoru prikazuje se animacija procesa, a osciloskop "
                          "istovremeno crta dijagrame aksijalnog otpora (crvena linija) i "
                          "momenta bušenja (svetloplava linija). Razmere dijagrama podešavaju "
                          "se poljima za maksimalnu silu i maksimalni moment."),
        QString::fromUtf8("Taster „Pauza“ zaustavlja proces, „Proces“ ga nastavlja, a "
                          "„Polazno stanje“ vraća animaciju u početni položaj. Taster „Help“ "
                          "otvara ovo uputstvo, a „Exit“ završava rad programa."),
        QString::fromUtf8("Deo dijagrama uvećava se povlačenjem miša uz pritisnut levi taster, od "
                          "gornjeg levog ka donjem desnom uglu tog dela; uvećanje se može "
                          "ponavljati. Dijagram se vraća na razmeru koju je imao pre uvećanja "
                          "povlačenjem miša nagore i ulevo."),
    };
    return DrawPage({404, 391, 16, 13}, QString::fromUtf8("UPUTSTVO"), paragraphs);
}

QImage DrawMillInstructions() {
    const QStringList paragraphs{
        QString::fromUtf8("Program modelira komponente sile rezanja pri čeonom glodanju ravnih "
                          "površina."),
        QString::fromUtf8("U poljima za unos zadajte podatke o uslovima obrade i režimu rezanja: "
                          "prečnik glodala, broj zuba, brzinu rezanja, brzinu pomoćnog kretanja, "
                          "dodatak za obradu i širinu obratka. Iz padajućih lista izaberite "
                          "materijal alata i materijal obratka i pritisnite taster „Proces“."),
        QString::fromUtf8("U grafičkom prozoru prikazuje se animacija glodanja, a osciloskop "
                          "crta dijagrame ukupne dubine rezanja (svetloplava linija), glavne "
                          "komponente sile rezanja (crvena linija) i srednje vrednosti te "
                          "komponente za jedan obrt glodala (žuta linija). Razmere dijagrama "
                          "podešavaju se poljima za maksimalnu silu i dubinu rezanja."),
        QString::fromUtf8("Animacija čuva stvarni odnos prečnika glodala i dubine rezanja: "
                          "glodalo je uvek nacrtano u istoj veličini, a menja se nacrtana "
                          "dubina rezanja."),
        QString::fromUtf8("Taster „Pauza“ zaustavlja proces, „Proces“ ga nastavlja, a "
                          "„Polazno stanje“ vraća animaciju u početni položaj. Taster „Help“ "
                          "otvara ovo uputstvo, a „Exit“ završava rad programa."),
        QString::fromUtf8("Deo dijagrama uvećava se povlačenjem miša uz pritisnut levi taster, od "
                          "gornjeg levog ka donjem desnom uglu tog dela; uvećanje se može "
                          "ponavljati. Početna razmera vraća se povlačenjem miša ulevo i "
                          "nagore."),
    };
    return DrawPage({378, 447, 14, 13}, QString::fromUtf8("UPUTSTVO"), paragraphs);
}

QImage DrawFaceMillPicture() {
    QImage image(324, 374, QImage::Format_RGB32);
    image.fill(Paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Workpiece: a block in oblique projection, its depth (the width b) running up to the right.
    const QPointF depth(40.0, -28.0);
    const QRectF front(42.0, 268.0, 188.0, 68.0);
    const QPolygonF top{front.topLeft(), front.topRight(), front.topRight() + depth,
                        front.topLeft() + depth};
    const QPolygonF side{front.topRight(), front.topRight() + depth, front.bottomRight() + depth,
                         front.bottomRight()};
    painter.setPen(QPen(QColor(40, 40, 40), 1.2));
    QLinearGradient frontShade(front.topLeft(), front.bottomLeft());
    frontShade.setColorAt(0.0, QColor(176, 178, 182));
    frontShade.setColorAt(1.0, QColor(140, 142, 148));
    painter.setBrush(frontShade);
    painter.drawRect(front);
    painter.setBrush(QColor(206, 208, 212));
    painter.drawPolygon(top);
    painter.setBrush(QColor(120, 122, 128));
    painter.drawPolygon(side);
    painter.end();

    // The face mill stands on the middle of the top face.
    const QPointF faceCentre = front.topLeft() + QPointF(front.width() / 2.0, 0.0) + depth * 0.5;
    PaintFaceMill(image, faceCentre, 0.64, 8, 0.2);

    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Width b of the workpiece, dimensioned beside its left top edge with horizontal extension
    // lines, as usual in an oblique drawing.
    const QPointF nearEnd = front.topLeft();
    const QPointF farEnd = front.topLeft() + depth;
    const QPointF shift(-24.0, 0.0);
    painter.setPen(QPen(QColor(30, 30, 30), 1.0));
    painter.drawLine(nearEnd + QPointF(-3.0, 0.0), nearEnd + shift + QPointF(-4.0, 0.0));
    painter.drawLine(farEnd + QPointF(-3.0, 0.0), farEnd + shift + QPointF(-4.0, 0.0));
    const QPointF from = nearEnd + shift;
    const QPointF to = farEnd + shift;
    painter.drawLine(from, to);
    painter.setBrush(QColor(30, 30, 30));
    DrawArrowHead(painter, from, to);
    DrawArrowHead(painter, to, from);
    painter.setFont(PageFont(17, true));
    painter.setPen(TitleInk);
    const QPointF middle = (from + to) / 2.0;
    painter.drawText(middle + QPointF(-22.0, -2.0), QString("b"));

    // Caption over the picture, centred on the part the help window shows.
    constexpr double ShownWidth = 273.0;
    painter.setFont(PageFont(16, true));
    const QString caption = QString::fromUtf8("ČEONO GLODALO");
    const QFontMetricsF captionMetrics(painter.font());
    painter.drawText(
        QPointF(std::round((ShownWidth - captionMetrics.horizontalAdvance(caption)) / 2.0), 40.0),
        caption);
    painter.setFont(PageFont(12, false));
    painter.setPen(Ink);
    const QString subtitle = QString::fromUtf8("sa izmenljivim pločicama");
    const QFontMetricsF subtitleMetrics(painter.font());
    painter.drawText(
        QPointF(std::round((ShownWidth - subtitleMetrics.horizontalAdvance(subtitle)) / 2.0), 60.0),
        subtitle);
    painter.end();
    return image;
}

}  // namespace assetgen
