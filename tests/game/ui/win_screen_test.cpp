// The gameplay screen and top bar as the menu scene lays them out: the win sequence, its skip and
// its restart, the HUD's star icons, the total counter and the reward burst, the end screen, and
// the sound switches kept across runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tree.hpp"
#include "game/ui/numbered_levels.hpp"
#include "src/animation/animated_action_director.hpp"
#include "src/audio/audio_switches.hpp"
#include "src/audio/game_audio.hpp"
#include "src/level/data/level_database.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/progression/game_state.hpp"
#include "src/services/game_assets.hpp"
#include "src/ui/animated_star_ui.hpp"
#include "src/ui/coins_reward_animation.hpp"
#include "src/ui/gameplay_ui.hpp"
#include "src/ui/layouts/layouts.hpp"
#include "src/ui/star_ui.hpp"
#include "src/ui/stars_progression.hpp"
#include "src/ui/top_bar_ui.hpp"
#include "src/ui/win_screen_ui.hpp"
#include "src/ui/win_stars_burst.hpp"
#include "support/scratch_folder.hpp"

using namespace game;
using engine::Animator;

namespace {

// Drives the built menu scene from outside: tests win levels, tap and raise events, then read
// animator states, visible UI elements and texts. Menu sets up database, progression and scene,
// and RunSequence turns the director's action states into times that can be compared. Frames are
// asked for in steps of DT, so durations can be worked out in frames. Order matters for the
// totals: GoToGameplay or RestartLevelGUI fixes the total a play starts from, the pass is recorded
// next, and Win then shows what was gained.
constexpr int MENU = 5;
// 50 frames a second: a section's 0.35 s pop ends between frames 17 and 18, so times are compared
// with a few frames of slack.
constexpr float DT = 0.02f;

// One engine with the menu's top bar and gameplay screen, over a database of `levels` levels.
struct Menu {
    engine::TestHarness h;
    LevelDatabase db;
    GameState state;
    GameAssets* assets = nullptr;
    TopBarUI* bar = nullptr;
    GameplayUI* screen = nullptr;

    // Builds everything in the order it is needed: levels, optional sound, assets, progression,
    // then the scene, whose layouts are handed the assets. Without audio no mixer is created here,
    // so a test that looks at its groups must pass true.
    explicit Menu(int levels = 12, bool audio = false) {
        uitest::AddNumberedLevels(db, levels);
        if (audio) {
            // The mixer has to exist first, because Apply mutes its groups from the stored
            // preferences.
            auto* system = h.engine().AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioConfig{}));
            GameMixer::Create(system->mixer());
            AudioSwitches::Apply();  // as start-up does
        }
        assets = &GameAssets::Create(db);
        state.Init();
        assets->playerProgression.levelDatabase = &db;
        assets->playerProgression.SetDefaultData(state);
        assets->playerProgression.OverwriteData();
        // The builder runs when the scene loads and stores bar and screen through the captured
        // this, so both are null until then and a Menu must stay where it was made.
        h.engine().catalogue().Register(MENU, "MainMenu", [this](engine::Scene& s) {
            s.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
            bar = BuildTopBar(s, *assets, nullptr);
            screen = BuildGameplayScreen(s, bar);
        });
        h.engine().LoadSceneImmediately(MENU);
        bar->Init();
        h.Frame(DT);
    }

    WinScreenUI& win() { return *screen->winScreenUI; }
    AnimatedActionDirector& director() { return *win().animatedActionDirector; }
    PlayerProgression& progression() { return assets->playerProgression; }
    std::string total() { return bar->starsProgression->lbStarsProgression->text; }

    static bool InState(Animator* a, const char* state) {
        return a->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // Reads the animator's state, not the picture, so it is already true while the star is still
    // popping.
    bool StarOn(int i) {
        return InState(win().animatedUIStars[i]->animator.get(), AnimatedStarUI::TURN_ON_STATE);
    }
    std::vector<Animator*> Sections() {
        return {win().acLbDoneSection.get(), win().acStarsSection.get(), win().acBtNextSection.get()};
    }
    // Collects the visible UI anew and returns the first element of that name, or null. The
    // elements live in one static vector that the next call overwrites, so a returned pointer must
    // not be used after another Visible, even on another Menu.
    const engine::UiElement* Visible(const std::string& name) {
        static std::vector<engine::UiElement> tree;
        tree = engine::CollectVisibleUi();
        for (const auto& e : tree)
            if (e.name == name) return &e;
        return nullptr;
    }
    // Gives the press and the release a frame each, so the event system sees them apart. The
    // sequence moves on 2 * 0.02 = 0.04 s meanwhile.
    void Tap(engine::Vector2 at) {
        h.PointerMove(at);
        h.PointerDown(at);
        h.Frame(DT);
        h.PointerUp(at);
        h.Frame(DT);
    }
    void Pass(int level, int stars) { progression().LevelPassed(db.GetLevelByNumber(level), stars); }
};

