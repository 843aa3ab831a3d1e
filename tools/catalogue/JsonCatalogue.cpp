/*
 * Turns Qt Linguist translation catalogues into one JSON object of texts grouped by context.
 * ReadCatalogue parses a file's root element, its language and each context's messages into a
 * CatalogueFile; CatalogueJson then merges any number of such files. Messages that are vanished or
 * obsolete are left out; unfinished or empty ones, plural forms that do not fit the language and
 * texts translated differently in two catalogues become error lines instead of entries. Each entry
 * is keyed by MessageKey and holds one string, or for plural messages an object from plural
 * category to form.
 */
#include "tools/catalogue/JsonCatalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonValue>
#include <QXmlStreamReader>

namespace catalogue {

namespace {

// Reads a <message> element up to its end.
bool ReadMessage(QXmlStreamReader& reader, CatalogueMessage& message) {
    // Only the exact attribute value "yes" marks a plural message.
    message.Numerus = reader.attributes().value(QStringLiteral("numerus")) == u"yes";
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        if (name == u"source") {
            message.Source = reader.readElementText();
        } else if (name == u"comment") {
            message.Comment = reader.readElementText();
        } else if (name == u"translation") {
            message.Type = reader.attributes().value(QStringLiteral("type")).toString();
            // Plural forms are appended in file order; CatalogueJson later pairs them by position
            // with the language's categories.
            if (message.Numerus) {
                while (reader.readNextStartElement()) {
                    if (reader.name() != u"numerusform") {
                        reader.raiseError(
                            QStringLiteral("unexpected <%1> in a translation").arg(reader.name()));
                        return false;
                    }
                    message.Forms.append(reader.readElementText());
                }
            } else {
                message.Forms = {reader.readElementText()};
            }
        } else {
            reader.skipCurrentElement();  // locations, translators' comments, old sources
        }
        // Stops at the first error so the caller can report the reader's line number.
        if (reader.hasError()) return false;
    }
    return !reader.hasError();
}

}  // namespace

bool ReadCatalogue(const QString& path, CatalogueFile& file, QString& error) {
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: cannot be read (%2)").arg(path, input.errorString());
        return false;
    }
    // Earlier contents of `file` are dropped here, even if parsing fails later.
    file = CatalogueFile{path, {}, {}};
    QXmlStreamReader reader(&input);
    if (!reader.readNextStartElement() || reader.name() != u"TS") {
        error = QStringLiteral("%1: not a Qt Linguist catalogue").arg(path);
        return false;
    }
    file.Language = reader.attributes().value(QStringLiteral("language")).toString();
    while (reader.readNextStartElement()) {
        if (reader.name() != u"context") {
            reader.skipCurrentElement();
            continue;
        }
        QString context;
        while (reader.readNextStartElement()) {
            if (reader.name() == u"name") {
                context = reader.readElementText();
            } else if (reader.name() == u"message") {
                CatalogueMessage message;
                message.Context = context;
                // After a failed message the reader holds an error, so the outer
                // readNextStartElement also returns false and control reaches the error report
                // below.
                if (!ReadMessage(reader, message)) break;
                file.Messages.push_back(std::move(message));
            } else {
                reader.skipCurrentElement();
            }
        }
    }
    if (reader.hasError()) {
        error = QStringLiteral("%1:%2: %3")
                    .arg(path)
                    .arg(reader.lineNumber())
                    .arg(reader.errorString());
        return false;
    }
    return true;
}

QStringList PluralCategories(const QString& language) {
    // Only the part before the first underscore counts, so "sr_Latn" and "sr" both give three
    // categories. An unknown language gives an empty list, so every plural message in it fails the
    // count check.
    const QString code = language.section(u'_', 0, 0);
    if (code == u"sr")
        return {QStringLiteral("one"), QStringLiteral("few"), QStringLiteral("other")};
    if (code == u"en") return {QStringLiteral("one"), QStringLiteral("other")};
    return {};
}

QString MessageKey(const CatalogueMessage& message) {
    if (message.Comment.isEmpty()) return message.Source;
    return message.Source + QChar(0x0004) + message.Comment;
}

QJsonObject CatalogueJson(const std::vector<CatalogueFile>& files, QStringList& errors) {
    QJsonObject result;
    for (const CatalogueFile& file : files) {
        for (const CatalogueMessage& message : file.Messages) {
            // Texts the sources no longer hold are not shown anywhere.
            if (message.Type == u"vanished" || message.Type == u"obsolete") continue;
            const QString where =
                QStringLiteral("%1: %2: \"%3\"").arg(file.Path, message.Context, message.Source);
            // Any other non-empty type, such as an unfinished mark, makes the message an error.
            if (!message.Type.isEmpty()) {
                errors.append(QStringLiteral("%1 has no finished translation").arg(where));
                continue;
            }
            // A single empty form anywhere rejects the whole message.
            if (message.Forms.isEmpty() || message.Forms.contains(QString())) {
                errors.append(QStringLiteral("%1 has an empty translation").arg(where));
                continue;
            }
            QJsonValue translation = message.Forms.front();
            if (message.Numerus) {
                const QStringList categories = PluralCategories(file.Language);
                // For example a Serbian catalogue giving two forms fails here, since "sr" has
                // three categories.
                if (categories.size() != message.Forms.size()) {
                    errors.append(QStringLiteral("%1 has %2 plural forms; the language \"%3\" "
                                                 "has %4")
                                      .arg(where)
                                      .arg(message.Forms.size())
                                      .arg(file.Language)
                                      .arg(categories.size()));
                    continue;
                }
                QJsonObject forms;
                for (qsizetype i = 0; i < categories.size(); ++i) {
                    forms.insert(categories[i], message.Forms[i]);
                }
                translation = forms;
            }
            // value() hands back a copy, so the context object has to be inserted again after it
            // changes.
            QJsonObject texts = result.value(message.Context).toObject();
            const QString key = MessageKey(message);
            // The same key with an identical translation in a second catalogue is accepted without
            // an error.
            if (texts.contains(key) && texts.value(key) != translation) {
                errors.append(
                    QStringLiteral("%1 is translated differently in another catalogue").arg(where));
                continue;
            }
            texts.insert(key, translation);
            result.insert(message.Context, texts);
        }
    }
    return result;
}

}  // namespace catalogue
