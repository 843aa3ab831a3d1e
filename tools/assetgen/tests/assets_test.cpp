// Checks the committed artwork against what the two process views rely on when they draw it.

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/AssetTables.h"
#include "tools/assetgen/DrillFrames.h"
#include "tools/assetgen/Icons.h"
#include "tools/assetgen/MillFrames.h"
#include "tools/assetgen/Pages.h"

namespace {

using assetgen::DrillFamilies;
using assetgen::FramesPerFamily;

const QString SourceDir = QStringLiteral(CUTSIM_SOURCE_DIR);

QString DrillAsset(const QString& name) {
    return SourceDir + "/drillsim/assets/" + name;
}
QString MillAsset(const QString& name) {
    return SourceDir + "/millsim/assets/" + name;
}

QString ThemeIcon(const QString& name) {
    return SourceDir + "/packaging/icons/" + name;
}

using assetgen::InstructionsText;
using assetgen::Simulator;
using cutsim::Language;

constexpr Language AllLanguages[] = {Language::SerbianLatin, Language::SerbianCyrillic,
                                     Language::English};
constexpr Language TranslatedLanguages[] = {Language::SerbianCyrillic, Language::English};

// The pictures drawn in a language, each with the programs' own picture it translates.
std::vector<std::pair<QString, QString>> TranslatedPictures(Language language) {
    const QString suffix = assetgen::LanguageSuffix(language);
    return {{DrillAsset("instructions" + suffix + ".png"), DrillAsset("instructions.png")},
            {MillAsset("instructions" + suffix + ".png"), MillAsset("instructions.png")},
            {MillAsset("facemill" + suffix + ".png"), MillAsset("facemill.png")}};
}

QString FrameName(int family, int frame) {
    return QString("%1_%2.BMP").arg(family).arg(frame);
}

bool IsWhite(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

// Bits per pixel of a Windows bitmap file, read from its header; 0 when it is no bitmap.
int BitmapDepth(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray header = file.read(30);
    if (header.size() < 30 || !header.startsWith("BM")) {
        return 0;
    }
    return static_cast<unsigned char>(header[28]) | static_cast<unsigned char>(header[29]) << 8;
}

QImage LoadBitmap(const QString& path) {
    EXPECT_EQ(BitmapDepth(path), 24) << path.toStdString();
    QImage image(path, "BMP");
    EXPECT_FALSE(image.isNull()) << path.toStdString();
    return image;
}

TEST(DrillFrames, FitTheHoleTheViewDraws) {
    for (const auto& family : DrillFamilies) {
        const int r = family.HalfWidthPx;
        for (int frame = 1; frame <= FramesPerFamily; ++frame) {
            const QString name = FrameName(family.Label, frame);
            SCOPED_TRACE(name.toStdString());
            const QImage image = LoadBitmap(DrillAsset(name));
            ASSERT_EQ(image.width(), 2 * r + 1);
            ASSERT_EQ(image.height(), 370);
            const int last = image.height() - 1;

            // The silhouette, row by row: the whole width down to the shoulder, then out to the
            // flank line of the hole the view draws; white around it.
            int wrong = 0;
            std::string first;
            for (int y = 0; y < image.height(); ++y) {
                const int reach = assetgen::DrillSilhouetteHalfWidth(family, last - y);
                for (int x = 0; x < image.width(); ++x) {
                    if (IsWhite(image, x, y) != (std::abs(x - r) > reach) && wrong++ == 0) {
                        first = "row " + std::to_string(y) + ", column " + std::to_string(x);
                    }
                }
            }
            EXPECT_EQ(wrong, 0) << "first at " << first;
            // The point's flat is narrower than the body and every row above it no narrower.
            EXPECT_LT(assetgen::DrillSilhouetteHalfWidth(family, 0), r);
            for (int k = 1; k < image.height(); ++k) {
                EXPECT_GE(assetgen::DrillSilhouetteHalfWidth(family, k),
                          assetgen::DrillSilhouetteHalfWidth(family, k - 1));
            }
            // The web keeps the drill in one piece down the axis.
            for (int y = 0; y < image.height(); ++y) {
                EXPECT_FALSE(IsWhite(image, r, y)) << "axis, row " << y;
            }
            // The lands reach the hole walls, drawn on the outermost columns.
            bool leftTouched = false;
            bool rightTouched = false;
            for (int y = 0; y < image.height(); ++y) {
                leftTouched = leftTouched || !IsWhite(image, 0, y);
                rightTouched = rightTouched || !IsWhite(image, 2 * r, y);
            }
            EXPECT_TRUE(leftTouched);
            EXPECT_TRUE(rightTouched);
        }
    }
}

TEST(DrillFrames, TurnFromFrameToFrame) {
    for (const auto& family : DrillFamilies) {
        SCOPED_TRACE(family.Label);
        for (int frame = 1; frame <= FramesPerFamily; ++frame) {
            const int next = frame == 1 ? FramesPerFamily : frame - 1;
            EXPECT_NE(QImage(DrillAsset(FrameName(family.Label, frame))),
                      QImage(DrillAsset(FrameName(family.Label, next))))
                << frame << " and " << next << " are shown one after the other";
        }
    }
}

TEST(MillFrames, CoverTheCutSurfaceAndTurn) {
    for (const int teeth : assetgen::MillTeeth) {
        QImage previous;
        for (int frame = 1; frame <= FramesPerFamily; ++frame) {
            const QString name = FrameName(teeth, frame);
            SCOPED_TRACE(name.toStdString());
            const QImage image = LoadBitmap(MillAsset(name));
            ASSERT_EQ(image.width(), 270);
            ASSERT_EQ(image.height(), 220);
            EXPECT_TRUE(IsWhite(image, 0, 0));
            EXPECT_TRUE(IsWhite(image, image.width() - 1, 0));
            // The cutter face covers the whole last row, above the cut surface line.
            for (int x = 0; x < image.width(); ++x) {
                EXPECT_FALSE(IsWhite(image, x, image.height() - 1)) << "face, column " << x;
            }
            // The axis column is covered from the face up into the holder.
            for (int y = 0; y < image.height(); ++y) {
                EXPECT_FALSE(IsWhite(image, assetgen::MillAxisColumnPx, y)) << "axis, row " << y;
            }
            if (!previous.isNull()) {
                EXPECT_NE(image, previous);
            }
            previous = image;
        }
    }
}

TEST(Pictures, HaveTheirSizes) {
    const struct {
        QString Path;
        int Width;
        int Height;
    } pictures[] = {
        {DrillAsset("instructions.png"), 404, 391}, {MillAsset("instructions.png"), 378, 447},
        {MillAsset("facemill.png"), 324, 374},      {DrillAsset("drillsim.png"), 32, 32},
        {MillAsset("millsim.png"), 32, 32},         {MillAsset("help.png"), 32, 32},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.Path.toStdString());
        const QImage image(picture.Path, "PNG");
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), picture.Width);
        EXPECT_EQ(image.height(), picture.Height);
    }
    // The translated pictures keep the size of the programs' own.
    for (const Language language : TranslatedLanguages) {
        for (const auto& [path, own] : TranslatedPictures(language)) {
            SCOPED_TRACE(path.toStdString());
            const QImage image(path, "PNG");
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), QImage(own, "PNG").size());
        }
    }
}

