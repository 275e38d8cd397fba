// The engine names no application: the data folder and the environment variables it reads follow
// the identity it is given (the build gives it the game's).
#include "engine/core/app_identity.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/content_path.hpp"
#include "engine/platform/data_folder.hpp"

using namespace engine;

namespace {

TEST(AppIdentity, DataFolderAndEnvironmentFollowTheIdentityGiven) {
    const AppIdentity built = App();
    EXPECT_EQ(built.dataFolderName, "heartrail") << "saves stay where they are";
    EXPECT_EQ(built.environmentPrefix, "HEARTRAIL_");

    SetAppIdentity({"demo", "Demo", "demo-data", "DEMO_"});
    EXPECT_EQ(DataFolder::XdgDefault(nullptr, "/home/p"), "/home/p/.local/share/demo-data");
    setenv("DEMO_CONTENT", "/demo/content", 1);
    SetContentDir("");
    EXPECT_EQ(ContentDir(), "/demo/content");
    unsetenv("DEMO_CONTENT");
    SetAppIdentity(built);
    SetContentDir("");
    EXPECT_NE(ContentDir(), "/demo/content");
}

}  // namespace
