// The spin box and the integer conversion of a text.
#include <QAbstractButton>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "common/core/PlatformError.h"
#include "common/widgets/SpinEdit.h"

using namespace cutsim::desktop;
using cutsim::PlatformError;

namespace {

// A box as the windows make one: limits, step, start value, then the handler connected.
struct Box {
    // The limits are set before the text, and the spy is cleared last, so Texts() holds only the
    // Changed signals raised by the test itself, not those from SetText during setup. The box is
    // shown so that it takes key events and its line edit can report whether it is visible; 49 px
    // is the default width, and the arrows-only test passes a narrower one.
    Box(int minimum, int maximum, int increment, const QString& text, int width = 49) {
        Edit.SetMinValue(minimum);
        Edit.SetMaxValue(maximum);
        Edit.SetIncrement(increment);
        Edit.SetText(text);
        Edit.setGeometry(0, 0, width, 22);
        Edit.show();
        Spy.clear();
    }
    // Returns the first argument of each recorded Changed signal, oldest first.
    QStringList Texts() const {
        QStringList texts;
        for (const QList<QVariant>& call : Spy) texts << call.at(0).toString();
        return texts;
    }
    // Sends a FocusOut event straight to the box, so focus loss can be tested without a second
    // widget to move to.
    void LoseFocus() {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&Edit, &out);
    }
    SpinEdit Edit;
    // Declared after Edit so that it is built after Edit exists and connects to it.
    QSignalSpy Spy{&Edit, &SpinEdit::Changed};
};

}  // namespace

class SpinEditTest : public QObject {
    Q_OBJECT

  private slots:
    void StrToIntAcceptsDecimalIntegers_data();
    void StrToIntAcceptsDecimalIntegers();
    void StrToIntRefusesEverythingElse_data();
    void StrToIntRefusesEverythingElse();
    void TypedTextPassesAsTypedUntilFocusLoss();
    void FocusLossClampsReadableTextOnly_data();
    void FocusLossClampsReadableTextOnly();
    void MessageBoxTakingTheFocusClampsNothing();
    void StepsFromCurrentValueAndStayInRange_data();
    void StepsFromCurrentValueAndStayInRange();
    void ArrowKeysAndButtonsStep();
    void KeysOtherThanNumberCharactersAreRefused();
    void UpperLimitChangesWithoutTouchingText();
};

// The accepted texts are decimal integers with at most one sign and any leading zeros, across the
// whole int32 range. The smallest is written as -2147483647 - 1 because 2147483648 on its own does
// not fit an int.
void SpinEditTest::StrToIntAcceptsDecimalIntegers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("plain") << "250" << 250;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("plus sign") << "+5" << 5;
    QTest::newRow("minus sign") << "-42" << -42;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    QTest::newRow("smallest") << "-2147483648" << (-2147483647 - 1);
}

void SpinEditTest::StrToIntAcceptsDecimalIntegers() {
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(StrToInt(text), value);
}

// The refused texts show that no blanks are trimmed, that only ASCII digits count (the
// Arabic-Indic and fullwidth digits fail), and that anything outside int32 fails, including 200
// nines.
void SpinEditTest::StrToIntRefusesEverythingElse_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("lone minus") << "-";
    QTest::newRow("lone plus") << "+";
    QTest::newRow("two signs") << "--1";
    QTest::newRow("decimal comma") << "1,5";
    QTest::newRow("decimal point") << "1.5";
    QTest::newRow("exponent") << "1e3";
    QTest::newRow("hexadecimal") << "0x10";
    QTest::newRow("leading blank") << " 12";
    QTest::newRow("trailing blank") << "12 ";
    QTest::newRow("arabic-indic three") << QString::fromUtf8("\u0663");
    QTest::newRow("fullwidth seven") << QString::fromUtf8("\uFF17");
    QTest::newRow("above the range") << "2147483648";
    QTest::newRow("below the range") << "-2147483649";
    QTest::newRow("200 digits") << QString(200, u'9');
}

// A refusal must be a PlatformError whose message quotes the text; QFAIL is reached only when
// nothing is thrown.
void SpinEditTest::StrToIntRefusesEverythingElse() {
    QFETCH(QString, text);
    try {
        StrToInt(text);
        QFAIL("the conversion should have failed");
    } catch (const PlatformError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), "'" + text + "' is not a valid integer value");
    }
}

// Select-all and Backspace empty the text, which raises "". Each typed key then raises its own
// text, and 90 passes above the maximum of 80 (Value() is 90) until focus loss clamps it to 80 and
// raises that once more.
void SpinEditTest::TypedTextPassesAsTypedUntilFocusLoss() {
    // The cutting speed box of the drilling window: 5 to 80.
    Box box(5, 80, 1, "30");
    box.Edit.findChild<QLineEdit*>()->selectAll();
    QTest::keyClick(&box.Edit, Qt::Key_Backspace);
    QTest::keyClicks(&box.Edit, "90");
    QCOMPARE(box.Texts(), (QStringList{"", "9", "90"}));
    QCOMPARE(box.Edit.Value(), 90);
    box.LoseFocus();
    QCOMPARE(box.Texts(), (QStringList{"", "9", "90", "80"}));
    QCOMPARE(box.Edit.Text(), "80");
}

