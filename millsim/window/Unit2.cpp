#include "millsim/window/Unit2.h"

#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

namespace millsim {

namespace {

// Outer size 666 × 474 less a 4 px border on each side and a 19 px title bar.
constexpr int ClientWidthPx = 658;
constexpr int ClientHeightPx = 447;
constexpr int ScreenLeftPx = 204;
constexpr int ScreenTopPx = 112;
constexpr int FontPx = 10;

QLabel* MakePicture(QWidget* parent, const QString& file, QRect place) {
    auto* picture = new QLabel(parent);
    picture->setGeometry(place);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setScaledContents(false);
    const QPixmap pixmap(ProgramFile(file));
    if (pixmap.isNull()) {
        qWarning("millsim: the picture %s is missing beside the program", qUtf8Printable(file));
    }
    picture->setPixmap(pixmap);
    return picture;
}

}  // namespace

QString ProgramFile(const QString& name) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

QFont FormFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(FontPx);
    return font;
}

TForm2::TForm2()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Instrukcije"));
    setWindowIcon(QIcon(ProgramFile(QStringLiteral("help.png"))));
    setFont(FormFont());
    setFixedSize(ClientWidthPx, ClientHeightPx);
    move(ScreenLeftPx, ScreenTopPx);

    Image2 = MakePicture(this, QStringLiteral("instructions.png"), QRect(0, 0, 378, 447));
    Image2->setObjectName(QStringLiteral("Image2"));
    Image1 = MakePicture(this, QStringLiteral("facemill.png"), QRect(384, 32, 273, 377));
    Image1->setObjectName(QStringLiteral("Image1"));
}

}  // namespace millsim
