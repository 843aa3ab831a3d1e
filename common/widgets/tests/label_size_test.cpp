// The one-measurement size of a label of one line equals the label's own size hint.
#include <QLabel>
#include <QTest>

#include "common/widgets/Controls.h"

using namespace cutsim::desktop;

// Qt Test fixture; QTEST_MAIN below builds the application and runs each private slot as one test.
class LabelSizeTest : public QObject {
    Q_OBJECT

  private slots:
    void EqualsTheLabelsOwnHint();
};

void LabelSizeTest::EqualsTheLabelsOwnHint() {
    struct Case {
        const char* name;
        QString text;
        QString style;
        QMargins margins;
        int margin;
        QSize minimum;
    };
    // The cases cover non-ASCII text, a style sheet that changes colour and weight, contents
    // margins together with the label's own margin, empty text, a minimum size larger than the
    // text needs, and blanks at both ends.
    const Case cases[] = {
        {"a readout", QStringLiteral("F = 4760,4 N"), {}, {0, 0, 6, 0}, 0, {}},
        {"Cyrillic with units",
         QString::fromUtf8("σ = 29 % лома    h = 25,2 mm"),
         {},
         {0, 0, 6, 0},
         0,
         {}},
        {"a warning, bold and red",
         QStringLiteral("σ = 104 % loma"),
         QStringLiteral("color: #c00000; font-weight: bold;"),
         {0, 0, 6, 0},
         0,
         {}},
        {"margins all round", QStringLiteral("n = 477 o/min"), {}, {3, 2, 5, 4}, 2, {}},
        {"empty", QString(), {}, {0, 0, 6, 0}, 0, {}},
        {"kept wider and taller", QStringLiteral("z = 3"), {}, {0, 0, 6, 0}, 0, {120, 40}},
        {"trailing and leading spaces", QStringLiteral("  Σt = 12 mm  "), {}, {}, 0, {}},
    };
    for (const Case& c : cases) {
        QLabel label;
        label.setStyleSheet(c.style);
        label.setContentsMargins(c.margins);
        label.setMargin(c.margin);
        label.setMinimumSize(c.minimum);
        label.setText(c.text);
        // Polishing applies the style sheet before measuring, so that OneLineLabelSize and
        // sizeHint both see the bold font of the warning case.
        label.ensurePolished();
        // The case name is printed if the two sizes differ.
        QVERIFY2(OneLineLabelSize(label) == label.sizeHint(), c.name);
    }
}

QTEST_MAIN(LabelSizeTest)
#include "label_size_test.moc"