TEST(Pictures, PagesArePaleYellowWithText) {
    for (const QString& path :
         {DrillAsset("instructions.png"), MillAsset("instructions.png"),
          DrillAsset("instructions_sr_Cyrl.png"), MillAsset("instructions_sr_Cyrl.png"),
          DrillAsset("instructions_en.png"), MillAsset("instructions_en.png")}) {
        SCOPED_TRACE(path.toStdString());
        const QImage image(path, "PNG");
        ASSERT_FALSE(image.isNull());
        const QColor ground = image.pixelColor(image.width() / 2, image.height() - 12);
        EXPECT_GT(ground.red(), 240);
        EXPECT_GT(ground.green(), 240);
        EXPECT_LT(ground.blue(), ground.green() - 20);
        // Dark ink covers a fair share of the page: the text is there and legible in size.
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                ink += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, image.width() * image.height() / 40);
    }
}

// Whether a drawn text page looks like the committed one: the same size, and alike in every
// 8 × 8 block of the page. The glyphs' own pixels are left to the font rasteriser, whose
// antialiasing and hinting change with a FreeType or font update; a missing or moved word, a
// changed colour or a different layout changes whole blocks and is still caught.
bool LooksAlike(const QImage& drawn, const QImage& committed) {
    constexpr int kBlockPx = 8;
    constexpr int kMaxBlockDifference = 48;  // of 255, in the mean of one colour channel
    if (drawn.size() != committed.size()) return false;
    const QSize blocks(drawn.width() / kBlockPx, drawn.height() / kBlockPx);
    const QImage a = drawn.convertToFormat(QImage::Format_RGB32)
                         .scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = committed.convertToFormat(QImage::Format_RGB32)
                         .scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > kMaxBlockDifference ||
                std::abs(qGreen(p) - qGreen(q)) > kMaxBlockDifference ||
                std::abs(qBlue(p) - qBlue(q)) > kMaxBlockDifference) {
                return false;
            }
        }
    }
    return true;
}