// Seconds (from Show) at which each action of the sequence started animating and finished.
struct Timeline {
    // Indexed like the director's actions; -1 stays where an action never got that far.
    std::vector<float> start, finish;
};

// Steps frames until the director stops and notes the first frame in which an action has left
// WAITING and the first in which it is FINISHED. Times are taken after the frame, so the earliest
// possible is 0.02. The cap of 400 frames, 8 s, ends a stuck sequence; callers can tell that case
// by IsRunning or by entries left at -1.
Timeline RunSequence(Menu& m) {
    Timeline t;
    const size_t n = m.director().actions.size();
    t.start.assign(n, -1);
    t.finish.assign(n, -1);
    float now = 0;
    for (int frame = 0; frame < 400 && m.director().IsRunning(); ++frame) {
        m.h.Frame(DT);
        now += DT;
        for (size_t i = 0; i < n; ++i) {
            const auto s = m.director().actions[i]->state;
            if (t.start[i] < 0 && s != AnimatedAction::State::WAITING) t.start[i] = now;
            if (t.finish[i] < 0 && s == AnimatedAction::State::FINISHED) t.finish[i] = now;
        }
    }
    return t;
}

TEST(WinScreenTest, SequencePlaysSectionsThenEachStarThenTheWayOnInOrderAndTime) {
    Menu m;
    m.screen->Win(2);
    ASSERT_TRUE(m.win().gameObject().activeSelf());
    for (Animator* s : m.Sections()) EXPECT_FLOAT_EQ(s->transform().localScale.x, 0) << "hidden until shown";
    EXPECT_EQ(m.Visible("Next"), nullptr);
    ASSERT_EQ(m.director().actions.size(), 5u) << "done, stars section, two stars, next";

    const Timeline t = RunSequence(m);
    EXPECT_FALSE(m.director().IsRunning());
    EXPECT_NEAR(t.start[0], DT, 1e-4) << "the first section pops at once";
    // gaps[i - 1] is the wait before action i: a set time before the stars section (1) and the
    // Next section (4), none before the stars (2 and 3).
    const float gaps[] = {WinScreenUI::STARS_SECTION_WAIT, 0, 0, WinScreenUI::NEXT_SECTION_WAIT};
    for (size_t i = 1; i < 5; ++i) {
        // The next action is first stepped in the frame after the previous one finished, and its
        // wait counts from that step: it starts in the first frame that completes the wait.
        const float frames = std::max(1.0f, std::ceil(gaps[i - 1] / DT - 1e-3f));
        // A wait of 0.3 s would be ceil(15 - 0.001) = 15 frames; the small subtraction keeps a
        // quotient that rounds to just over 15 from becoming 16. A wait of 0 still costs one
        // frame, by the max.
        EXPECT_NEAR(t.start[i] - t.finish[i - 1], frames * DT, 1e-3) << i;
        // Each plays its state through once: the section pop is 0.35 s, the star pop 0.5 s.
        const float length = (i == 2 || i == 3) ? 0.5f : 0.35f;
        // A 0.35 s pop takes 18 frames, 0.36 s; the upper bound of 0.41 s leaves room for the
        // frames in which start and end are noticed.
        EXPECT_GT(t.finish[i] - t.start[i], length) << i;
        EXPECT_LT(t.finish[i] - t.start[i], length + 3 * DT) << i;
    }
    for (size_t i = 2; i < 4; ++i) {
        EXPECT_TRUE(m.director().actions[i]->sfxPlayed) << "each star with its sound";
        EXPECT_FLOAT_EQ(m.director().actions[i]->timeToPlaySFX, 0.25f);
        EXPECT_EQ(m.director().actions[i]->sfx, AudioFXType::SFX_COLLECT_STAR);
    }
    EXPECT_TRUE(m.StarOn(0));
    EXPECT_TRUE(m.StarOn(1));
    EXPECT_FALSE(m.StarOn(2));
    ASSERT_NE(m.Visible("Next"), nullptr);
    EXPECT_TRUE(m.Visible("Next")->interactable);
}

