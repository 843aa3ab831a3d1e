#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

class QLabel;

namespace millsim {

// The full path of a file that lies beside the program (its pictures and icons).
QString ProgramFile(const QString& name);

// The font of both windows: DejaVu Sans at 10 px. The layout was drawn for an 8-point (11 px)
// font; DejaVu Sans runs wider, so it is set one pixel smaller and every caption fits its place.
QFont FormFont();

// The instructions window: the page of instructions and a picture of a face mill, both shown
// unscaled from their top-left corners. Created hidden; "Help" shows it, its close button hides
// it again, and it never keeps the program alive on its own.
class TForm2 : public QWidget {
    Q_OBJECT

  public:
    TForm2();

    QLabel* Image2;  // the instruction text, 378 × 447
    QLabel* Image1;  // the face mill; its left 273 columns show
};

}  // namespace millsim