// A sample of the artwork drawn afresh must match the committed files: the committed files are
// the generator's output, not hand edits. The frames, drawn without text, match pixel for
// pixel; the text pages as closely as another FreeType or font version allows.
TEST(Generator, ReproducesTheCommittedArtwork) {
    int argc = 1;
    char name[] = "assets_test";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    ASSERT_TRUE(assetgen::LoadPageFonts());
    const auto same = [](const QImage& drawn, const QString& path) {
        const QImage committed(path);
        return drawn.convertToFormat(QImage::Format_RGB32) ==
               committed.convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_TRUE(same(assetgen::DrawDrillFrame(DrillFamilies[3], 6), DrillAsset("20_6.BMP")));
    EXPECT_TRUE(same(assetgen::DrawMillFrame(8, 1), MillAsset("8_1.BMP")));
    for (const Language language : AllLanguages) {
        const QString suffix = assetgen::LanguageSuffix(language);
        SCOPED_TRACE(suffix.toStdString());
        EXPECT_TRUE(LooksAlike(assetgen::DrawInstructions(Simulator::Drill, language),
                               QImage(DrillAsset("instructions" + suffix + ".png"))));
        EXPECT_TRUE(LooksAlike(assetgen::DrawInstructions(Simulator::Mill, language),
                               QImage(MillAsset("instructions" + suffix + ".png"))));
        EXPECT_TRUE(LooksAlike(assetgen::DrawFaceMillPicture(language),
                               QImage(MillAsset("facemill" + suffix + ".png"))));
    }
}

// The pages of one program are one layout in three languages: the same paragraphs, the text
// at the same size, so a translation that grew too long for its page is caught.
TEST(Generator, DrawsEveryLanguageFromOneLayout) {
    int argc = 1;
    char name[] = "assets_test";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    ASSERT_TRUE(assetgen::LoadPageFonts());
    for (const Simulator simulator : {Simulator::Drill, Simulator::Mill}) {
        const assetgen::PageText own = InstructionsText(simulator, Language::SerbianLatin);
        const int ownPixels = assetgen::InstructionsTextPixels(simulator, Language::SerbianLatin);
        for (const Language language : TranslatedLanguages) {
            SCOPED_TRACE(assetgen::LanguageSuffix(language).toStdString());
            const assetgen::PageText text = InstructionsText(simulator, language);
            EXPECT_EQ(text.Paragraphs.size(), own.Paragraphs.size());
            EXPECT_EQ(assetgen::InstructionsTextPixels(simulator, language), ownPixels);
        }
    }
}

// Every letter of a text in one script: no word left in Latin letters on a Cyrillic page, no
// Serbian or Cyrillic letter on an English page.
bool WrittenIn(const QString& text, Language language) {
    for (const QChar c : text) {
        if (!c.isLetter()) continue;
        const bool cyrillic = c.script() == QChar::Script_Cyrillic;
        const bool ascii = c.unicode() < 0x80;
        if (language == Language::SerbianCyrillic ? !cyrillic : !ascii) return false;
    }
    return true;
}

TEST(PageTexts, AreWrittenInTheirLanguagesScript) {
    for (const Language language : TranslatedLanguages) {
        SCOPED_TRACE(assetgen::LanguageSuffix(language).toStdString());
        const assetgen::PageText caption = assetgen::FaceMillCaption(language);
        EXPECT_TRUE(WrittenIn(caption.Title, language)) << caption.Title.toStdString();
        EXPECT_TRUE(WrittenIn(caption.Paragraphs.join(' '), language));
        for (const Simulator simulator : {Simulator::Drill, Simulator::Mill}) {
            const assetgen::PageText text = InstructionsText(simulator, language);
            EXPECT_TRUE(WrittenIn(text.Title, language)) << text.Title.toStdString();
            for (const QString& paragraph : text.Paragraphs) {
                EXPECT_TRUE(WrittenIn(paragraph, language)) << paragraph.toStdString();
            }
        }
    }
    // The check itself: a Latin word among Cyrillic ones, and a Serbian letter in English.
    EXPECT_FALSE(WrittenIn(QString::fromUtf8("Тастер „Help“ отвара"), Language::SerbianCyrillic));
    EXPECT_FALSE(WrittenIn(QString::fromUtf8("U пољима"), Language::SerbianCyrillic));
    EXPECT_FALSE(WrittenIn(QString::fromUtf8("tick “Proširivanje”"), Language::English));
}

// The pages name the buttons as the window shows them in that language; the Cyrillic window
// writes "Help" and "Exit" in Serbian, and so does its page.
TEST(PageTexts, NameTheButtonsAsTheWindowDoes) {
    const struct {
        Language PageLanguage;
        const char* Captions[5];
    } pages[] = {
        {Language::SerbianLatin, {"„Proces“", "„Pauza“", "„Polazno stanje“", "„Help“", "„Exit“"}},
        {Language::SerbianCyrillic,
         {"„Процес“", "„Пауза“", "„Полазно стање“", "„Помоћ“", "„Излаз“"}},
        {Language::English, {"“Run”", "“Pause”", "“Reset”", "“Help”", "“Exit”"}},
    };
    for (const auto& page : pages) {
        for (const Simulator simulator : {Simulator::Drill, Simulator::Mill}) {
            const QString text =
                InstructionsText(simulator, page.PageLanguage).Paragraphs.join(' ');
            for (const char* caption : page.Captions) {
                EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption;
            }
        }
    }
}

// The page comparison lets a rasteriser's difference pass but not a changed page.
TEST(Generator, PageComparisonToleratesGlyphEdgesButNotChangedText) {
    int argc = 1;
    char name[] = "assets_test";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    const QImage page(DrillAsset("instructions.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(LooksAlike(page, page));

    // Every glyph edge one step lighter or darker, as another antialiasing would draw it.
    QImage softened = page.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < softened.height(); ++y) {
        for (int x = 1; x < softened.width(); ++x) {
            const QRgb left = softened.pixel(x - 1, y);
            const QRgb here = softened.pixel(x, y);
            if (qGray(left) < 100 && qGray(here) > 150) {
                softened.setPixel(
                    x, y,
                    qRgb((qRed(here) + qRed(left)) / 2, (qGreen(here) + qGreen(left)) / 2,
                         (qBlue(here) + qBlue(left)) / 2));
            }
        }
    }
    EXPECT_TRUE(LooksAlike(softened, page));

    // The whole text one pixel further right and down, as another hinting may place it.
    const QImage base = page.convertToFormat(QImage::Format_RGB32);
    QImage shifted = base;
    for (int y = 1; y < shifted.height(); ++y) {
        for (int x = 1; x < shifted.width(); ++x) shifted.setPixel(x, y, base.pixel(x - 1, y - 1));
    }
    EXPECT_TRUE(LooksAlike(shifted, page));

    // A line of text wiped out is a changed page.
    QImage wiped = page.convertToFormat(QImage::Format_RGB32);
    const QRgb ground = wiped.pixel(wiped.width() / 2, wiped.height() - 12);
    for (int y = 0; y < wiped.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < wiped.width() && !ink; ++x) ink = qGray(wiped.pixel(x, y)) < 100;
        if (!ink) continue;
        for (int row = y; row < std::min(y + 12, wiped.height()); ++row) {
            for (int x = 0; x < wiped.width(); ++x) wiped.setPixel(x, row, ground);
        }
        break;
    }
    EXPECT_FALSE(LooksAlike(wiped, page));
    EXPECT_FALSE(LooksAlike(page.scaled(page.width() - 1, page.height()), page));
}

// The desktop theme's icons and the window icons are the generator's one drawing at each size,
// and the scalable icon shows the same picture as the pixel ones.
TEST(Generator, DrawsEveryProgramIconFromOnePicture) {
    const struct {
        assetgen::ProgramIcon Icon;
        QString Name;
        QString WindowIcon;
    } icons[] = {{assetgen::ProgramIcon::Drill, "drillsim", DrillAsset("drillsim.png")},
                 {assetgen::ProgramIcon::Mill, "millsim", MillAsset("millsim.png")}};
    const auto argb = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.Name.toStdString());
        EXPECT_EQ(argb(QImage(icon.WindowIcon)), argb(assetgen::DrawProgramIcon(icon.Icon, 32)));
        for (const int size : assetgen::ThemeIconSizesPx) {
            SCOPED_TRACE(size);
            const QImage committed(ThemeIcon(QString("%1-%2.png").arg(icon.Name).arg(size)));
            ASSERT_EQ(committed.size(), QSize(size, size));
            EXPECT_EQ(argb(committed), argb(assetgen::DrawProgramIcon(icon.Icon, size)));
        }

        QSvgRenderer svg(ThemeIcon(icon.Name + ".svg"));
        ASSERT_TRUE(svg.isValid());
        const int size = 64;
        QImage rendered(size, size, QImage::Format_ARGB32);
        rendered.fill(Qt::transparent);
        QPainter painter(&rendered);
        svg.render(&painter);
        painter.end();
        const QImage drawn = argb(assetgen::DrawProgramIcon(icon.Icon, size));
        // Two renderers of the same shapes differ only in the shading of edge pixels.
        double difference = 0.0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb a = rendered.pixel(x, y);
                const QRgb b = drawn.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                              std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        }
        EXPECT_LT(difference / (size * size * 4), 4.0);
    }
}

}  // namespace