// With limits 60..250, readable numbers are clamped to the nearer limit (300 gives 250, 7 and -100
// give 60). Texts that StrToInt refuses (empty, a lone sign, a decimal) are left as they stand.
void SpinEditTest::FocusLossClampsReadableTextOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::newRow("above the range") << "300"
                                     << "250";
    QTest::newRow("below the range") << "7"
                                     << "60";
    QTest::newRow("negative") << "-100"
                              << "60";
    QTest::newRow("in range stays") << "100"
                                    << "100";
    QTest::newRow("empty stays") << ""
                                 << "";
    QTest::newRow("lone sign stays") << "-"
                                     << "-";
    QTest::newRow("decimal stays") << "1,5"
                                   << "1,5";
}

void SpinEditTest::FocusLossClampsReadableTextOnly() {
    QFETCH(QString, text);
    QFETCH(QString, after);
    Box box(60, 250, 10, text);
    box.LoseFocus();
    QCOMPARE(box.Edit.Text(), after);
    // Changed is raised only when the clamp actually changed the text.
    QCOMPARE(box.Texts(), after == text ? QStringList() : QStringList{after});
}

// Checks that a modal warning taking the focus from the box does not count as focus loss: the
// typed 90 stays. A later real move to the neighbour, or a focus move made while the window was
// inactive, clamps to 80 when the window is active again.
void SpinEditTest::MessageBoxTakingTheFocusClampsNothing() {
    // The cutting speed box of the drilling window, with a neighbour to Tab to; a typed 90
    // raises a warning in a real modal box, which takes the focus while it is open.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new SpinEdit(&window);
    auto* neighbour = new QLineEdit(&window);
    layout->addWidget(edit);
    layout->addWidget(neighbour);
    edit->SetMinValue(5);
    edit->SetMaxValue(80);
    edit->SetText("30");
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus(Qt::TabFocusReason);
    QVERIFY(edit->hasFocus());

    QStringList changes;
    int warnings = 0;
    connect(edit, &SpinEdit::Changed, &window, [&](const QString& text) {
        changes << text;
        // Empty text is read as 0 because StrToInt throws on it. "9" is within the limit, so only
        // "90" raises a warning.
        if (StrToInt(text.isEmpty() ? QStringLiteral("0") : text) <= 80) return;
        ++warnings;
        QMessageBox box(QMessageBox::Warning, "Warning", "too fast", QMessageBox::Ok, &window);
        box.setWindowModality(Qt::ApplicationModal);
        // The box is the timer's context, so the click cannot reach a destroyed box; the click
        // ends exec().
        QTimer::singleShot(100, &box, [&box] { box.buttons().front()->click(); });
        box.exec();
    });
    edit->findChild<QLineEdit*>()->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, "90");
    // Exactly one warning, from "90"; the message box taking the focus left the text unclamped.
    QCOMPARE(warnings, 1);
    QCOMPARE(edit->Text(), "90");
    QCOMPARE(changes, (QStringList{"", "9", "90"}));

    // Leaving the box for another control of the window clamps, and the change is raised.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(edit->hasFocus());  // back in the box, the typed text as it was
    QCOMPARE(edit->Text(), "90");
    // Tab moves the focus to the neighbour. The focus loss clamps 90 to 80 and raises it, and
    // since 80 is within the limit the handler raises no new warning.
    QTest::keyClick(&window, Qt::Key_Tab);
    QVERIFY(neighbour->hasFocus());
    QCOMPARE(edit->Text(), "80");
    QCOMPARE(changes, (QStringList{"", "9", "90", "80"}));
    QCOMPARE(warnings, 1);

    // Again, and this time the window's focus moves to the neighbour while the window is not
    // the active one (a click into it after the box closed): the clamp comes with the focus.
    edit->setFocus(Qt::TabFocusReason);
    // SetText raises Changed as well, so the handler warns for 95; warnings becomes 2.
    edit->SetText("95");
    QCOMPARE(warnings, 2);
    QCOMPARE(edit->Text(), "95");
    // The focus moves while the window is not the active one, so the text stays 95 until the
    // window is activated again.
    neighbour->setFocus(Qt::MouseFocusReason);
    QCOMPARE(edit->Text(), "95");
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(neighbour->hasFocus());
    QCOMPARE(edit->Text(), "80");
    QCOMPARE(changes.last(), "80");
    QCOMPARE(warnings, 2);
}

