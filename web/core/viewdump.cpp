// viewdump: the process view's pixels after every tick of a script, as the native build draws
// them, for the web tests to compare the WebAssembly core with.
//
//     viewdump drillsim|millsim FRAME_FOLDER SCRIPT
//
// Runs SCRIPT as the batch runner reads it, on the program's session with its frame pictures
// from FRAME_FOLDER and the decimal comma, and prints per tick a line with the tick's number
// from 1 and the SHA-256 of the view's RGB32 bytes, a line "readouts TEXT|TEXT|..." (a '!'
// after a readout in the warning colour) and every alert of the tick as "alert KIND TEXT";
// at the end "runcsv SHA256" of the run's CSV.
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/batch/BatchScript.h"
#include "web/core/DrillingSession.h"
#include "web/core/MillingSession.h"

namespace {

// SHA-256 (FIPS 180-4) of a whole byte block, as hexadecimal text.
std::string Sha256(std::span<const std::uint8_t> bytes) {
    static constexpr std::array<std::uint32_t, 64> k{
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
        0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
        0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f,
        0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7,
        0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc,
        0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
        0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116,
        0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
        0xc67178f2};
    std::array<std::uint32_t, 8> h{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    auto rotr = [](std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
    std::string message(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    message += '\x80';
    while (message.size() % 64 != 56) message += '\0';
    for (int shift = 56; shift >= 0; shift -= 8) message += static_cast<char>(bits >> shift);
    for (std::size_t block = 0; block < message.size(); block += 64) {
        std::array<std::uint32_t, 64> w{};
        for (int i = 0; i < 16; ++i) {
            for (int j = 0; j < 4; ++j) {
                w[i] = (w[i] << 8) | static_cast<std::uint8_t>(message[block + i * 4 + j]);
            }
        }
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::array<std::uint32_t, 8> v = h;
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t s1 = rotr(v[4], 6) ^ rotr(v[4], 11) ^ rotr(v[4], 25);
            const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
            const std::uint32_t t1 = v[7] + s1 + choice + k[i] + w[i];
            const std::uint32_t s0 = rotr(v[0], 2) ^ rotr(v[0], 13) ^ rotr(v[0], 22);
            const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
            v = {t1 + s0 + majority, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
        }
        for (int i = 0; i < 8; ++i) h[i] += v[i];
    }
    std::string hex;
    for (const std::uint32_t word : h) {
        char text[9];
        std::snprintf(text, sizeof text, "%08x", word);
        hex += text;
    }
    return hex;
}

// The session behind the script, printing the view's hash and the alerts after every tick.
template <class Session>
class DumpingModel final : public cutsim::batch::BatchModel {
  public:
    explicit DumpingModel(std::string frameFolder) : Session_(',', std::move(frameFolder)) {}
    void Perform(const cutsim::batch::Action& action) override {
        Session_.Perform(action);
        Session_.Alerts().Take();
    }
    bool IsRunning() const override { return Session_.IsRunning(); }
    void Tick() override {
        Session_.Tick();
        std::cout << ++Ticks_ << ' ' << Sha256(Session_.Picture().Rgb32()) << "\nreadouts ";
        const std::vector<cutsim::lab::Readout> readouts = Session_.Readouts();
        for (std::size_t i = 0; i < readouts.size(); ++i) {
            std::cout << (i == 0 ? "" : "|") << readouts[i].Text
                      << (readouts[i].Warning ? "!" : "");
        }
        std::cout << '\n';
        for (const cutsim::web::AlertRecord& alert : Session_.Alerts().Take()) {
            std::cout << "alert " << cutsim::web::KindName(alert.Kind) << ' ' << alert.Text << '\n';
        }
    }

    // The SHA-256 of the run's CSV, as "Datoteka" would save it.
    void End() {
        const std::string csv = Session_.RunCsv();
        std::cout << "runcsv "
                  << Sha256({reinterpret_cast<const std::uint8_t*>(csv.data()), csv.size()})
                  << '\n';
    }

  private:
    Session Session_;
    long Ticks_ = 0;
};

template <class Session>
int Dump(const cutsim::batch::BatchProgram& program, const std::string& frameFolder,
         std::string_view script) {
    const cutsim::Result<cutsim::batch::ParsedScript> parsed =
        cutsim::batch::ParseScript(script, program.actions);
    if (!parsed) {
        std::cerr << "viewdump: " << parsed.Why() << '\n';
        return 2;
    }
    DumpingModel<Session> model(std::filesystem::absolute(frameFolder).string());
    cutsim::batch::RunActions(parsed->actions, model, std::cerr);
    model.End();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: viewdump drillsim|millsim FRAME_FOLDER SCRIPT\n";
        return 2;
    }
    std::ifstream file(argv[3], std::ios::binary);
    std::ostringstream script;
    script << file.rdbuf();
    const std::string_view program = argv[1];
    if (program == "drillsim") {
        return Dump<drillsim::DrillingSession>(drillsim::DrillingBatchProgram(), argv[2],
                                               script.str());
    }
    if (program == "millsim") {
        return Dump<millsim::MillingSession>(millsim::MillingBatchProgram(), argv[2], script.str());
    }
    std::cerr << "viewdump: no program " << program << '\n';
    return 2;
}
