#include "common/frame/SaveFile.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <memory>

namespace cutsim::desktop {

namespace {

// The reasons and the message are the main window's texts, in its translation context.

// Why writing `path` failed, from what the file device and the file system say.
QString FailureReason(const QString& path, QFileDevice::FileError error) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return QCoreApplication::translate("cutsim::desktop::MainFrame", "fascikla ne postoji");
    if (!folder.isDir()) {
        return QCoreApplication::translate("cutsim::desktop::MainFrame",
                                           "putanja ne vodi u fasciklu");
    }
    if (file.isDir()) {
        return QCoreApplication::translate("cutsim::desktop::MainFrame",
                                           "pod tim imenom već postoji fascikla");
    }
    if (!folder.isWritable() || (file.exists() && !file.isWritable())) {
        return QCoreApplication::translate("cutsim::desktop::MainFrame",
                                           "nemate dozvolu za upis na to mesto");
    }
    if (error == QFileDevice::ResourceError) {
        return QCoreApplication::translate("cutsim::desktop::MainFrame",
                                           "na disku nema dovoljno mesta");
    }
    if (error == QFileDevice::OpenError || error == QFileDevice::PermissionsError) {
        return QCoreApplication::translate("cutsim::desktop::MainFrame",
                                           "datoteka ne može da se otvori za upis");
    }
    return QCoreApplication::translate("cutsim::desktop::MainFrame",
                                       "upis nije uspeo (disk je pun ili nedostupan)");
}

// Writes what the file device still buffers and waits until the disk holds it. The file device
// buffers small writes and reports a failed write of its buffer only from flush(); a file that
// is put in place without that check may be empty or cut off.
QFileDevice::FileError Settle(QSaveFile& file) {
    if (!file.flush()) {
        return file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
    }
    if (file.error() != QFileDevice::NoError) return file.error();
    // A file system that delays its writes may report a full disk only here. One that cannot
    // sync at all (EINVAL, EROFS on special files) has nothing to report.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        return errno == ENOSPC || errno == EDQUOT ? QFileDevice::ResourceError
                                                  : QFileDevice::WriteError;
    }
    return QFileDevice::NoError;
}

// The folder of the last save; empty before the first.
QString& LastFolder() {
    static QString folder;
    return folder;
}

// Where a save dialog opens: the folder of the last save while it is there, otherwise the
// user's documents folder where it can be written, otherwise the home folder.
QString StartFolder() {
    if (!LastFolder().isEmpty() && QFileInfo(LastFolder()).isDir()) return LastFolder();
    const QFileInfo documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!documents.filePath().isEmpty() && documents.isDir() && documents.isWritable()) {
        return documents.absoluteFilePath();
    }
    return QDir::homePath();
}

// The file dialog `name` of a window: one per window and kind, made at its first use and kept
// hidden in between, since a dialog made anew every time would leave some kilobytes behind
// each time (its list of files, their icons, its watch over the folder), however often it is
// opened and closed. Without a window the dialog is made for this once and held by `own`.
QFileDialog* KeptDialog(QWidget* parent, const QString& name, QFileDialog::AcceptMode accept,
                        QFileDialog::FileMode files, std::unique_ptr<QFileDialog>& own) {
    QFileDialog* dialog = parent != nullptr
                              ? parent->findChild<QFileDialog*>(name, Qt::FindDirectChildrenOnly)
                              : nullptr;
    if (dialog == nullptr) {
        dialog = new QFileDialog(parent);
        if (parent == nullptr) own.reset(dialog);
        dialog->setObjectName(name);
        dialog->setAcceptMode(accept);
        dialog->setFileMode(files);
    }
    return dialog;
}

}  // namespace

QString AskSavePath(QWidget* parent, const QString& caption, const QString& fileName,
                    const QStringList& filters, QString* filter) {
    std::unique_ptr<QFileDialog> own;
    QFileDialog* dialog = KeptDialog(parent, QStringLiteral("SaveDialog"), QFileDialog::AcceptSave,
                                     QFileDialog::AnyFile, own);
    const QString chosen =
        filter != nullptr && filters.contains(*filter) ? *filter : filters.value(0);
    dialog->setWindowTitle(caption);
    if (dialog->nameFilters() != filters) dialog->setNameFilters(filters);
    dialog->selectNameFilter(chosen);
    dialog->setDirectory(StartFolder());
    dialog->selectFile(fileName);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    QPixmapCache::clear();
    if (filter != nullptr) *filter = dialog->selectedNameFilter();
    if (!accepted || dialog->selectedFiles().isEmpty()) return {};
    QString path = dialog->selectedFiles().constFirst();
    if (QFileInfo(path).suffix().isEmpty()) {
        static const QRegularExpression extension(QStringLiteral(R"(\*\.(\w+))"));
        const QRegularExpressionMatch match = extension.match(dialog->selectedNameFilter());
        if (match.hasMatch()) path += QLatin1Char('.') + match.captured(1);
    }
    LastFolder() = QFileInfo(path).absolutePath();
    return path;
}

QString AskOpenPath(QWidget* parent, const QString& caption, const QStringList& filters) {
    std::unique_ptr<QFileDialog> own;
    QFileDialog* dialog = KeptDialog(parent, QStringLiteral("OpenDialog"), QFileDialog::AcceptOpen,
                                     QFileDialog::ExistingFile, own);
    dialog->setWindowTitle(caption);
    if (dialog->nameFilters() != filters) dialog->setNameFilters(filters);
    dialog->selectNameFilter(filters.value(0));
    dialog->setDirectory(StartFolder());
    const bool accepted = dialog->exec() == QDialog::Accepted;
    QPixmapCache::clear();
    if (!accepted || dialog->selectedFiles().isEmpty()) return {};
    const QString path = dialog->selectedFiles().constFirst();
    LastFolder() = QFileInfo(path).absolutePath();
    return path;
}

QString SaveWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return FailureReason(path, file.error());
    QFileDevice::FileError error = QFileDevice::NoError;
    if (!write(file)) {
        error = file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
    } else {
        error = Settle(file);
    }
    if (error != QFileDevice::NoError) {
        // The new file is dropped; the one at `path` was never touched.
        file.cancelWriting();
        return FailureReason(path, error);
    }
    if (!file.commit()) return FailureReason(path, file.error());
    return {};
}

QString SaveFailureText(const QString& path, const QString& reason) {
    // Room on the disk is advised only where a full disk may be the cause; a missing folder
    // or a file that cannot be written is mended by another place alone.
    const bool mayBeFull =
        reason == QCoreApplication::translate("cutsim::desktop::MainFrame",
                                              "na disku nema dovoljno mesta") ||
        reason == QCoreApplication::translate("cutsim::desktop::MainFrame",
                                              "upis nije uspeo (disk je pun ili nedostupan)");
    const QString text =
        mayBeFull ? QCoreApplication::translate("cutsim::desktop::MainFrame",
                                                "Datoteka „%1“ nije sačuvana: %2.\n"
                                                "Ništa nije izgubljeno; izaberite drugo mesto ili "
                                                "oslobodite prostor pa pokušajte ponovo.")
                  : QCoreApplication::translate("cutsim::desktop::MainFrame",
                                                "Datoteka „%1“ nije sačuvana: %2.\n"
                                                "Ništa nije izgubljeno; izaberite drugo mesto pa "
                                                "pokušajte ponovo.");
    return text.arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace cutsim::desktop
