/*
 * Asks for the report's header and for the chart run drawn as the oscillogram. The constructor
 * fills four line edits from a StudentHeader and puts today's date, in ReportDateText's form,
 * where the header has none. The combo box lists only the runs the chart holds. Header reads the
 * edits back trimmed, and re-running that reading on every edit keeps OK enabled only while
 * StudentHeader::Incomplete is false. Chosen returns the enum value stored with the combo's
 * current item.
 */
#include "common/plan/ReportDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace cutsim::desktop {

namespace {

constexpr int kFieldChars = 32;

// Reads the bytes as UTF-8 up to the string's explicit size, not up to a first zero byte.
QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Drops whitespace at both ends, so a field holding only spaces reads as empty.
std::string Trimmed(const QLineEdit* edit) {
    return edit->text().trimmed().toStdString();
}

}  // namespace

// English takes its month names from the United Kingdom locale; any other language gets an
// all-digit form, for which the C locale is enough.
QString ReportDateText(const QDate& date, Language language) {
    if (language == Language::English) {
        return QLocale(QLocale::English, QLocale::UnitedKingdom)
            .toString(date, QStringLiteral("d MMMM yyyy"));
    }
    // Serbian writes the day and the month as ordinals, each with its full stop.
    return QLocale::c().toString(date, QStringLiteral("d. M. yyyy."));
}

ReportDialog::ReportDialog(const lab::StudentHeader& header, Language language, bool live,
                           bool reference, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Izveštaj o vežbi"));
    NameEdit = new QLineEdit(Text(header.Name), this);
    IndexEdit = new QLineEdit(Text(header.Index), this);
    GroupEdit = new QLineEdit(Text(header.Group), this);
    // Only an empty date becomes today's; a date kept from an earlier entry is shown as it was.
    DateEdit = new QLineEdit(
        header.Date.empty() ? ReportDateText(QDate::currentDate(), language) : Text(header.Date),
        this);
    // Room for a full name, and for the date in any of the languages' forms.
    for (QLineEdit* edit : {NameEdit, IndexEdit, GroupEdit, DateEdit}) {
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kFieldChars);
    }
    OscillogramBox = new QComboBox(this);
    // The first item added is where the combo starts: Both when the chart holds both runs, else
    // the one run it holds, else None.
    if (live && reference) {
        OscillogramBox->addItem(tr("oba opita, kao na grafiku"),
                                static_cast<int>(Oscillogram::Both));
    }
    if (live) {
        OscillogramBox->addItem(tr("trenutni opit"), static_cast<int>(Oscillogram::Live));
    }
    if (reference) {
        OscillogramBox->addItem(tr("referentni opit"), static_cast<int>(Oscillogram::Reference));
    }
    // None is always added, so currentData always has a value to read.
    OscillogramBox->addItem(tr("bez oscilograma"), static_cast<int>(Oscillogram::None));
    auto* form = new QFormLayout;
    form->addRow(tr("&Ime i prezime:"), NameEdit);
    form->addRow(tr("Broj &indeksa:"), IndexEdit);
    form->addRow(tr("&Grupa:"), GroupEdit);
    form->addRow(tr("&Datum:"), DateEdit);
    OscillogramLabel = new QLabel(tr("Osci&logram:"), this);
    OscillogramLabel->setBuddy(OscillogramBox);
    form->addRow(OscillogramLabel, OscillogramBox);
    // Without a run on the chart there is nothing to choose.
    OscillogramLabel->setVisible(live || reference);
    OscillogramBox->setVisible(live || reference);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&U redu"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Otkaži"));
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // Every field is needed on the report's first page.
    const auto check = [this, ok] { ok->setEnabled(!Header().Incomplete()); };
    for (QLineEdit* edit : {NameEdit, IndexEdit, GroupEdit, DateEdit}) {
        connect(edit, &QLineEdit::textChanged, this, check);
    }
    check();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The first field still empty takes the keyboard; with all filled in, the button does.
    for (QLineEdit* edit : {NameEdit, IndexEdit, GroupEdit, DateEdit}) {
        if (edit->text().trimmed().isEmpty()) {
            edit->setFocus();
            // Returning here skips making OK the default button.
            return;
        }
    }
    ok->setDefault(true);
    ok->setFocus();
}

lab::StudentHeader ReportDialog::Header() const {
    // The brace order follows the members of StudentHeader: name, index, group, date.
    return {Trimmed(NameEdit), Trimmed(IndexEdit), Trimmed(GroupEdit), Trimmed(DateEdit)};
}

ReportDialog::Oscillogram ReportDialog::Chosen() const {
    // Visibility is judged against this dialog, not the screen, so the answer holds before the
    // dialog is shown.
    if (!OscillogramBox->isVisibleTo(this)) return Oscillogram::None;
    return static_cast<Oscillogram>(OscillogramBox->currentData().toInt());
}

// Built on the first call and kept until exit; changes made through the reference carry over
// between dialogs.
lab::StudentHeader& SessionStudent() {
    static lab::StudentHeader header;
    return header;
}

}  // namespace cutsim::desktop
