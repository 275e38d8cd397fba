/*
 * Loads text files through Resources from a temporary content folder and checks how each request
 * finishes. LoadAsync returns an unfinished request, and harness frames carry it to completion by
 * way of the loader registered for the file's extension. A request ends with an asset, or with a
 * null asset and an error text.
 */
#include "engine/core/resource_store.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/content_path.hpp"
#include "engine/core/json.hpp"
#include "engine/core/test_harness.hpp"

using namespace engine;

namespace {

struct TextAsset : Asset {
    std::string text;
};

class ResourceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() / ("heartrail_resources_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "notes");
        std::ofstream(dir / "notes" / "hello.txt") << "hello";
        std::ofstream(dir / "notes" / "bad.txt") << "refuse me";
        std::ofstream(dir / "notes" / "other.bin") << "x";
        // Exists just above the content folder and has an extension with a loader, so the '../'
        // cases are refused for where they point, not for a missing file or loader.
        std::ofstream(dir.parent_path() / "outside.txt") << "secret";
        SetContentDir(dir.string());
        Resources::RegisterLoader(".txt", [](const std::string& path, const std::string& bytes) {
            // A ContentError thrown here does not escape the frame; its text ends up in the
            // request's error.
            if (bytes == "refuse me") throw ContentError(path + ": field 'text': refused");
            auto a = std::make_shared<TextAsset>();
            a->text = bytes;
            return a;
        });
    }
    void TearDown() override {
        SetContentDir("");
        std::filesystem::remove_all(dir);
        std::filesystem::remove(dir.parent_path() / "outside.txt");
    }
    TestHarness h;
    std::filesystem::path dir;
};

TEST_F(ResourceStoreTest, LoadsOnTheFrameEndAndRaisesCompletionOnce) {
    auto request = Resources::LoadAsync("notes/hello.txt");
    int completions = 0;
    Connection c = request->completed.Add([&](AsyncOperation&) { ++completions; });
    EXPECT_FALSE(request->isDone);
    EXPECT_EQ(request->asset, nullptr);
    h.Frame();
    ASSERT_TRUE(request->isDone);
    EXPECT_FLOAT_EQ(request->progress, 1.0f);
    // The request holds a plain Asset, so the cast shows that the .txt loader made it.
    auto* text = dynamic_cast<TextAsset*>(request->asset.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "hello");
    h.Frames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(ResourceStoreTest, HeldRequestWaitsLoadedAtNinetyPercentUntilAllowed) {
    auto request = Resources::LoadAsync("notes/hello.txt");
    request->allowSceneActivation = false;
    // An unheld load of this file is done after one frame, so after three it is the flag alone
    // that keeps isDone false.
    h.Frames(3);
    EXPECT_FALSE(request->isDone);
    EXPECT_FLOAT_EQ(request->progress, 0.9f);
    request->allowSceneActivation = true;
    h.Frame();
    EXPECT_TRUE(request->isDone);
    EXPECT_NE(request->asset, nullptr);
}

TEST_F(ResourceStoreTest, FailedLoadsAreDoneWithoutAssetAndSayWhy) {
    struct Case {
        const char* path;
        const char* why;
    };
    const Case cases[] = {
        {"notes/missing.txt", "not found"},
        {"notes/other.bin", "no loader"},
        {"notes/bad.txt", "field 'text': refused"},
        {"../outside.txt", "inside the content folder"},
        {"notes/../../outside.txt", "inside the content folder"},
        {"/etc/hostname.txt", "inside the content folder"},
        {"", "inside the content folder"},
    };
    for (const Case& c : cases) {
        auto request = Resources::LoadAsync(c.path);
        request->allowSceneActivation = false;  // failures do not wait for activation
        h.Frame();
        EXPECT_TRUE(request->isDone) << c.path;
        EXPECT_EQ(request->asset, nullptr) << c.path;
        EXPECT_NE(request->error.find(c.why), std::string::npos) << c.path << ": " << request->error;
    }
}

}  // namespace
