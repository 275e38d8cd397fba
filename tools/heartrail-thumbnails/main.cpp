// heartrail-thumbnails CONTENT_DIR: renders every level of CONTENT_DIR/levels at its start and
// writes the level-selection pictures into CONTENT_DIR/sprites (thumb_level_NN.png).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/core/content_path.hpp"
#include "src/app/level_thumbnails.hpp"

int main(int argc, char** argv) {
    // Asking for help shares the path of a wrong argument count: the text goes to standard error
    // and the exit code is 2.
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fprintf(stderr, "usage: heartrail-thumbnails CONTENT_DIR\n");
        return 2;
    }
    const std::filesystem::path content = argv[1];
    // Both folders must already exist, as nothing here creates them. A mistyped path is therefore
    // refused before any rendering starts.
    if (!std::filesystem::is_directory(content / "levels") ||
        !std::filesystem::is_directory(content / "sprites")) {
        std::fprintf(stderr, "heartrail-thumbnails: %s holds no levels/ and sprites/ folders\n", argv[1]);
        return 2;
    }
    try {
        // The content folder is set first so that it is in place when the levels are rendered.
        engine::SetContentDir(content.string());
        game::WriteLevelThumbnails((content / "sprites").string(), std::cout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "heartrail-thumbnails: %s\n", e.what());
        return 1;
    }
    return 0;
}
