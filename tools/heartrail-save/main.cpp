// heartrail-save: look into and make "gameData.dat" files.
//   heartrail-save dump FILE    prints the save as JSON
//   heartrail-save write FILE   reads JSON on standard input and writes the save
//
// - `tools/heartrail-save`: `dump FILE` prints a save as JSON, `write FILE` writes one from JSON
//   on standard input. `fuzz/`: the libFuzzer targets of the save reader, internet time replies,
//   level text and replay text (`make fuzz`).
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/files.hpp"
#include "src/progression/data_manager.hpp"
#include "src/progression/save_codec.hpp"
#include "tools/heartrail-save/save_json.hpp"

namespace {

// Taken from the game's own data manager, so that the tool and the game change their limit
// together.
constexpr size_t MAX_SAVE_BYTES = game::DataManager::MAX_FILE_BYTES;

int Usage() {
    std::fprintf(stderr,
                 "usage: heartrail-save dump FILE    print the save as JSON\n"
                 "       heartrail-save write FILE   read JSON on standard input and write the save\n");
    return 2;
}

// Standard output receives nothing but the finished JSON, and every message goes to standard
// error, so the output can be redirected to a file and fed back to the write command.
int Dump(const std::string& path) {
    std::vector<uint8_t> bytes;
    // Every status except Ok returns, so decoding starts only after a successful read.
    switch (engine::Files::Read(path, bytes, MAX_SAVE_BYTES)) {
        case engine::Files::ReadStatus::NotFound:
            std::fprintf(stderr, "heartrail-save: %s: no such file\n", path.c_str());
            return 1;
        case engine::Files::ReadStatus::Failed:
            std::fprintf(stderr, "heartrail-save: %s: cannot be read (not a regular file, or an I/O error)\n",
                         path.c_str());
            return 1;
        case engine::Files::ReadStatus::TooLarge:
            std::fprintf(stderr, "heartrail-save: %s: too large to be a save\n", path.c_str());
            return 1;
        case engine::Files::ReadStatus::Ok:
            break;
    }
    game::GameState state;
    std::string error;
    if (!game::SaveCodec::Decode(bytes, state, &error)) {
        std::fprintf(stderr, "heartrail-save: %s: not a valid save: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    std::printf("%s\n", tools::SaveToJson(state).c_str());
    return 0;
}

int Write(const std::string& path) {
    // Reads up to the end of input. The braces matter: with parentheses this line could be parsed
    // as a function declaration.
    std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    game::GameState state;
    // The whole input is checked before the target is touched, so bad JSON leaves an existing save
    // as it was.
    try {
        state = tools::SaveFromJson(text);
    } catch (const tools::SaveJsonError& e) {
        std::fprintf(stderr, "heartrail-save: bad input: %s\n", e.what());
        return 1;
    }
    if (!engine::Files::ReplaceAtomically(path, game::SaveCodec::Encode(state))) {
        std::fprintf(stderr, "heartrail-save: %s: cannot be written\n", path.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly a command and a file are accepted. Wrong usage exits with 2, a failed dump or write
    // with 1.
    if (argc != 3) return Usage();
    const std::string command = argv[1];
    if (command == "dump") return Dump(argv[2]);
    if (command == "write") return Write(argv[2]);
    return Usage();
}
