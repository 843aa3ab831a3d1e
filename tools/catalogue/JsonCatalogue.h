#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

// The Qt catalogues (Qt Linguist .ts files) of one language written as one JSON object, for a
// face of the programs that has no Qt translator (the browser's):
//
//   { "context": { "source": "translation", ... }, ... }
//
// A counted text (a source with %n) has its forms under the plural categories of the Unicode
// CLDR, which a page picks with Intl.PluralRules(language).select(n):
//
//   "Izvedeno je svih %n opita.": { "one": "The run is done.", "other": "All %n runs done." }
//
// Serbian (both scripts) has "one", "few" and "other", in that order as Qt's forms are; English
// "one" and "other". A source with a disambiguating comment is keyed "source\u0004comment"; as
// in Qt, a text not found with its comment is looked up without it. Only finished translations
// are written: a catalogue with an unfinished or empty one gives no JSON.
namespace catalogue {

struct CatalogueMessage {
    QString Context;
    QString Source;
    QString Comment;  // the disambiguation, mostly empty
    bool Numerus = false;
    QStringList Forms;  // the translation, or its plural forms
    QString Type;       // "unfinished", "vanished", "obsolete" or empty for a finished one
};

struct CatalogueFile {
    QString Path;
    QString Language;  // the TS file's language attribute: "en", "sr_Cyrl_RS", ...
    std::vector<CatalogueMessage> Messages;
};

// Reads a .ts file; `error` says why not when it gives false.
bool ReadCatalogue(const QString& path, CatalogueFile& file, QString& error);

// The plural categories of a catalogue's language in the order of Qt's forms; empty for a
// language this tool does not know.
QStringList PluralCategories(const QString& language);

// The key of a message in its context's object.
QString MessageKey(const CatalogueMessage& message);

// The catalogues of one language as one JSON object; every problem (an unfinished
// translation, a text translated twice differently, forms that do not fit the language) is
// appended to `errors`, one line each.
QJsonObject CatalogueJson(const std::vector<CatalogueFile>& files, QStringList& errors);

}  // namespace catalogue
