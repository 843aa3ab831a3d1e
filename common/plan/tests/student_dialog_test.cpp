// The report's header dialog: today's date unless one was kept, no acceptance while a field is
// empty, and the fields taken without the spaces round them.

#include <QDate>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "common/plan/StudentDialog.h"

namespace cutsim::desktop {

class StudentDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void StartsAtTodayAndKeepsAGivenDate() {
        const StudentDialog empty(lab::StudentHeader{});
        // The expected text uses the default locale's short format, so it follows the locale the
        // test runs under and today's date.
        QCOMPARE(empty.DateEdit->text(),
                 QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        // "1.10.2026." may not match that short format, yet the dialog must show it unchanged, so
        // a kept date is never reformatted.
        const StudentDialog kept(lab::StudentHeader{"Ana", "1/24", "3b", "1.10.2026."});
        QCOMPARE(kept.NameEdit->text(), QStringLiteral("Ana"));
        QCOMPARE(kept.DateEdit->text(), QStringLiteral("1.10.2026."));
    }

    void TakesTheHeaderOnlyWhenEveryFieldIsFilledIn() {
        StudentDialog dialog(lab::StudentHeader{});
        QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        // Only the date starts filled, so OK stays disabled until every other field holds text.
        QVERIFY(!ok->isEnabled());
        dialog.NameEdit->setText(QStringLiteral("  Ana Anić "));
        dialog.IndexEdit->setText(QStringLiteral("123/2024"));
        QVERIFY(!ok->isEnabled());
        // A group of only spaces still counts as empty, because the fields are trimmed before they
        // are tested.
        dialog.GroupEdit->setText(QStringLiteral("   "));
        QVERIFY(!ok->isEnabled());
        dialog.GroupEdit->setText(QStringLiteral("3b"));
        QVERIFY(ok->isEnabled());
        // Header() gives the trimmed values: "  Ana Anić " becomes "Ana Anić".
        const lab::StudentHeader header = dialog.Header();
        QCOMPARE(QString::fromStdString(header.Name), QStringLiteral("Ana Anić"));
        QCOMPARE(QString::fromStdString(header.Group), QStringLiteral("3b"));
        // Clearing the date that was prefilled with today disables OK again.
        dialog.DateEdit->clear();
        QVERIFY(!ok->isEnabled());
    }
};

}  // namespace cutsim::desktop

QTEST_MAIN(cutsim::desktop::StudentDialogTest)
#include "student_dialog_test.moc"
