// What the tests of both batch runners need: a script run in-process through BatchMain, the
// built program run through the shell, and the fields of a CSV row.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/batch/BatchMain.h"

namespace cutsim::batch::testing {

// The end of one run: exit status, standard output line by line, standard error as it came.
struct Outcome {
    int status = -1;
    std::vector<std::string> rows;
    std::string err;
};

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The fields of one row, split at the commas.
inline std::vector<std::string> Fields(const std::string& row) {
    std::vector<std::string> fields;
    std::istringstream stream(row);
    for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
    return fields;
}

// The runner given `arguments` (after its name), reading `in` as standard input, in-process.
inline Outcome RunMain(const BatchProgram& program, const std::vector<std::string>& arguments,
                       const std::string& in = "") {
    std::vector<const char*> argv{program.name.data()};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    std::istringstream input(in);
    std::ostringstream out, err;
    Outcome outcome;
    outcome.status =
        BatchMain(static_cast<int>(argv.size()), argv.data(), program, input, out, err);
    outcome.rows = Lines(out.str());
    outcome.err = err.str();
    return outcome;
}

// The script read from standard input (`NAME -`), in-process.
inline Outcome RunScript(const BatchProgram& program, const std::string& script) {
    return RunMain(program, {"-"}, script);
}

inline std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A file of the temporary folder named for this test process, removed with the object.
class TemporaryFile {
  public:
    TemporaryFile(const std::string& stem, const std::string& text = "")
        : path_(std::filesystem::temp_directory_path() /
                (stem + "_" + std::to_string(::getpid()))) {
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~TemporaryFile() { std::filesystem::remove(path_); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Runs `PROGRAM ARGUMENTS` through the shell, as a user would; standard error is caught in a
// temporary file.
inline Outcome RunProgram(const std::string& program, const std::string& arguments) {
    const TemporaryFile errFile("batch_program_test_err");
    const std::string command =
        Quoted(program) + " " + arguments + " 2>" + Quoted(errFile.path().string());
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return outcome;
    std::string out;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        out.append(buffer.data(), n);
    }
    const int wait = ::pclose(pipe);
    outcome.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    outcome.rows = Lines(out);
    outcome.err = ReadFile(errFile.path());
    return outcome;
}

}  // namespace cutsim::batch::testing
