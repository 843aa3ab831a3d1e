// Draws every picture the two simulators ship: the animation frames of the drill and of the face
// mill, the instruction pages and the face mill picture in each language, and the window icons.
//
//     assetgen OUTPUT_ROOT
//
// writes OUTPUT_ROOT/drillsim/assets/..., OUTPUT_ROOT/millsim/assets/... and the desktop theme's
// icons to OUTPUT_ROOT/packaging/icons/; the same input gives byte-identical files.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "tools/assetgen/AssetTables.h"
#include "tools/assetgen/DrillFrames.h"
#include "tools/assetgen/Icons.h"
#include "tools/assetgen/MillFrames.h"
#include "tools/assetgen/Pages.h"

namespace {

bool Save(const QImage& image, const QString& path, const char* format) {
    if (image.save(path, format)) {
        return true;
    }
    std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
    return false;
}

bool SaveBytes(const QByteArray& bytes, const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()) {
        return true;
    }
    std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
    return false;
}

// Frames are stored as 24-bit bitmaps, so they carry no alpha channel.
bool SaveFrame(const QImage& image, const QString& path) {
    return Save(image.convertToFormat(QImage::Format_RGB888), path, "BMP");
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen OUTPUT_ROOT\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString drillDir = root.filePath("drillsim/assets");
    const QString millDir = root.filePath("millsim/assets");
    const QString iconDir = root.filePath("packaging/icons");
    if (!QDir().mkpath(drillDir) || !QDir().mkpath(millDir) || !QDir().mkpath(iconDir)) {
        std::fprintf(stderr, "assetgen: cannot create the asset folders under %s\n", argv[1]);
        return 1;
    }
    if (!assetgen::LoadPageFonts()) {
        std::fprintf(stderr, "assetgen: cannot load the DejaVu Sans fonts\n");
        return 1;
    }

    bool ok = true;
    for (const assetgen::DrillFamily& family : assetgen::DrillFamilies) {
        for (int frame = 1; frame <= assetgen::FramesPerFamily; ++frame) {
            const QString name = QString("%1_%2.BMP").arg(family.Label).arg(frame);
            ok =
                SaveFrame(assetgen::DrawDrillFrame(family, frame), QDir(drillDir).filePath(name)) &&
                ok;
        }
    }
    for (const int teeth : assetgen::MillTeeth) {
        for (int frame = 1; frame <= assetgen::FramesPerFamily; ++frame) {
            const QString name = QString("%1_%2.BMP").arg(teeth).arg(frame);
            ok = SaveFrame(assetgen::DrawMillFrame(teeth, frame), QDir(millDir).filePath(name)) &&
                 ok;
        }
    }
    // The instruction pages and the face mill picture in every language the programs speak.
    for (const cutsim::Language language :
         {cutsim::Language::SerbianLatin, cutsim::Language::SerbianCyrillic,
          cutsim::Language::English}) {
        const QString suffix = assetgen::LanguageSuffix(language);
        ok = Save(assetgen::DrawInstructions(assetgen::Simulator::Drill, language),
                  QDir(drillDir).filePath("instructions" + suffix + ".png"), "PNG") &&
             ok;
        ok = Save(assetgen::DrawInstructions(assetgen::Simulator::Mill, language),
                  QDir(millDir).filePath("instructions" + suffix + ".png"), "PNG") &&
             ok;
        ok = Save(assetgen::DrawFaceMillPicture(language),
                  QDir(millDir).filePath("facemill" + suffix + ".png"), "PNG") &&
             ok;
    }
    ok = Save(assetgen::DrawHelpIcon(), QDir(millDir).filePath("help.png"), "PNG") && ok;

    // The window icons beside each program, and the desktop theme's icons at every size.
    const struct {
        assetgen::ProgramIcon icon;
        const char* program;
        QString assetDir;
    } programs[] = {{assetgen::ProgramIcon::Drill, "drillsim", drillDir},
                    {assetgen::ProgramIcon::Mill, "millsim", millDir}};
    for (const auto& program : programs) {
        const QString name = QString::fromLatin1(program.program);
        ok = Save(assetgen::DrawProgramIcon(program.icon, 32),
                  QDir(program.assetDir).filePath(name + ".png"), "PNG") &&
             ok;
        for (const int size : assetgen::ThemeIconSizesPx) {
            ok = Save(assetgen::DrawProgramIcon(program.icon, size),
                      QDir(iconDir).filePath(QString("%1-%2.png").arg(name).arg(size)), "PNG") &&
                 ok;
        }
        ok = SaveBytes(assetgen::DrawProgramIconSvg(program.icon),
                       QDir(iconDir).filePath(name + ".svg")) &&
             ok;
    }
    return ok ? 0 : 1;
}
