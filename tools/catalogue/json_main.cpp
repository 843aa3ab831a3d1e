// catalogue-json: writes the Qt catalogues of one language as one JSON file, for the face of
// the programs that has no Qt translator (tools/catalogue/JsonCatalogue.h gives its shape).
//
//   catalogue-json OUTPUT.json FILE.ts ...
//
// Fails, writing nothing, while a catalogue cannot be read or holds a text without a finished
// translation.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <cstdio>

#include "tools/catalogue/JsonCatalogue.h"

namespace {

int Fail(const QStringList& lines) {
    for (const QString& line : lines) {
        std::fprintf(stderr, "catalogue-json: %s\n", qPrintable(line));
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 2) {
        return Fail({QStringLiteral("usage: catalogue-json OUTPUT.json FILE.ts ...")});
    }
    std::vector<catalogue::CatalogueFile> files;
    for (const QString& path : arguments.mid(1)) {
        catalogue::CatalogueFile file;
        QString error;
        if (!catalogue::ReadCatalogue(path, file, error)) return Fail({error});
        files.push_back(std::move(file));
    }
    QStringList errors;
    const QJsonObject json = catalogue::CatalogueJson(files, errors);
    if (!errors.isEmpty()) {
        errors.append(
            QStringLiteral("translate the texts (see README, \"Languages\") and build again"));
        return Fail(errors);
    }
    const QString output = arguments.front();
    QSaveFile file(output);
    if (!QDir().mkpath(QFileInfo(output).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(json).toJson(QJsonDocument::Compact)) < 0 || !file.commit()) {
        return Fail({QStringLiteral("%1: cannot be written (%2)").arg(output, file.errorString())});
    }
    return 0;
}