TEST(WinScreenTest, WithoutStarsTheStarsSectionLeadsStraightToTheWayOn) {
    Menu m;
    m.screen->Win(0);
    ASSERT_EQ(m.director().actions.size(), 3u);
    const Timeline t = RunSequence(m);
    EXPECT_LE(t.start[2] - t.finish[1], WinScreenUI::NEXT_SECTION_WAIT + 2 * DT + 1e-4f);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(m.StarOn(i)) << i;
}

TEST(WinScreenTest, ATapAnywhereSkipsToTheEndAndTheButtonsWorkAfter) {
    Menu m;
    m.screen->Win(2);
    m.h.Frames(5, DT);  // the first section is popping
    ASSERT_TRUE(m.director().IsRunning());
    m.Tap({100, 100});  // on the dimmed level, outside the panel
    EXPECT_FALSE(m.director().IsRunning());
    for (Animator* s : m.Sections()) {
        EXPECT_TRUE(Menu::InState(s, WinScreenUI::SHOW_SECTION_STATE)) << s->gameObject().name;
        // Being in the state also holds halfway through the pop; a normalized time of 1 or more
        // means it has played to its end.
        EXPECT_GE(s->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "at its end pose";
        EXPECT_FLOAT_EQ(s->transform().localScale.x, 1) << s->gameObject().name;
    }
    EXPECT_TRUE(m.StarOn(0));
    EXPECT_TRUE(m.StarOn(1));
    EXPECT_FALSE(m.StarOn(2)) << "only the stars collected";
    // StarOn knows only the animator, so the picture it leaves is checked as well.
    EXPECT_EQ(m.win().animatedUIStars[1]->GetComponent<engine::Image>()->sprite.name(), "ui_star_big_filled");
    for (const char* button : {"Next", "Restart", "BackToLevelsSelection"}) {
        ASSERT_NE(m.Visible(button), nullptr) << button;
        EXPECT_TRUE(m.Visible(button)->interactable) << button;
    }
    m.Tap({100, 100});  // a later tap changes nothing
    EXPECT_TRUE(m.StarOn(1));
}

TEST(WinScreenTest, ButtonsTakeTouchesOnlyOnceTheirSectionHasPoppedIn) {
    Menu m;
    m.screen->Win(0);
    // With no stars, action 2 is the Next section. Stopping as it starts and adding four frames
    // puts it about 0.08 s into its 0.35 s pop: big enough to see, not yet done.
    ASSERT_TRUE(m.h.RunUntil(
        [&] { return m.director().actions[2]->state == AnimatedAction::State::ANIMATING; }, 200, DT));
    m.h.Frames(4, DT);
    const engine::UiElement* next = m.Visible("Next");
    ASSERT_NE(next, nullptr) << "growing";
    EXPECT_FALSE(next->interactable) << "a button moving under the finger would lose its press";
    m.Tap(next->rect.center());  // reaches the screen behind: a skip
    // Only the tap can have ended it: by now roughly 0.12 s of the pop have passed, well short of
    // 0.35 s.
    EXPECT_FALSE(m.director().IsRunning());
    ASSERT_NE(m.Visible("Next"), nullptr);
    EXPECT_TRUE(m.Visible("Next")->interactable);
}

TEST(WinScreenTest, ShowingAgainRestartsTheSequenceFromTheFirstSection) {
    Menu m;
    m.screen->Win(3);
    RunSequence(m);
    ASSERT_TRUE(m.StarOn(2));
    // Called over the finished screen, with its sections shown and three stars lit, so Win has to
    // reset both before it starts again.
    m.screen->Win(1);
    for (Animator* s : m.Sections()) {
        EXPECT_FALSE(Menu::InState(s, WinScreenUI::SHOW_SECTION_STATE)) << s->gameObject().name;
        EXPECT_FLOAT_EQ(s->transform().localScale.x, 0) << s->gameObject().name;
    }
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(m.StarOn(i)) << "turned off: " << i;
    EXPECT_EQ(m.director().currentActionIndex, 0);
    const Timeline t = RunSequence(m);
    EXPECT_NEAR(t.start[0], DT, 1e-4) << "from the first section";
    // An animator left at its end pose would finish at once; more than 0.35 s shows that the pop
    // ran again.
    EXPECT_GT(t.finish[0], 0.35f) << "which plays through again";
    EXPECT_TRUE(m.StarOn(0));
    EXPECT_FALSE(m.StarOn(1));
}

TEST(TopBarTest, LevelStarIconsFollowCollectedStarsAndARestartTurnsThemOff) {
    Menu m;
    m.bar->GoToGameplay();
    auto on = [&] {
        std::vector<bool> lit;
        for (auto& s : m.bar->starsLevelUI) lit.push_back(s->isOn());
        return lit;
    };
    EXPECT_EQ(on(), (std::vector<bool>{false, false, false}));
    // The event carries the number of stars collected so far, not the index of one: 2 lights the
    // first two.
    LevelController::OnStarCollected().Raise(2);
    EXPECT_EQ(on(), (std::vector<bool>{true, true, false}));
    LevelController::OnStarCollected().Raise(5);  // more than there are icons lights them all
    EXPECT_EQ(on(), (std::vector<bool>{true, true, true}));
    m.bar->RestartLevelGUI();
    EXPECT_EQ(on(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(m.bar->starsLevelGroup->activeSelf());
    LevelController::OnStarCollected().Raise(1);
    EXPECT_EQ(on(), (std::vector<bool>{true, false, false}));
}

TEST(TopBarTest, TotalReadsCollectedOverPossible) {
    struct Case {
        int levels;
        std::vector<int> passes;  // stars of levels 1, 2, ...
        const char* expected;
    };
    for (const Case& c : {Case{12, {3, 3, 1}, "7 / 36"}, Case{0, {}, "0 / 0"}, Case{24, {}, "0 / 72"}}) {
        // A new engine and progression for each case, so no stars carry over. Possible stars are 3
        // per level: 12 * 3 = 36, of which 3 + 3 + 1 = 7 are collected.
        Menu m(c.levels);
        for (size_t i = 0; i < c.passes.size(); ++i) m.Pass(static_cast<int>(i) + 1, c.passes[i]);
        m.bar->GoToLevelSelection();
        EXPECT_EQ(m.total(), c.expected);
    }
}

TEST(WinScreenTest, NewStarsFlyToTheTotalWhichCountsUpToTheNewTotal) {
    Menu m;
    m.Pass(1, 3);
    m.Pass(2, 1);
    m.bar->GoToGameplay();  // the level starts with 4 stars in total
    // A level counts with its best result: level 2 goes from 1 to 3, the total from 4 to 6.
    m.Pass(2, 3);           // this play adds 2
    m.screen->Win(3);
    EXPECT_EQ(m.total(), "4 / 36") << "the win look shows the total from before";
    EXPECT_TRUE(m.bar->starsProgression->gameObject().activeInHierarchy());
    WinStarsBurst& burst = *m.win().starsBurst;
    EXPECT_FALSE(burst.IsPlaying());

    int flying = 0;
    bool burstSeen = false, counted = false;
    std::vector<std::string> shown;
    for (int frame = 0; frame < 400; ++frame) {
        m.h.Frame(DT);
        if (burst.IsPlaying() && !burstSeen) {
            burstSeen = true;
            EXPECT_TRUE(m.StarOn(2)) << "once the stars are lit";
            for (const auto& coin : burst.effect->coins) flying += coin->gameObject().activeSelf();
        }
        counted |= m.bar->starsProgression->IsCounting();
        // Keeps a text only when it differs from the last one, so the list is the order of totals
        // seen, with 5 / 36 as a step of its own.
        if (shown.empty() || shown.back() != m.total()) shown.push_back(m.total());
    }
    EXPECT_TRUE(burstSeen);
    EXPECT_EQ(flying, 2) << "one per new star";
    EXPECT_TRUE(counted);
    EXPECT_EQ(shown, (std::vector<std::string>{"4 / 36", "5 / 36", "6 / 36"}));
    EXPECT_FALSE(burst.IsPlaying());
}

TEST(WinScreenTest, NoBurstWhenNoStarIsNewAndASkipStillBringsTheNewTotal) {
    Menu m;
    m.Pass(1, 3);
    m.bar->GoToGameplay();
    m.Pass(1, 2);  // fewer than the level's best: nothing new
    m.screen->Win(2);
    bool burstSeen = false;
    for (int frame = 0; frame < 300; ++frame) {
        m.h.Frame(DT);
        burstSeen |= m.win().starsBurst->IsPlaying();
    }
    EXPECT_FALSE(burstSeen);
    EXPECT_EQ(m.total(), "3 / 36");

    m.bar->RestartLevelGUI();  // play again, and this time better it
    // Level 1 already has its 3 stars, so only level 2 adds: 3 + 2 = 5.
    m.Pass(1, 3);
    m.Pass(2, 2);
    m.screen->Win(3);
    m.Tap({100, 100});
    EXPECT_TRUE(m.win().starsBurst->IsPlaying()) << "a skip sends the new stars at once";
    EXPECT_TRUE(m.h.RunUntil([&] { return m.total() == "5 / 36"; }, 200, DT));
}

TEST(EndScreenTest, ShowsTheTotalWithTheWayBackInPlaceOfTheWinScreen) {
    Menu m(2);
    m.Pass(1, 3);
    m.bar->GoToGameplay();  // the last level starts with 3 stars in total
    m.Pass(2, 2);
    m.screen->Win(2);
    m.h.Frames(3, DT);
    // At 0.06 s the first section is still popping, so the bar would still read 3 / 6 if the end
    // screen did not settle it.
    m.screen->ShowEndScreen();  // before the burst has counted anything
    m.h.Frame(DT);
    EXPECT_EQ(m.total(), "5 / 6") << "the top bar agrees with the end screen";
    EXPECT_FALSE(m.win().gameObject().activeSelf());
    ASSERT_NE(m.Visible("EndScreen"), nullptr);
    ASSERT_NE(m.Visible("EndStarsTotal"), nullptr);
    EXPECT_EQ(m.Visible("EndStarsTotal")->text, "5 / 6");
    const engine::UiElement* back = m.Visible("BackToLevelsSelection");
    ASSERT_NE(back, nullptr) << "one, the end screen's own";
    // The win screen has a button of the same name, so the parent is what tells them apart.
    EXPECT_EQ(back->object->transform().parent()->gameObject().name, "EndPanel");
    EXPECT_TRUE(back->interactable);
    m.screen->DisableAll();
    EXPECT_EQ(m.Visible("EndScreen"), nullptr);
}

TEST(SoundSwitchesTest, EachSwitchIsKeptAcrossRunsAndMutesItsGroup) {
    testsupport::ScratchFolder folder("winscreen");  // for the preferences the switches write
    {
        // This block is the first run: its engine is gone at the closing brace, and only the
        // preferences reach the next.
        Menu m(12, true);
        m.bar->GoToLevelSelection();
        m.h.Frame(DT);
        auto& mixer = engine::AudioSystem::Find()->mixer();
        EXPECT_FALSE(mixer.FindGroup("Music")->mute) << "on by default";
        const engine::UiElement* music = m.Visible("ToggleMusic");
        ASSERT_NE(music, nullptr);
        ASSERT_TRUE(music->interactable);
        m.Tap(music->rect.center());
        EXPECT_TRUE(mixer.FindGroup("Music")->mute);
        EXPECT_FALSE(mixer.FindGroup("Effects")->mute);
        // The default of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(engine::Preferences::GetInt(AudioSwitches::KEY_MUSIC_ON, -1), 0);
        EXPECT_EQ(m.bar->btToggleMusic->GetComponent<engine::Image>()->sprite.name(), "ui_button_music_off");
        // A snapshot moves volumes, never the switch.
        mixer.FindSnapshot("Menu")->TransitionTo(0);
        EXPECT_TRUE(mixer.FindGroup("Music")->mute);
        EXPECT_FLOAT_EQ(mixer.FindGroup("Music")->EffectiveVolume(), 0);
        // An odd number of taps, starting from on: off, on, off. That shows the switch goes both
        // ways and ends muted.
        m.Tap(m.Visible("ToggleEffects")->rect.center());
        m.Tap(m.Visible("ToggleEffects")->rect.center());
        m.Tap(m.Visible("ToggleEffects")->rect.center());
        EXPECT_TRUE(mixer.FindGroup("Effects")->mute);
        m.bar->GoToGameplay();
        EXPECT_EQ(m.Visible("ToggleMusic"), nullptr) << "menus only";
    }
    Menu again(12, true);
    auto& mixer = engine::AudioSystem::Find()->mixer();
    EXPECT_TRUE(mixer.FindGroup("Music")->mute);
    EXPECT_TRUE(mixer.FindGroup("Effects")->mute);
    EXPECT_EQ(again.bar->btToggleMusic->GetComponent<engine::Image>()->sprite.name(), "ui_button_music_off");
    EXPECT_EQ(again.bar->btToggleEffects->GetComponent<engine::Image>()->sprite.name(),
              "ui_button_sound_off");
    // Turning it back on must reach both the mixer and the stored value, or the next run would
    // start muted.
    again.bar->ToggleMusic();
    EXPECT_FALSE(mixer.FindGroup("Music")->mute);
    EXPECT_EQ(engine::Preferences::GetInt(AudioSwitches::KEY_MUSIC_ON, -1), 1);
}

}  // namespace
