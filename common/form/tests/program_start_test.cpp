// A program started where it cannot reach a display says so in one line and exits with code 1;
// it never aborts; --version, --help and a wrong --lang need no display at all. The program under
// test is named by PROGRAM_PATH and PROGRAM_NAME.
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class ProgramStartTest : public QObject {
    Q_OBJECT

  private slots:
    void UnreachableDisplayEndsWithOneLine_data();
    void UnreachableDisplayEndsWithOneLine();
    void InformationOptionsNeedNoDisplay_data();
    void InformationOptionsNeedNoDisplay();
    void UnknownLanguageIsRefusedBeforeAnyWindow();
    void MistakesInTheCommandAreRefusedBeforeAnyWindow_data();
    void MistakesInTheCommandAreRefusedBeforeAnyWindow();
};

namespace {

// The program started with `arguments` on an environment without any display; it must end
// within 30 s.
struct Finished {
    int exitCode = -1;
    bool normalExit = false;
    QString output;
    QString errors;
};

Finished RunWithoutDisplay(const QStringList& settings, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                             "QT_QPA_PLATFORM_PLUGIN_PATH"}) {
        environment.remove(name);
    }
    for (const QString& setting : settings) {
        const qsizetype equals = setting.indexOf('=');
        environment.insert(setting.left(equals), setting.mid(equals + 1));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(QFileInfo(PROGRAM_PATH).absolutePath());
    program.start(PROGRAM_PATH, arguments);
    Finished finished;
    if (!program.waitForStarted()) return finished;
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        return finished;
    }
    finished.exitCode = program.exitCode();
    finished.normalExit = program.exitStatus() == QProcess::NormalExit;
    finished.output = QString::fromLocal8Bit(program.readAllStandardOutput());
    finished.errors = QString::fromLocal8Bit(program.readAllStandardError());
    return finished;
}

}  // namespace

void ProgramStartTest::UnreachableDisplayEndsWithOneLine_data() {
    QTest::addColumn<QStringList>("settings");  // NAME=value, on an environment without any
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");  // what the line must name
    QTest::newRow("no display at all") << QStringList{} << QStringList{} << "DISPLAY";
    QTest::newRow("display without a server")
        << QStringList{"DISPLAY=:999"} << QStringList{} << "':999' (DISPLAY)";
    QTest::newRow("display that is no display name")
        << QStringList{"DISPLAY=not a display"} << QStringList{} << "'not a display' (DISPLAY)";
    QTest::newRow("only a Wayland display") << QStringList{"WAYLAND_DISPLAY=wayland-99"}
                                            << QStringList{} << "'wayland-99' (WAYLAND_DISPLAY)";
    QTest::newRow("unknown platform") << QStringList{"QT_QPA_PLATFORM=bogus", "DISPLAY=:999"}
                                      << QStringList{} << "'bogus' (QT_QPA_PLATFORM)";
    QTest::newRow("unknown platform on the command line")
        << QStringList{} << QStringList{"-platform", "bogus"} << "'bogus' (-platform)";
    QTest::newRow("display on the command line")
        << QStringList{"DISPLAY=:0"} << QStringList{"-display", ":998"} << "':998' (-display)";
}

void ProgramStartTest::UnreachableDisplayEndsWithOneLine() {
    QFETCH(QStringList, settings);
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const Finished program = RunWithoutDisplay(settings, arguments);
    QVERIFY2(program.exitCode >= 0, "the program did not end");
    const QString& output = program.output;
    const QString& errors = program.errors;
    QVERIFY(program.normalExit);  // no abort, no core
    QCOMPARE(program.exitCode, 1);
    QVERIFY2(output.isEmpty(), qPrintable(output));
    const QStringList lines = errors.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 1, qPrintable(errors));
    QVERIFY2(lines[0].startsWith(QStringLiteral(PROGRAM_NAME ": ")), qPrintable(errors));
    QVERIFY2(lines[0].contains(named), qPrintable(errors));
    QVERIFY2(lines[0].endsWith("start it from a desktop session"), qPrintable(errors));
}

