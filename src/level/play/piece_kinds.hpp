#pragma once
// Every kind of piece a level file places, one row each: its key in the file, how the file's
// records of it are read into the LevelFile, and how they are built into the level scene. The
// rows run in build order, which is also the order a file's pieces are read in. A new kind is a
// row of KINDS in piece_kinds.cpp (its set-up, reader and factory live beside its component in
// src/actors, in <kind>_piece.hpp) and a field of LevelFile; docs/level-format.md describes every
// key (a test holds it to the table).
#include <span>

namespace engine {
class JsonField;
class Scene;
}  // namespace engine

namespace game {

struct LevelFile;
class LevelController;

struct PieceBuild {
    engine::Scene& scene;
    const LevelFile& file;
    LevelController& level;  // learns the actors it runs
};

struct PieceKind {
    const char* key;
    // Reads root[key] into `file`; an absent optional key leaves the field's default.
    void (*read)(const engine::JsonField& root, const char* key, LevelFile& file);
    void (*build)(const PieceBuild& build);
};

std::span<const PieceKind> PieceKinds();

}  // namespace game
