// A drop-down list whose typed text matches no item shows the chosen item again.
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "common/widgets/ChoiceText.h"

using namespace cutsim::desktop;

class ChoiceTextTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void LeavingShowsWhatTheProgramUses_data();
    void LeavingShowsWhatTheProgramUses();
    void OwnListKeepsTheTypedText();
    void APromptGivenAgainReplacesTheOld();

  private:
    // The tool material list of the drilling window, with a neighbour to Tab to.
    QWidget* Window = nullptr;
    QComboBox* Box = nullptr;
    QLineEdit* Neighbour = nullptr;
};

void ChoiceTextTest::init() {
    Window = new QWidget;
    auto* layout = new QVBoxLayout(Window);
    Box = new QComboBox(Window);
    Box->setEditable(true);
    Box->setInsertPolicy(QComboBox::NoInsert);
    Box->addItems({"C7680", "C9681", "K40", "K50", "C9683"});
    Box->setCurrentIndex(-1);
    Box->setEditText("Materijal alata");
    KeepChoiceShown(Box, "Materijal alata");
    Neighbour = new QLineEdit(Window);
    layout->addWidget(Box);
    layout->addWidget(Neighbour);
    Window->show();
    Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Window));
}

void ChoiceTextTest::cleanup() {
    delete Window;
}

void ChoiceTextTest::LeavingShowsWhatTheProgramUses_data() {
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no item, nothing chosen") << -1 << "xyz" << false << "Materijal alata";
    QTest::newRow("no item, after a choice") << 2 << "xyz" << false << "K40";
    QTest::newRow("no item, Enter pressed") << 2 << "xyz" << true << "K40";
    QTest::newRow("emptied") << 1 << "" << false << "C9681";
    QTest::newRow("another item's name, not picked") << 0 << "K50" << false << "C7680";
    QTest::newRow("the chosen item's name") << 3 << "K50" << false << "K50";
}

void ChoiceTextTest::LeavingShowsWhatTheProgramUses() {
    QFETCH(int, chosen);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QString, shown);
    if (chosen >= 0) Box->setCurrentIndex(chosen);
    QSignalSpy choices(Box, &QComboBox::currentIndexChanged);
    Box->setFocus(Qt::TabFocusReason);
    QVERIFY(Box->hasFocus());
    Box->lineEdit()->selectAll();
    QTest::keyClick(Box, Qt::Key_Backspace);
    QTest::keyClicks(Box, typed);
    if (enter) QTest::keyClick(Box, Qt::Key_Return);
    QTest::keyClick(Window, Qt::Key_Tab);
    QVERIFY(Neighbour->hasFocus());
    QCOMPARE(Box->currentText(), shown);
    QCOMPARE(Box->currentIndex(), chosen);
    QCOMPARE(choices.count(), 0);
}

void ChoiceTextTest::OwnListKeepsTheTypedText() {
    // Opening the box's own list takes the focus for a while; the typed text stays.
    Box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Box, "x");
    const QString typed = Box->currentText();
    QFocusEvent toList(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(Box, &toList);
    QCOMPARE(Box->currentText(), typed);
}

void ChoiceTextTest::APromptGivenAgainReplacesTheOld() {
    // The window in English: the box that shows the prompt shows the new one at once, and
    // later on focus loss; one helper watches the box still.
    KeepChoiceShown(Box, "Tool material");
    QCOMPARE(Box->currentText(), QString("Tool material"));
    Box->setFocus(Qt::TabFocusReason);
    Box->lineEdit()->selectAll();
    QTest::keyClicks(Box, "xyz");
    QTest::keyClick(Window, Qt::Key_Tab);
    QCOMPARE(Box->currentText(), QString("Tool material"));
    QCOMPARE(Box->findChildren<QObject*>("ChoiceKeeper", Qt::FindDirectChildrenOnly).size(), 1);
    // A chosen item stays shown through a change of the prompt.
    Box->setCurrentIndex(2);
    KeepChoiceShown(Box, "Материјал алата");
    QCOMPARE(Box->currentText(), QString("K40"));
}

QTEST_MAIN(ChoiceTextTest)
#include "choice_text_test.moc"
