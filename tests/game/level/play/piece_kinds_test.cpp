#include "src/level/play/piece_kinds.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "src/level/play/level_file.hpp"

using namespace game;

namespace {

std::string LevelFormatDoc() {
    std::ifstream in(std::string(HEARTRAIL_TEST_FIXTURES) + "/../../docs/level-format.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A designer learns the keys from the format's page: a kind the table reads but the page leaves
// out is a piece nobody can place.
TEST(PieceKindsTest, EveryKeyIsDescribedInTheLevelFormat) {
    const std::string doc = LevelFormatDoc();
    ASSERT_FALSE(doc.empty());
    for (const PieceKind& kind : PieceKinds())
        EXPECT_NE(doc.find("`" + std::string(kind.key) + "`"), std::string::npos) << kind.key;
}

TEST(PieceKindsTest, KeysAreUniqueAndEachKindReadsAndBuilds) {
    std::set<std::string> keys;
    for (const PieceKind& kind : PieceKinds()) {
        EXPECT_TRUE(keys.insert(kind.key).second) << kind.key;
        EXPECT_NE(kind.read, nullptr) << kind.key;
        EXPECT_NE(kind.build, nullptr) << kind.key;
    }
}

}  // namespace
