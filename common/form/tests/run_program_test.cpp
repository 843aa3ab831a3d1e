// The shared start of both windowed programs, before it needs a display: its own options
// answered, every mistake in the command (an unknown language among them) one line and exit
// code 2, and the program's windows never made.
#include <QTest>
#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/form/ProgramStart.h"
#include "common/frame/Translation.h"

using namespace cutsim::desktop;

namespace {

int windowsMade = 0;

int MakeNoWindows() {
    ++windowsMade;
    return 99;
}

const ProgramStart kProgram{.Name = "labsim",
                            .Help = "usage: labsim\n",
                            .Icon = ":/labsim/labsim.png",
                            .FontPixelSize = 0,
                            .Windows = &MakeNoWindows};

struct Ended {
    int status = -1;
    std::string output;
    std::string errors;
};

// The start run with `arguments` after the program's name, its standard streams recorded.
Ended Start(const QStringList& arguments) {
    std::vector<std::string> words{"labsim"};
    for (const QString& argument : arguments) words.push_back(argument.toStdString());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::ostringstream output;
    std::ostringstream errors;
    std::streambuf* const out = std::cout.rdbuf(output.rdbuf());
    std::streambuf* const err = std::cerr.rdbuf(errors.rdbuf());
    Ended ended;
    ended.status = RunProgram(static_cast<int>(words.size()), argv.data(), kProgram);
    std::cout.rdbuf(out);
    std::cerr.rdbuf(err);
    ended.output = output.str();
    ended.errors = errors.str();
    return ended;
}

}  // namespace

class RunProgramTest : public QObject {
    Q_OBJECT

  private slots:
    void LanguageTheStartCannotUseEndsItWithOneLine_data();
    void LanguageTheStartCannotUseEndsItWithOneLine();
    void InformationOptionsAnswerWithoutWindows();
};

// Every command in which the start's choice of language finds a mistake is refused before the
// language is chosen: one line naming the program, exit code 2, no window.
void RunProgramTest::LanguageTheStartCannotUseEndsItWithOneLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");  // what the one line names
    QTest::newRow("unknown tag") << QStringList{"--lang=fr"} << "'fr'";
    QTest::newRow("unknown tag after a space") << QStringList{"--lang", "fr"} << "'fr'";
    QTest::newRow("empty tag") << QStringList{"--lang="} << "unknown language";
    QTest::newRow("no tag at all") << QStringList{"--lang"} << "--lang needs a language";
    QTest::newRow("a good tag, then a bad one") << QStringList{"--lang=en", "--lang=xx"} << "'xx'";
    QTest::newRow("an option as the tag") << QStringList{"--lang", "--version"} << "'--version'";
    QTest::newRow("after a Qt option and its value")
        << QStringList{"-platform", "offscreen", "--lang=fr"} << "'fr'";
    QTest::newRow("as the value of a Qt option") << QStringList{"-style", "--lang=fr"} << "'fr'";
}

void RunProgramTest::LanguageTheStartCannotUseEndsItWithOneLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    // The case is one the language choice itself flags.
    std::vector<std::string> words{"labsim"};
    for (const QString& argument : arguments) words.push_back(argument.toStdString());
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    QVERIFY(!ChooseStartLanguage(static_cast<int>(argv.size()), argv.data()).error.isEmpty());

    windowsMade = 0;
    const Ended ended = Start(arguments);
    QCOMPARE(ended.status, 2);
    QCOMPARE(windowsMade, 0);
    QVERIFY2(ended.output.empty(), ended.output.c_str());
    QVERIFY2(ended.errors.rfind("labsim: ", 0) == 0, ended.errors.c_str());
    QVERIFY2(ended.errors.find(named.toStdString()) != std::string::npos, ended.errors.c_str());
    QCOMPARE(std::count(ended.errors.begin(), ended.errors.end(), '\n'), std::ptrdiff_t{1});
}

void RunProgramTest::InformationOptionsAnswerWithoutWindows() {
    windowsMade = 0;
    const Ended help = Start({"--help", "--lang=fr"});
    QCOMPARE(help.status, 0);
    QVERIFY2(help.output == "usage: labsim\n", help.output.c_str());
    QVERIFY(help.errors.empty());
    const Ended version = Start({"--version"});
    QCOMPARE(version.status, 0);
    QVERIFY2(version.output.rfind("labsim ", 0) == 0, version.output.c_str());
    QCOMPARE(windowsMade, 0);
}

QTEST_APPLESS_MAIN(RunProgramTest)
#include "run_program_test.moc"
