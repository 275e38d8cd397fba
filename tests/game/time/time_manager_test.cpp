// The time manager: the start-up pause, the elapsed-time accounting into the ads module, and the
// internet date-time kept in the save, against chronyd and offline.
#include "src/time/time_manager.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "game/time/ntp_servers.hpp"
#include "src/progression/data_manager.hpp"
#include "src/progression/game_state.hpp"
#include "src/progression/i_ads_module.hpp"
#include "src/progression/save_codec.hpp"
#include "support/scratch_folder.hpp"

namespace game {
namespace {

// Stands in for the ads module and keeps each AddTime value in order. Frames add to the list as
// well, so the tests clear it before the call they want to look at.
class RecordingAdsModule : public IAdsModule {
public:
    void RegisterToOnShowingAd(std::function<void()>) override {}
    void InitAdsServices() override {}
    void AddTime(float deltaTime) override { added.push_back(deltaTime); }
    std::vector<float> added;
};

// Now, in DateTime ticks: ten to the microsecond, counted on from the ticks of 1970.
int64_t SystemClockTicks() {
    const auto since1970 = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromDate(1970, 1, 1).ticks +
           std::chrono::duration_cast<std::chrono::microseconds>(since1970).count() * 10;
}

class TimeManagerTest : public testsupport::ScratchFolderTest {
protected:
    void SetUp() override { state.Init(); }
    void TearDown() override { h.reset(); }
    // A time manager on its own, asking `servers` on `port`, set up as the data manager does.
    TimeManager* Start(std::vector<std::string> servers = {}, uint16_t port = 123) {
        h.reset();  // one engine at a time
        h = std::make_unique<engine::TestHarness>();
        auto* go = h->engine().persistentScene().CreateGameObject("TimeManager");
        tm = go->AddComponent<TimeManager>();
        // All of this is in place before Init, which makes the time request. With the default
        // empty server list no time is obtained, and the tests set lastDateTime and
        // internetAvailable by hand.
        tm->adsModule = &ads;
        tm->savedGame = &state;
        tm->ntpServers = std::move(servers);
        tm->ntpPort = port;
        tm->Init();
        return tm;
    }

