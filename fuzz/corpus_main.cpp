// The start of a fuzz target built without libFuzzer: hands each file named on the command line,
// and every file of each folder named there (in name order), once to LLVMFuzzerTestOneInput, as
// libFuzzer does with the inputs it is given. A crash or an abort in the target is a finding and
// ends the program there, after the name of the input that caused it. A name that cannot be
// read, or a folder without files, fails the run, so that a corpus gone missing does not pass.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

// The files an argument stands for: the file itself, or the files of the folder in name order.
std::vector<fs::path> InputFiles(const fs::path& argument) {
    std::error_code error;
    if (!fs::is_directory(argument, error)) return {argument};
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(argument, error)) {
        if (entry.is_regular_file(error)) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool ReadFile(const fs::path& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    std::size_t inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::vector<fs::path> files = InputFiles(argv[i]);
        if (files.empty()) {
            std::fprintf(stderr, "%s: no files in %s\n", argv[0], argv[i]);
            return 1;
        }
        for (const fs::path& file : files) {
            std::vector<std::uint8_t> bytes;
            if (!ReadFile(file, bytes)) {
                std::fprintf(stderr, "%s: cannot read %s\n", argv[0], file.c_str());
                return 1;
            }
            // Named before it runs, so that a crash shows which input it came from.
            std::printf("%s (%zu bytes)\n", file.c_str(), bytes.size());
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++inputs;
        }
    }
    std::printf("%zu inputs, no finding\n", inputs);
    return 0;
}