// With limits 60..250 and step 10, a step moves from the current value and the result is clamped.
// 245 + 10 = 255 gives 250; empty or "-" counts as the minimum 60, so up gives 70 and down gives
// 50, clamped to 60. 300 gives 250 either way, and 7 + 10 = 17 gives 60.
void SpinEditTest::StepsFromCurrentValueAndStayInRange_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("after");
    QTest::newRow("up") << "100" << 1 << "110";
    QTest::newRow("down") << "100" << -1 << "90";
    QTest::newRow("up at the maximum") << "250" << 1 << "250";
    QTest::newRow("up near the maximum") << "245" << 1 << "250";
    QTest::newRow("down at the minimum") << "60" << -1 << "60";
    QTest::newRow("empty steps from the minimum") << "" << 1 << "70";
    QTest::newRow("empty down gives the minimum") << "" << -1 << "60";
    QTest::newRow("unreadable steps from the minimum") << "-" << 1 << "70";
    QTest::newRow("typed above the range, up") << "300" << 1 << "250";
    QTest::newRow("typed above the range, down") << "300" << -1 << "250";
    QTest::newRow("typed below the range, up") << "7" << 1 << "60";
}

void SpinEditTest::StepsFromCurrentValueAndStayInRange() {
    QFETCH(QString, text);
    QFETCH(int, steps);
    QFETCH(QString, after);
    Box box(60, 250, 10, text);
    box.Edit.stepBy(steps);
    QCOMPARE(box.Edit.Text(), after);
    // A step that leaves the text unchanged, such as up at 250, raises nothing.
    QCOMPARE(box.Texts(), after == text ? QStringList() : QStringList{after});
}

// The sequence is 4, Up 5, Down 4, Down 3, a click 4 px above the middle 4, and a click 4 px below
// it 3. The clicks land 3 px from the right edge, where the step buttons lie even when the line
// edit is hidden.
void SpinEditTest::ArrowKeysAndButtonsStep() {
    // The narrow form beside a display edit: just the arrows show, yet keys and buttons work.
    Box box(1, 7, 1, "4", SpinEdit::ArrowsOnlyWidthPx);
    QVERIFY(!box.Edit.findChild<QLineEdit*>()->isVisible());
    QTest::keyClick(&box.Edit, Qt::Key_Up);
    QCOMPARE(box.Edit.Text(), "5");
    QTest::keyClick(&box.Edit, Qt::Key_Down);
    QTest::keyClick(&box.Edit, Qt::Key_Down);
    QCOMPARE(box.Edit.Text(), "3");
    const int right = box.Edit.width() - 3;
    QTest::mouseClick(&box.Edit, Qt::LeftButton, {}, QPoint(right, box.Edit.height() / 2 - 4));
    QCOMPARE(box.Edit.Text(), "4");
    QTest::mouseClick(&box.Edit, Qt::LeftButton, {}, QPoint(right, box.Edit.height() / 2 + 4));
    QCOMPARE(box.Edit.Text(), "3");
    // Each key and each click raised exactly one Changed, in order.
    QCOMPARE(box.Texts(), (QStringList{"5", "4", "3", "4", "3"}));
    Box wide(1, 7, 1, "4");
    QVERIFY(wide.Edit.findChild<QLineEdit*>()->isVisible());
}

// Under this Serbian locale, letters, blanks, 'x' and '.' are refused, while digits, ',', '+' and
// '-' are kept, leaving "12,3+-". Return keeps the unreadable text as typed, and Backspace removes
// the last character.
void SpinEditTest::KeysOtherThanNumberCharactersAreRefused() {
    Box box(5, 80, 1, "");
    box.Edit.setLocale(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    QTest::keyClicks(&box.Edit, "1a2,3.+ -x");
    QTest::keyClick(&box.Edit, Qt::Key_Return);
    QCOMPARE(box.Edit.Text(), "12,3+-");
    QTest::keyClick(&box.Edit, Qt::Key_Backspace);
    QCOMPARE(box.Edit.Text(), "12,3+");
}

// Lowering the limit below the shown 60 neither rewrites the text nor raises Changed. The first
// step gives 61, clamped to 59 and raised; the second gives 60, clamped to the same 59, so nothing
// is raised.
void SpinEditTest::UpperLimitChangesWithoutTouchingText() {
    // The allowance box of the milling window: the model lowers its limit to 59 while it
    // shows 60; the next step up brings it back to 59, the one after changes nothing.
    Box box(5, 80, 1, "60");
    box.Edit.SetMaxValue(59);
    QCOMPARE(box.Edit.Text(), "60");
    QCOMPARE(box.Texts(), QStringList());
    box.Edit.stepBy(1);
    box.Edit.stepBy(1);
    QCOMPARE(box.Texts(), QStringList{"59"});
}

QTEST_MAIN(SpinEditTest)
#include "spin_edit_test.moc"
