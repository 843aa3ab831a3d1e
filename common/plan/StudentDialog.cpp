/*
 * Asks for the student's name, index number, group and date, with no oscillogram choice. The
 * constructor fills four line edits from a StudentHeader and puts today's date, in the default
 * locale's short form, where the header has none. Header reads the edits back trimmed, and
 * re-running that reading on each edit's change keeps OK enabled only while
 * StudentHeader::Incomplete is false. SessionStudent keeps one header for the program's run.
 */
#include "common/plan/StudentDialog.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace cutsim::desktop {

namespace {

constexpr int kFieldChars = 32;

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Trimmed(const QLineEdit* edit) {
    return edit->text().trimmed().toStdString();
}

}  // namespace

StudentDialog::StudentDialog(const lab::StudentHeader& header, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Izveštaj o vežbi"));
    NameEdit = new QLineEdit(Text(header.Name), this);
    IndexEdit = new QLineEdit(Text(header.Index), this);
    GroupEdit = new QLineEdit(Text(header.Group), this);
    // The short format follows the default QLocale, so the same day can read differently under
    // other locale settings.
    DateEdit = new QLineEdit(header.Date.empty()
                                 ? QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)
                                 : Text(header.Date),
                             this);
    // Room for a full name, and for the date in any of the languages' forms.
    for (QLineEdit* edit : {NameEdit, IndexEdit, GroupEdit, DateEdit}) {
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kFieldChars);
    }
    auto* form = new QFormLayout;
    form->addRow(tr("&Ime i prezime:"), NameEdit);
    form->addRow(tr("Broj &indeksa:"), IndexEdit);
    form->addRow(tr("&Grupa:"), GroupEdit);
    form->addRow(tr("&Datum:"), DateEdit);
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
}

lab::StudentHeader StudentDialog::Header() const {
    // Trimming makes a field of only spaces count as empty.
    return {Trimmed(NameEdit), Trimmed(IndexEdit), Trimmed(GroupEdit), Trimmed(DateEdit)};
}

lab::StudentHeader& SessionStudent() {
    // Built on the first call and kept until exit, so changes made through the reference carry
    // over between dialogs.
    static lab::StudentHeader header;
    return header;
}

}  // namespace cutsim::desktop
