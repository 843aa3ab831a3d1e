// The dialog before a report: today's date as the language writes it unless one was kept, no
// acceptance while a field is empty, the fields taken without the spaces round them, and the
// choice of the oscillogram's run among those the chart holds.

#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/plan/ReportDialog.h"

namespace cutsim::desktop {

class ReportDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // Both Serbian scripts give the day, the month and the year as numbers, each followed by a
    // period and separated by spaces. English writes the day without a leading zero, then the
    // month's name, so 7 March 2026 reads "7 March 2026".
    void WritesTheDateAsTheLanguageDoes() {
        const QDate date(2026, 3, 7);
        QCOMPARE(ReportDateText(date, Language::SerbianLatin), QStringLiteral("7. 3. 2026."));
        QCOMPARE(ReportDateText(date, Language::SerbianCyrillic), QStringLiteral("7. 3. 2026."));
        QCOMPARE(ReportDateText(date, Language::English), QStringLiteral("7 March 2026"));
    }

    void StartsAtTodayAndKeepsAGivenHeader() {
        const ReportDialog empty(lab::StudentHeader{}, Language::English, false, false);
        // An empty header leaves the date to the dialog, which fills in today in the language's
        // own form. The expected text comes from ReportDateText, not a fixed string, so the check
        // holds on any day.
        QCOMPARE(empty.DateEdit->text(), ReportDateText(QDate::currentDate(), Language::English));
        // "1.10.2026." lacks the spaces of the Serbian Latin form "1. 10. 2026.", so matching it
        // shows that a kept date is shown as written, not reformatted.
        const ReportDialog kept(lab::StudentHeader{"Ana", "1/24", "3b", "1.10.2026."},
                                Language::SerbianLatin, false, false);
        QCOMPARE(kept.NameEdit->text(), QStringLiteral("Ana"));
        QCOMPARE(kept.GroupEdit->text(), QStringLiteral("3b"));
        QCOMPARE(kept.DateEdit->text(), QStringLiteral("1.10.2026."));
        // Filled in already: the button is ready for Enter.
        QVERIFY(kept.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isDefault());
    }

    void TakesTheHeaderOnlyWhenEveryFieldIsFilledIn() {
        ReportDialog dialog(lab::StudentHeader{}, Language::SerbianLatin, false, false);
        QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        // Only the date starts filled, so OK stays disabled until the name, index and group are
        // given too.
        QVERIFY(!ok->isEnabled());
        dialog.NameEdit->setText(QStringLiteral("  Ana Anić "));
        dialog.IndexEdit->setText(QStringLiteral("123/2024"));
        QVERIFY(!ok->isEnabled());
        // A group of spaces alone counts as empty: the fields are trimmed before they are tested.
        dialog.GroupEdit->setText(QStringLiteral("   "));
        QVERIFY(!ok->isEnabled());
        dialog.GroupEdit->setText(QStringLiteral("3b"));
        QVERIFY(ok->isEnabled());
        // Header() returns the trimmed text, so "  Ana Anić " comes back as "Ana Anić".
        const lab::StudentHeader header = dialog.Header();
        QCOMPARE(QString::fromStdString(header.Name), QStringLiteral("Ana Anić"));
        QCOMPARE(QString::fromStdString(header.Group), QStringLiteral("3b"));
        // Clearing the date that was filled in with today disables OK again, so the date is
        // required like the others.
        dialog.DateEdit->clear();
        QVERIFY(!ok->isEnabled());
    }

    void OffersTheRunsTheChartHolds() {
        using Runs = ReportDialog::Oscillogram;
        // Each case gives which runs the chart holds and the choices the box must list, in order.
        // When both runs are held, Both comes first.
        const struct {
            bool Live, Reference;
            std::vector<Runs> Offered;  // the first is chosen at the start
        } cases[]{
            {false, false, {Runs::None}},
            {true, false, {Runs::Live, Runs::None}},
            {false, true, {Runs::Reference, Runs::None}},
            {true, true, {Runs::Both, Runs::Live, Runs::Reference, Runs::None}},
        };
        for (const auto& c : cases) {
            ReportDialog dialog(lab::StudentHeader{}, Language::SerbianLatin, c.Live, c.Reference);
            // With no run the box and its label are hidden, yet the box still holds the single
            // choice None.
            QCOMPARE(dialog.OscillogramBox->isVisibleTo(&dialog), c.Live || c.Reference);
            QCOMPARE(dialog.OscillogramLabel->isVisibleTo(&dialog), c.Live || c.Reference);
            QCOMPARE(dialog.OscillogramBox->count(), static_cast<int>(c.Offered.size()));
            for (int i = 0; i < dialog.OscillogramBox->count(); ++i) {
                dialog.OscillogramBox->setCurrentIndex(i);
                // With no run the hidden box's one entry must report None. Otherwise, entry i must
                // report the i-th choice listed for its case.
                const Runs expected =
                    c.Live || c.Reference ? c.Offered[static_cast<std::size_t>(i)] : Runs::None;
                QCOMPARE(dialog.Chosen(), expected);
            }
        }
    }
};

}  // namespace cutsim::desktop

QTEST_MAIN(cutsim::desktop::ReportDialogTest)
#include "report_dialog_test.moc"
