#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;
class QWidget;

namespace cutsim::desktop {

// Writes the file `path` whole or not at all. `write` fills a new file beside it (and returns
// false when it could not); that file takes the place of `path` only when every byte has reached
// the disk, so a failed save, on a full disk too, leaves whatever was there before as it was and
// no half-written file behind. Returns why the file could not be saved, in the language in use,
// or an empty text when it was saved.
QString SaveWhole(const QString& path, const std::function<bool(QIODevice&)>& write);

// Asks where to save a file, in a save dialog over `parent` titled `caption`. It opens in the
// folder of the last save of the program (the user's documents folder at first, never the
// program's own folder) with `fileName` proposed, and offers `filters` ("PNG slika (*.png)", ...):
// `*filter` chosen when given and one of them, the first otherwise. A name typed without an
// extension gets the chosen filter's. Returns the path, or an empty text when the user cancelled;
// `*filter` then holds the filter chosen.
QString AskSavePath(QWidget* parent, const QString& caption, const QString& fileName,
                    const QStringList& filters, QString* filter = nullptr);

// Asks which file to open, in an open dialog over `parent` titled `caption`, offering
// `filters`. It opens in the folder of the last save or opening of the program, as the save
// dialog does. Returns the path, or an empty text when the user cancelled.
QString AskOpenPath(QWidget* parent, const QString& caption, const QStringList& filters);

// The message of a save that failed for `reason`, in the language in use: the file's name, the
// reason, and that nothing was lost.
QString SaveFailureText(const QString& path, const QString& reason);

}  // namespace cutsim::desktop