// --version and --help answer on standard output and exit 0, from a terminal without a display.
void ProgramStartTest::InformationOptionsNeedNoDisplay_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("begins");  // what the answer's first line begins with
    QTest::newRow("version") << "--version" << PROGRAM_NAME " ";
    QTest::newRow("help") << "--help"
                          << "usage: " PROGRAM_NAME " ";
    QTest::newRow("short help") << "-h"
                                << "usage: " PROGRAM_NAME " ";
}

void ProgramStartTest::InformationOptionsNeedNoDisplay() {
    QFETCH(QString, option);
    QFETCH(QString, begins);
    const Finished program = RunWithoutDisplay({}, {option});
    QVERIFY2(program.exitCode >= 0, "the program did not end");
    QVERIFY(program.normalExit);
    QCOMPARE(program.exitCode, 0);
    QVERIFY2(program.errors.isEmpty(), qPrintable(program.errors));
    QVERIFY2(program.output.startsWith(begins), qPrintable(program.output));
}

// An unknown --lang tag is a mistake in the command: one line naming the tag and the known
// ones, exit code 2, before any display is needed.
void ProgramStartTest::UnknownLanguageIsRefusedBeforeAnyWindow() {
    const Finished program = RunWithoutDisplay({}, {QStringLiteral("--lang=fr")});
    QVERIFY2(program.exitCode >= 0, "the program did not end");
    QVERIFY(program.normalExit);
    QCOMPARE(program.exitCode, 2);
    QVERIFY2(program.output.isEmpty(), qPrintable(program.output));
    const QStringList lines = program.errors.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 1, qPrintable(program.errors));
    QVERIFY2(lines[0].startsWith(QStringLiteral(PROGRAM_NAME ": ")), qPrintable(program.errors));
    QVERIFY2(lines[0].contains(QStringLiteral("'fr'")), qPrintable(program.errors));
    QVERIFY2(lines[0].contains(QStringLiteral("sr-Cyrl")), qPrintable(program.errors));
}

// An option the program does not know, a stray argument, a language given after a space that is
// not known: one line naming it, exit code 2, no window. --help wins over every mistake.
void ProgramStartTest::MistakesInTheCommandAreRefusedBeforeAnyWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("named");  // what the one line names; empty: the help is shown
    QTest::newRow("unknown long option") << QStringList{"--frob"} << 2 << "'--frob'";
    QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << "'-x'";
    QTest::newRow("a file name") << QStringList{"run.csv"} << 2 << "'run.csv'";
    QTest::newRow("version with more") << QStringList{"--version", "foo"} << 2 << "'foo'";
    QTest::newRow("language after a space") << QStringList{"--lang", "fr"} << 2 << "'fr'";
    QTest::newRow("help over a bad language") << QStringList{"--help", "--lang=fr"} << 0 << "";
}

void ProgramStartTest::MistakesInTheCommandAreRefusedBeforeAnyWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, named);
    const Finished program = RunWithoutDisplay({}, arguments);
    QVERIFY2(program.exitCode >= 0, "the program did not end");
    QVERIFY(program.normalExit);
    QCOMPARE(program.exitCode, exitCode);
    if (named.isEmpty()) {
        QVERIFY2(program.output.startsWith("usage: " PROGRAM_NAME " "), qPrintable(program.output));
        QVERIFY2(program.errors.isEmpty(), qPrintable(program.errors));
        return;
    }
    QVERIFY2(program.output.isEmpty(), qPrintable(program.output));
    const QStringList lines = program.errors.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 1, qPrintable(program.errors));
    QVERIFY2(lines[0].startsWith(QStringLiteral(PROGRAM_NAME ": ")), qPrintable(program.errors));
    QVERIFY2(lines[0].contains(named), qPrintable(program.errors));
}

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "program_start_test.moc"
