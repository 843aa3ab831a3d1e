// cyrillic-catalogue: keeps the Serbian Cyrillic catalogues the faithful letter-for-letter
// transliteration of the programs' Latin-script texts.
//
//   cyrillic-catalogue --write FILE.ts ...   fills in every translation from its source text
//   cyrillic-catalogue --check FILE.ts ...   lists every translation that is missing,
//                                            unfinished or not the transliteration; exit 1
//
// A message with a translator's comment is translated by hand (the comment says why, e.g. an
// English word in the Latin text that is Serbian in Cyrillic) and is only checked to be
// finished.

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "common/core/Transliteration.h"
#include "tools/catalogue/Respelling.h"

namespace {

QString Unescaped(QString text) {
    static const QRegularExpression numeric(QStringLiteral("&#x([0-9a-fA-F]+);"));
    for (QRegularExpressionMatch m = numeric.match(text); m.hasMatch(); m = numeric.match(text)) {
        text.replace(m.capturedStart(), m.capturedLength(),
                     QChar(static_cast<char16_t>(m.captured(1).toUInt(nullptr, 16))));
    }
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// Escaped as the Qt Linguist tools write a text.
QString Escaped(const QString& text) {
    QString result;
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'&':
                result += QStringLiteral("&amp;");
                break;
            case u'<':
                result += QStringLiteral("&lt;");
                break;
            case u'>':
                result += QStringLiteral("&gt;");
                break;
            case u'"':
                result += QStringLiteral("&quot;");
                break;
            case u'\'':
                result += QStringLiteral("&apos;");
                break;
            default:
                result += c;
        }
    }
    return result;
}

QString Written(const QString& latin) {
    const std::string source = latin.toStdString();
    return QString::fromStdString(cutsim::LatinToCyrillic(catalogue::Respelled(source)));
}

bool IsMergedPair(QChar first, QChar second, QChar cyrillic) {
    const QChar a = first.toLower();
    const QChar b = second.toLower();
    const bool pair = (a == u'l' && b == u'j') || (a == u'n' && b == u'j') ||
                      (a == u'd' && (b == u'j' || b == u'ž'));
    return pair && QStringLiteral("љњџђЉЊЏЂ").contains(cyrillic);
}

// The text in Cyrillic with its menu mnemonic ("I&zlaz") on the same letter ("И&злаз"): the
// word is written without the mark, which would split it, and the mark put back before the
// letter that stands for the marked one (lj, nj, dž and dj are one letter in Cyrillic).
QString Transliterated(const QString& latin) {
    qsizetype mark = -1;
    for (qsizetype i = 0; i + 1 < latin.size(); ++i) {
        if (latin[i] != u'&') continue;
        if (latin[i + 1] == u'&') {
            ++i;
            continue;
        }
        mark = i;
        break;
    }
    if (mark < 0) return Written(latin);
    const QString plain = latin.left(mark) + latin.mid(mark + 1);
    const QString cyrillic = Written(plain);
    if (cyrillic.size() > plain.size()) return cyrillic;  // nothing to map the mark by
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < mark && j < cyrillic.size()) {
        if (i + 1 < plain.size() && IsMergedPair(plain[i], plain[i + 1], cyrillic[j])) ++i;
        ++i;
        ++j;
    }
    return cyrillic.left(j) + u'&' + cyrillic.mid(j);
}

// Goes through one catalogue; writes it back with the transliterations when `write`.
// Returns the number of faults found (always 0 when writing).
int Process(const QString& path, bool write) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", qPrintable(path));
        return 1;
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    static const QRegularExpression message(
        QStringLiteral("(<message[^>]*>\\s*<source>)([^<]*)(</source>((?:(?!</message>).)*?))"
                       "<translation( type=\"unfinished\")?>([^<]*)</translation>"),
        QRegularExpression::DotMatchesEverythingOption);
    QString result;
    qsizetype from = 0;
    int faults = 0;
    for (QRegularExpressionMatchIterator it = message.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result += text.mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const QString source = Unescaped(m.captured(2));
        const bool byHand = m.captured(4).contains(QStringLiteral("<translatorcomment>"));
        const bool unfinished = !m.captured(5).isEmpty();
        const QString translation = Unescaped(m.captured(6));
        QString wanted = byHand ? translation : Transliterated(source);
        if (!write) {
            if (unfinished || translation.isEmpty() || translation != wanted) {
                ++faults;
                std::fprintf(stderr, "%s: \"%s\" is \"%s\"%s, should be \"%s\"\n", qPrintable(path),
                             qPrintable(source), qPrintable(translation),
                             unfinished ? " (unfinished)" : "", qPrintable(wanted));
            }
        } else if (byHand && (unfinished || translation.isEmpty())) {
            std::fprintf(stderr, "%s: \"%s\" is to be translated by hand\n", qPrintable(path),
                         qPrintable(source));
            wanted = translation;
        }
        const bool finished = !(byHand && (unfinished || translation.isEmpty()));
        result += m.captured(1) + m.captured(2) + m.captured(3) + QStringLiteral("<translation") +
                  (finished ? QString() : QStringLiteral(" type=\"unfinished\"")) +
                  QStringLiteral(">") + Escaped(wanted) + QStringLiteral("</translation>");
    }
    result += text.mid(from);
    if (write && result != text) {
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(result.toUtf8()) < 0) {
            std::fprintf(stderr, "%s: cannot be written\n", qPrintable(path));
            return 1;
        }
    }
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc < 3 || (mode != QStringLiteral("--write") && mode != QStringLiteral("--check"))) {
        std::fprintf(stderr, "usage: cyrillic-catalogue --write|--check FILE.ts ...\n");
        return 2;
    }
    int faults = 0;
    for (int i = 2; i < argc; ++i) {
        faults += Process(QString::fromLocal8Bit(argv[i]), mode == QStringLiteral("--write"));
    }
    if (faults > 0) {
        std::fprintf(stderr, "%d text(s) to put right: cyrillic-catalogue --write FILE.ts\n",
                     faults);
        return 1;
    }
    return 0;
}
