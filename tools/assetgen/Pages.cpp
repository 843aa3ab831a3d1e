/*
 * Draws the help pictures of the cutting simulators: instruction pages on pale yellow paper, and a
 * captioned picture of a face mill. InstructionsText picks the words for a simulator and a
 * language, and the Cyrillic page is the Serbian Latin text transliterated word by word. LayoutOf
 * supplies the page size and margin. FittingTextPixels repaints the whole page at falling text
 * sizes until the last paragraph ends above the bottom margin, and PaintPage then draws the final
 * page at that size, setting each paragraph with DrawJustified. The face mill picture paints a
 * workpiece with QPainter, passes the image to PaintFaceMill for the tool, and then adds a
 * dimension and a caption.
 */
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
#include <string>
#include <utility>

#include "common/core/Transliteration.h"
#include "tools/assetgen/MillFrames.h"

namespace assetgen {
namespace {

// Absolute paths of the two fonts that LoadPageFonts registers; PageFont then asks for their
// family by name.
const char* const RegularFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const BoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Pale yellow paper of the instruction pages.
const QColor Paper(255, 252, 214);
// Body text colour; TitleInk colours the page title, the dimension letter b and the face mill
// caption's title line.
const QColor Ink(24, 24, 32);
const QColor TitleInk(20, 40, 120);

// Sizes are set in pixels, not points, so the glyphs do not depend on the screen resolution Qt
// assumes. Every page font asks for full hinting, antialiasing and kerning.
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
    // Widths are measured with the painter's current font, so the caller must set the font before
    // calling.
    const QFontMetricsF metrics(painter.font());
    // Runs of spaces are dropped, so an empty or all-space paragraph draws nothing and returns
    // `baseline` unchanged.
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    const double space = metrics.horizontalAdvance(' ');
    const double width = right - left;
    // Greedy line filling: each line starts at word `first` and takes further words while the
    // line, with one natural space per gap, still fits within `width`.
    qsizetype first = 0;
    while (first < words.size()) {
        // The first word is taken even when it alone is wider than the line, so each pass advances
        // at least one word, and a long word overhangs `right`.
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
        // The leftover width is shared equally among the gaps. With a width of 372 px (the drill
        // page, 404 − 2 × 16), 300 px of words and 4 gaps, each gap is 18 px. A line of one word
        // and the paragraph's last line keep the natural space.
        const double gap =
            (lastLine || gaps == 0) ? space : (width - wordsWidth) / static_cast<double>(gaps);
        double x = left;
        for (qsizetype i = first; i < last; ++i) {
            // Only the drawing position is rounded to whole pixels; x keeps its fraction, so
            // rounding errors do not accumulate along the line.
            painter.drawText(QPointF(std::round(x), baseline), words[i]);
            x += metrics.horizontalAdvance(words[i]) + gap;
        }
        baseline += lineHeight;
        first = last;
    }
    return baseline;
}

// Fixed geometry of one simulator's page, in px. FittingTextPixels searches for a text size within
// it.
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
double PaintPage(QImage& image, const PageLayout& layout, int textPixels, const PageText& text) {
    // Each call repaints the whole page, starting from the paper colour, so the trial paintings
    // made by FittingTextPixels leave nothing behind.
    const QString& title = text.Title;
    image.fill(Paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // A thin double rule frames the page like a printed sheet.
    painter.setPen(QPen(QColor(196, 170, 90), 1.0));
    // The half-pixel offsets put the 1 px lines on pixel centres, so antialiasing keeps them one
    // pixel wide instead of spreading them over two.
    painter.drawRect(QRectF(3.5, 3.5, layout.Width - 7.0, layout.Height - 7.0));
    painter.setPen(QPen(QColor(226, 206, 140), 1.0));
    painter.drawRect(QRectF(5.5, 5.5, layout.Width - 11.0, layout.Height - 11.0));

    // The title is bold and 4 px larger than the body text. It is centred across the full page
    // width, with its ascent starting at the top margin.
    painter.setFont(PageFont(textPixels + 4, true));
    painter.setPen(TitleInk);
    const QFontMetricsF titleMetrics(painter.font());
    const double titleBaseline = layout.Margin + titleMetrics.ascent();
    painter.drawText(
        QPointF(std::round((layout.Width - titleMetrics.horizontalAdvance(title)) / 2.0),
                titleBaseline),
        title);
    // The rule under the title sits 3 px below the title's descent, rounded and then moved onto a
    // pixel centre like the frame.
    const double ruleY = std::round(titleBaseline + titleMetrics.descent()) + 3.5;
    painter.setPen(QPen(QColor(196, 170, 90), 1.0));
    painter.drawLine(QPointF(layout.Margin, ruleY), QPointF(layout.Width - layout.Margin, ruleY));

    painter.setFont(PageFont(textPixels, false));
    painter.setPen(Ink);
    const QFontMetricsF metrics(painter.font());
    // With 13 px text, lines are round(16.9) = 17 px apart, and each paragraph adds round(6.5) = 7
    // px.
    const double lineHeight = std::round(textPixels * 1.3);
    const double paragraphGap = std::round(textPixels * 0.5);
    double baseline = std::round(ruleY + paragraphGap + metrics.ascent());
    for (const QString& paragraph : text.Paragraphs) {
        baseline = DrawJustified(painter, paragraph, layout.Margin, layout.Width - layout.Margin,
                                 baseline, lineHeight);
        baseline += paragraphGap;
    }
    // After the loop the baseline is one line height and one paragraph gap past the last line's
    // baseline. Taking both back and adding the descent gives the bottom of the last line's
    // glyphs, which is the value the fit test compares with the bottom margin.
    return baseline - lineHeight - paragraphGap + metrics.descent();
}

// The largest text size at which the page's text ends above its bottom margin; the smallest
// size when none does.
int FittingTextPixels(QImage& image, const PageLayout& layout, const PageText& text) {
    // Sizes are tried from the largest down, each by painting the whole page into `image`. The
    // loop stops above SmallestTextPixels, so that size is returned without being painted or
    // measured.
    for (int pixels = layout.LargestTextPixels; pixels > SmallestTextPixels; --pixels) {
        if (PaintPage(image, layout, pixels, text) <= layout.Height - layout.Margin) {
            return pixels;
        }
    }
    return SmallestTextPixels;
}

// Fills a triangle whose point is at `tip`, aimed along the line coming from `from`. It is 8 px
// long and 6 px wide at its base, and uses the painter's current pen and brush.
void DrawArrowHead(QPainter& painter, QPointF tip, QPointF from) {
    const QPointF along = tip - from;
    const double length = std::hypot(along.x(), along.y());
    const QPointF unit = along / length;
    const QPointF normal(-unit.y(), unit.x());
    QPolygonF head;
    head << tip << tip - unit * 8.0 + normal * 3.0 << tip - unit * 8.0 - normal * 3.0;
    painter.drawPolygon(head);
}

// Drill gets the drill layout, and every other value gets the mill layout. The returned references
// stay valid because the layouts are function statics.
const PageLayout& LayoutOf(Simulator simulator) {
    static const PageLayout Drill{404, 391, 16, 13};
    static const PageLayout Mill{378, 447, 14, 13};
    return simulator == Simulator::Drill ? Drill : Mill;
}

// The words of the pages in Serbian, Latin script: the programs' own texts.
PageText DrillInstructionsLatin() {
    // Each paragraph is one string made of adjacent literals. DrawJustified breaks it into lines,
    // so where the source lines break has no effect on the page.
    return {
        QString::fromUtf8("UPUTSTVO"),
        {
            QString::fromUtf8("Program modelira aksijalni otpor i moment pri bušenju i "
                              "proširivanju otvora spiralnom burgijom."),
            QString::fromUtf8("U poljima za unos zadajte podatke o uslovima obrade i režimu "
                              "rezanja: prečnik burgije, brzinu rezanja, korak i dubinu otvora. "
                              "Iz padajućih lista izaberite materijal alata i materijal obratka, "
                              "a zatim pritisnite taster „Proces“. Za proširivanje označite "
                              "„Proširivanje“ i unesite i prečnik prethodno izbušenog otvora."),
            QString::fromUtf8("U grafičkom prozoru prikazuje se animacija procesa, a osciloskop "
                              "istovremeno crta dijagrame aksijalnog otpora (crvena linija) i "
                              "momenta bušenja (svetloplava linija). Razmere dijagrama "
                              "podešavaju se poljima za maksimalnu silu i maksimalni moment."),
            QString::fromUtf8("Taster „Pauza“ zaustavlja proces, „Proces“ ga nastavlja, a "
                              "„Polazno stanje“ vraća animaciju u početni položaj. Taster "
                              "„Help“ otvara ovo uputstvo, a „Exit“ završava rad programa."),
            QString::fromUtf8("Deo dijagrama uvećava se povlačenjem miša uz pritisnut levi "
                              "taster, od gornjeg levog ka donjem desnom uglu tog dela; uvećanje "
                              "se može ponavljati. Dijagram se vraća na razmeru koju je imao pre "
                              "uvećanja povlačenjem miša nagore i ulevo."),
        },
    };
}

// Six paragraphs, in the same order as MillInstructionsEnglish.
PageText MillInstructionsLatin() {
    return {
        QString::fromUtf8("UPUTSTVO"),
        {
            QString::fromUtf8("Program modelira komponente sile rezanja pri čeonom glodanju "
                              "ravnih površina."),
            QString::fromUtf8("U poljima za unos zadajte podatke o uslovima obrade i režimu "
                              "rezanja: prečnik glodala, broj zuba, brzinu rezanja, brzinu "
                              "pomoćnog kretanja, dodatak za obradu i širinu obratka. Iz "
                              "padajućih lista izaberite materijal alata i materijal obratka i "
                              "pritisnite taster „Proces“."),
            QString::fromUtf8("U grafičkom prozoru prikazuje se animacija glodanja, a osciloskop "
                              "crta dijagrame ukupne dubine rezanja (svetloplava linija), glavne "
                              "komponente sile rezanja (crvena linija) i srednje vrednosti te "
                              "komponente za jedan obrt glodala (žuta linija). Razmere dijagrama "
                              "podešavaju se poljima za maksimalnu silu i dubinu rezanja."),
            QString::fromUtf8("Animacija čuva stvarni odnos prečnika glodala i dubine rezanja: "
                              "glodalo je uvek nacrtano u istoj veličini, a menja se nacrtana "
                              "dubina rezanja."),
            QString::fromUtf8("Taster „Pauza“ zaustavlja proces, „Proces“ ga nastavlja, a "
                              "„Polazno stanje“ vraća animaciju u početni položaj. Taster "
                              "„Help“ otvara ovo uputstvo, a „Exit“ završava rad programa."),
            QString::fromUtf8("Deo dijagrama uvećava se povlačenjem miša uz pritisnut levi "
                              "taster, od gornjeg levog ka donjem desnom uglu tog dela; uvećanje "
                              "se može ponavljati. Početna razmera vraća se povlačenjem miša "
                              "ulevo i nagore."),
        },
    };
}

// The same pages in English. The buttons are named by their English captions: Run, Pause,
// Reset, Help and Exit.
PageText DrillInstructionsEnglish() {
    // The ASCII title can use QStringLiteral; the paragraphs go through fromUtf8 because their
    // quotation marks are not ASCII.
    return {
        QStringLiteral("INSTRUCTIONS"),
        {
            QString::fromUtf8("The program models the axial force (thrust) and the torque in "
                              "drilling and in enlarging a hole with a twist drill."),
            QString::fromUtf8("In the input fields, enter the machining conditions and the "
                              "cutting conditions: drill diameter, cutting speed, feed and hole "
                              "depth. From the drop-down lists, choose the tool material and the "
                              "workpiece material, then press the “Run” button. For enlarging, "
                              "tick “Enlarging” and also enter the diameter of the pilot hole."),
            QString::fromUtf8("The graphic window shows an animation of the process while the "
                              "oscilloscope plots the axial force (red line) and the torque "
                              "(light blue line). The scales of the chart are set with the fields "
                              "for the force maximum and the torque maximum."),
            QString::fromUtf8("The “Pause” button stops the process, “Run” continues it, and "
                              "“Reset” returns the animation to its starting position. The "
                              "“Help” button opens these instructions, and “Exit” ends the "
                              "program."),
            QString::fromUtf8("To zoom into a part of the chart, drag the mouse with the left "
                              "button held down from the upper left towards the lower right "
                              "corner of that part; zooming can be repeated. Dragging the mouse "
                              "up and to the left returns the chart to the scale it had before "
                              "zooming."),
        },
    };
}

PageText MillInstructionsEnglish() {
    return {
        QStringLiteral("INSTRUCTIONS"),
        {
            QString::fromUtf8("The program models the components of the cutting force in face "
                              "milling of flat surfaces."),
            QString::fromUtf8("In the input fields, enter the machining conditions and the "
                              "cutting conditions: cutter diameter, number of teeth, cutting "
                              "speed, table feed, allowance and workpiece width. From the "
                              "drop-down lists, choose the tool material and the workpiece "
                              "material and press the “Run” button."),
            QString::fromUtf8("The graphic window shows an animation of the milling while the "
                              "oscilloscope plots the total depth of cut (light blue line), the "
                              "main cutting force component (red line) and the mean of that "
                              "component over one revolution of the cutter (yellow line). The "
                              "scales of the chart are set with the fields for the force "
                              "maximum and the depth of cut."),
            QString::fromUtf8("The animation keeps the true ratio of the cutter diameter to the "
                              "depth of cut: the cutter is always drawn at the same size, and "
                              "the drawn depth of cut changes."),
            QString::fromUtf8("The “Pause” button stops the process, “Run” continues it, and "
                              "“Reset” returns the animation to its starting position. The "
                              "“Help” button opens these instructions, and “Exit” ends the "
                              "program."),
            QString::fromUtf8("To zoom into a part of the chart, drag the mouse with the left "
                              "button held down from the upper left towards the lower right "
                              "corner of that part; zooming can be repeated. Dragging the mouse "
                              "to the left and up restores the initial scale."),
        },
    };
}

// The Latin window writes two of its buttons' captions in English; the Cyrillic window writes
// them in Serbian, and the page names the buttons as the window shows them.
const std::pair<const char*, const char*> CyrillicCaptions[] = {
    {"„Help“", "„Pomoć“"},
    {"„Exit“", "„Izlaz“"},
};

// A Serbian Latin text written in Cyrillic, word by word. The transliteration keeps a word in
// capitals in Latin script, as a material code or a quantity symbol; the pages hold neither, so
// a word in capitals (the title, or "U" opening a sentence) is written in Cyrillic capitals.
QString InCyrillic(const QString& latin) {
    // The captions are swapped first, while the text is still Latin, so the Serbian captions are
    // then transliterated along with the rest.
    QString text = latin;
    for (const auto& [english, serbian] : CyrillicCaptions) {
        text.replace(QString::fromUtf8(english), QString::fromUtf8(serbian));
    }
    // Splitting and joining on single spaces keeps the spacing exactly as it was, including empty
    // pieces.
    QStringList words = text.split(' ');
    for (QString& word : words) {
        // A word counts as capitals only if upper-casing leaves it unchanged and lower-casing
        // changes it, so it contains at least one cased letter. "UPUTSTVO" is lower-cased,
        // transliterated and upper-cased again; a word without cased letters is passed to the
        // transliteration as it stands.
        const bool capitals = word == word.toUpper() && word != word.toLower();
        // QString::toStdString produces UTF-8 and QString::fromStdString reads UTF-8, so the text
        // passes through LatinToCyrillic as UTF-8.
        const std::string latinWord = (capitals ? word.toLower() : word).toStdString();
        const QString cyrillic = QString::fromStdString(cutsim::LatinToCyrillic(latinWord));
        word = capitals ? cyrillic.toUpper() : cyrillic;
    }
    return words.join(' ');
}

PageText InCyrillic(const PageText& latin) {
    // The title and each paragraph are converted separately, and the paragraph order is kept.
    PageText cyrillic{InCyrillic(latin.Title), {}};
    for (const QString& paragraph : latin.Paragraphs) {
        cyrillic.Paragraphs << InCyrillic(paragraph);
    }
    return cyrillic;
}

}  // namespace

// Both fonts must register. Because of &&, the bold file is not tried when the regular one fails;
// addApplicationFont returns -1 on failure.
bool LoadPageFonts() {
    return QFontDatabase::addApplicationFont(RegularFontFile) >= 0 &&
           QFontDatabase::addApplicationFont(BoldFontFile) >= 0;
}

// Serbian Latin, and any value the switch does not name, yield the empty suffix.
QString LanguageSuffix(cutsim::Language language) {
    switch (language) {
        case cutsim::Language::SerbianCyrillic:
            return QStringLiteral("_sr_Cyrl");
        case cutsim::Language::English:
            return QStringLiteral("_en");
        case cutsim::Language::SerbianLatin:
            break;
    }
    return QString();
}

// Serbian Latin, and any value the switch does not name, fall through to the Latin text after the
// switch.
PageText InstructionsText(Simulator simulator, cutsim::Language language) {
    const bool drill = simulator == Simulator::Drill;
    switch (language) {
        case cutsim::Language::SerbianCyrillic:
            return InCyrillic(drill ? DrillInstructionsLatin() : MillInstructionsLatin());
        case cutsim::Language::English:
            return drill ? DrillInstructionsEnglish() : MillInstructionsEnglish();
        case cutsim::Language::SerbianLatin:
            break;
    }
    return drill ? DrillInstructionsLatin() : MillInstructionsLatin();
}

// Measures only: the image is a surface for the trial paintings and is then discarded.
int InstructionsTextPixels(Simulator simulator, cutsim::Language language) {
    const PageLayout& layout = LayoutOf(simulator);
    QImage image(layout.Width, layout.Height, QImage::Format_RGB32);
    return FittingTextPixels(image, layout, InstructionsText(simulator, language));
}

// The image is painted once for each size tried, then a final time at the chosen size. Each call
// clears the page first, so the final PaintPage call alone determines the returned picture.
QImage DrawInstructions(Simulator simulator, cutsim::Language language) {
    const PageLayout& layout = LayoutOf(simulator);
    QImage image(layout.Width, layout.Height, QImage::Format_RGB32);
    const PageText text = InstructionsText(simulator, language);
    PaintPage(image, layout, FittingTextPixels(image, layout, text), text);
    return image;
}

// The Serbian Latin words are the source. The Cyrillic caption is derived from them by the same
// word-by-word transliteration as the pages, so the all-capitals title stays in capitals.
PageText FaceMillCaption(cutsim::Language language) {
    const PageText latin{QString::fromUtf8("ČEONO GLODALO"),
                         {QString::fromUtf8("sa izmenljivim pločicama")}};
    switch (language) {
        case cutsim::Language::SerbianCyrillic:
            return InCyrillic(latin);
        case cutsim::Language::English:
            return {QStringLiteral("FACE MILL"), {QStringLiteral("with indexable inserts")}};
        case cutsim::Language::SerbianLatin:
            break;
    }
    return latin;
}

QImage DrawFaceMillPicture(cutsim::Language language) {
    // The picture has its own fixed size and is not fitted to a PageLayout.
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
    // The front darkens from top to bottom; the top face is the lightest surface and the right
    // side the darkest.
    painter.setBrush(frontShade);
    painter.drawRect(front);
    painter.setBrush(QColor(206, 208, 212));
    painter.drawPolygon(top);
    painter.setBrush(QColor(120, 122, 128));
    painter.drawPolygon(side);
    // The painter is ended before PaintFaceMill receives the image and is begun again afterwards,
    // so no active painter holds the image while the tool is painted on it.
    painter.end();

    // The face mill stands on the middle of the top face.
    const QPointF faceCentre = front.topLeft() + QPointF(front.width() / 2.0, 0.0) + depth * 0.5;
    // At 0.64 px per unit, the 271-unit cutter is about 173 px across. It has 8 teeth and is
    // turned 0.2 rad.
    PaintFaceMill(image, faceCentre, 0.64, 8, 0.2);

    // A restarted painter has default settings, so the render hints must be set again.
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Width b of the workpiece, dimensioned beside its left top edge with horizontal extension
    // lines, as usual in an oblique drawing.
    const QPointF nearEnd = front.topLeft();
    const QPointF farEnd = front.topLeft() + depth;
    // The extension lines run 24 px to the left from the top edge's two ends. Each starts 3 px
    // clear of the block and extends 4 px past the dimension line.
    const QPointF shift(-24.0, 0.0);
    painter.setPen(QPen(QColor(30, 30, 30), 1.0));
    painter.drawLine(nearEnd + QPointF(-3.0, 0.0), nearEnd + shift + QPointF(-4.0, 0.0));
    painter.drawLine(farEnd + QPointF(-3.0, 0.0), farEnd + shift + QPointF(-4.0, 0.0));
    const QPointF from = nearEnd + shift;
    const QPointF to = farEnd + shift;
    painter.drawLine(from, to);
    painter.setBrush(QColor(30, 30, 30));
    // Arrowheads sit at both ends of the dimension line from (18, 268) to (58, 240), each pointing
    // outward, and are filled with the brush set just above.
    DrawArrowHead(painter, from, to);
    DrawArrowHead(painter, to, from);
    painter.setFont(PageFont(17, true));
    painter.setPen(TitleInk);
    const QPointF middle = (from + to) / 2.0;
    painter.drawText(middle + QPointF(-22.0, -2.0), QString("b"));

    // Caption over the picture, centred on the part the help window shows.
    constexpr double ShownWidth = 273.0;
    painter.setFont(PageFont(16, true));
    const PageText words = FaceMillCaption(language);
    const QString& caption = words.Title;
    const QFontMetricsF captionMetrics(painter.font());
    painter.drawText(
        QPointF(std::round((ShownWidth - captionMetrics.horizontalAdvance(caption)) / 2.0), 40.0),
        caption);
    painter.setFont(PageFont(12, false));
    painter.setPen(Ink);
    // front() needs at least one paragraph; every branch of FaceMillCaption supplies exactly one.
    const QString& subtitle = words.Paragraphs.front();
    const QFontMetricsF subtitleMetrics(painter.font());
    painter.drawText(
        QPointF(std::round((ShownWidth - subtitleMetrics.horizontalAdvance(subtitle)) / 2.0), 60.0),
        subtitle);
    // Ending the painter finishes its drawing on the image before the image is returned.
    painter.end();
    return image;
}

}  // namespace assetgen