    // state and ads come before h, so they outlive the components that point to them.
    GameState state;
    RecordingAdsModule ads;
    std::unique_ptr<engine::TestHarness> h;
    TimeManager* tm = nullptr;
};

TEST_F(TimeManagerTest, TimeScaleIsZeroForTheFourFramesAfterStartUp) {
    Start();
    std::vector<float> scales;
    for (int i = 0; i < 6; ++i) {
        // Read before each frame runs: the first entry is what Init leaves behind, and the fifth,
        // after four frames, is the first at 1.
        scales.push_back(engine::Time::timeScale());
        h->Frame();
    }
    EXPECT_EQ(scales, (std::vector<float>{0, 0, 0, 0, 1, 1}));
}

TEST_F(TimeManagerTest, OfflineNothingIsSavedAndNoTimeBetweenRunsIsApplied) {
    // Nothing listens on the port: each attempt is refused at once.
    const uint16_t closed = time_test::FreePort();
    state.timeManagerSG.lastDateTimeTicks = DateTime::FromDate(2020, 1, 1).ticks;
    Start({"127.0.0.1", "no-such-host.invalid"}, closed);
    EXPECT_FALSE(tm->IsInternetAvailable());
    EXPECT_EQ(tm->lastDateTime, DateTime::MinValue());
    tm->OverwriteData();
    // The module is still called, with 0, although a date from 2020 is saved: without a current
    // time there is nothing to measure it against.
    EXPECT_EQ(ads.added, (std::vector<float>{0}));
    h->Frames(3);
    tm->ApplicationPause();
    // The old date does not survive the pause. 0 is the value that counts as none saved in the
    // next test, so the following run adds no time either.
    EXPECT_EQ(state.timeManagerSG.lastDateTimeTicks, 0);
}

TEST_F(TimeManagerTest, ElapsedTimeFlowsIntoTheAdsModule) {
    const DateTime internet = DateTime::FromDate(2024, 6, 1);
    struct Case {
        const char* what;
        int64_t savedTicks;
        float elapsed;
    };
    // The elapsed time is the current date less the saved one. A saved date 90 s ahead therefore
    // gives -90, which is passed on as it is and not raised to 0.
    for (const Case& c : {Case{"an hour ago", internet.ticks - 3600 * DateTime::TICKS_PER_SECOND, 3600},
                          Case{"in the future", internet.ticks + 90 * DateTime::TICKS_PER_SECOND, -90},
                          Case{"none saved", 0, 0}}) {
        SCOPED_TRACE(c.what);
        Start();
        tm->lastDateTime = internet;
        tm->internetAvailable = true;
        state.timeManagerSG.lastDateTimeTicks = c.savedTicks;
        ads.added.clear();
        tm->OverwriteData();
        ASSERT_EQ(ads.added.size(), 1u);
        EXPECT_FLOAT_EQ(ads.added[0], c.elapsed);
    }

    // Pause after 10 s of play, resume 60 s later, pause again 5 s after that.
    Start();
    tm->lastDateTime = internet;
    tm->internetAvailable = true;
    // The first four of these half-second frames run at time scale 0, yet the full 10 s are
    // expected below, so the date moves with unscaled time.
    h->Seconds(10, 0.5f);
    tm->ApplicationPause();
    EXPECT_NEAR(tm->lastDateTime.SecondsSince(internet), 10, 1e-3);
    EXPECT_EQ(state.timeManagerSG.lastDateTimeTicks, tm->lastDateTime.ticks);
    h->Frame(60);  // away
    // Drops what the long frame itself added, leaving only the value from the resume.
    ads.added.clear();
    tm->ApplicationResume();
    ASSERT_EQ(ads.added.size(), 1u);
    EXPECT_NEAR(ads.added[0], 60, 1e-3);
    h->Seconds(5, 0.5f);
    tm->ApplicationPause();
    // 10 + 60 + 5 = 75: the resume reports the 60 s to the ads module but does not move
    // lastDateTime, so the next pause counts them.
    EXPECT_NEAR(tm->lastDateTime.SecondsSince(internet), 75, 1e-3) << "the second pause adds all 65 s";

    // Every frame passes its scaled time.
    ads.added.clear();
    engine::Time::SetTimeScale(0.5f);
    h->Frame(0.1f);
    // Unlike the date, this follows the time scale: 0.1 s at 0.5. Halving a float is exact, so
    // comparing for equality works.
    EXPECT_EQ(ads.added, (std::vector<float>{0.05f}));
}

TEST_F(TimeManagerTest, TheDataManagerSavesTheInternetTimeOfARealServer) {
    if (time_test::Chronyd::FindChronyd().empty())
        GTEST_SKIP() << "chronyd is not installed (scripts/install-deps)";
    time_test::Chronyd chronyd(dir);
    ASSERT_TRUE(chronyd.started());
    h = std::make_unique<engine::TestHarness>();
    auto* go = h->engine().persistentScene().CreateGameObject("DataManager");
    // Inactive while the pointers are being set, as activation runs the data manager's start-up.
    // Setting savedGame and calling Init, which Start does in the other tests, is left to that
    // start-up here.
    go->SetActive(false);
    tm = go->AddComponent<TimeManager>();
    auto* data = go->AddComponent<DataManager>();
    tm->dataManager.Reset(data);
    tm->adsModule = &ads;
    // localhost goes through the resolver; chronyd may take some milliseconds to answer.
    tm->ntpServers = {"localhost", "127.0.0.1", "localhost", "127.0.0.1"};
    tm->ntpPort = chronyd.port();
    data->timeManager = tm;
    usleep(50 * 1000);
    go->SetActive(true);  // the data manager's start-up, with the time manager's request
    ASSERT_TRUE(tm->IsInternetAvailable()) << chronyd.log();
    h->Frames(5);
    h->engine().SendApplicationQuit();

    std::vector<uint8_t> bytes;
    ASSERT_EQ(engine::Files::Read(DataManager::StateFilePath(), bytes, 1 << 20),
              engine::Files::ReadStatus::Ok);
    // Decoded from the file into a fresh state, so the check covers what was really written on
    // quitting and not a value still in memory.
    GameState saved;
    ASSERT_TRUE(SaveCodec::Decode(bytes, saved));
    const double offset = static_cast<double>(saved.timeManagerSG.lastDateTimeTicks - SystemClockTicks()) /
                          DateTime::TICKS_PER_SECOND;
    std::printf("chronyd on 127.0.0.1:%u: saved ticks %lld, %+.3f s from the system clock\n", chronyd.port(),
                static_cast<long long>(saved.timeManagerSG.lastDateTimeTicks), offset);
    EXPECT_NEAR(offset, 0.0, 2.0);
}

}  // namespace
}  // namespace game
