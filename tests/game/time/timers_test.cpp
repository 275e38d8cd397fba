/*
 * Pins down the edge rules of two countdown timers and the converter's text formats, with no
 * engine: the tests pass the step lengths to Update by hand. RealTimeTimer counts only after
 * RunTimer and ends once, while Timer keeps firing in a loop after Init. Lambdas count the calls
 * to show how often an action ran.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/time/converter.hpp"
#include "src/time/real_time_timer.hpp"
#include "src/time/timer.hpp"

using namespace game;

TEST(RealTimeTimerTest, ExactZeroIsNotTheEndTheNextPositiveStepIs) {
    int calls = 0;
    RealTimeTimer t(1, TimeUnit::SECONDS, false, [&] { ++calls; });
    t.RunTimer();
    t.Update(0.5f);
    // 1 - 0.5 - 0.5 is exactly 0 in binary floating point, so this really lands on the boundary.
    t.Update(0.5f);
    EXPECT_EQ(t.GetCurrentTimer(), 0);
    EXPECT_FALSE(t.IsTimeReached());
    t.Update(0.001f);
    EXPECT_TRUE(t.IsTimeReached());
    EXPECT_EQ(calls, 1);
    t.Update(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t.GetCurrentTimer(), 0);
}

TEST(RealTimeTimerTest, DoesNotCountUntilRunAndStopSilencesTheAction) {
    int calls = 0;
    RealTimeTimer t(1, TimeUnit::SECONDS, false, [&] { ++calls; });
    t.Update(2);
    EXPECT_FALSE(t.IsTimeReached());
    t.RunTimer();
    t.Update(0.4f);
    t.StopTimer();
    t.Update(5);
    EXPECT_FLOAT_EQ(t.GetCurrentTimer(), 0.6f);
    t.RunTimer();
    // Counting goes on from 0.6, so 1 s ends it; from a full second it would stop at exactly 0,
    // which is not the end.
    t.Update(1);
    EXPECT_TRUE(t.IsTimeReached());
    EXPECT_EQ(calls, 0);
    t.ResetTimer();
    t.RunTimer();
    t.Update(1.5f);
    EXPECT_EQ(calls, 1) << "ResetTimer clears the silence";
}

TEST(RealTimeTimerTest, UnitsAndStartWithAction) {
    struct Case {
        float timer;
        TimeUnit unit;
        float seconds;
    };
    for (Case c : {Case{1.5f, TimeUnit::MINUTES, 90}, Case{0.25f, TimeUnit::DAYS, 21600},
                   Case{2, TimeUnit::HOURS, 7200}, Case{3, TimeUnit::SECONDS, 3}}) {
        RealTimeTimer t(c.timer, c.unit, false, nullptr);
        EXPECT_FLOAT_EQ(t.timerInSeconds, c.seconds);
    }
    int calls = 0;
    RealTimeTimer t(1, TimeUnit::SECONDS, true, [&] { ++calls; });
    // The third argument runs the action once in the constructor, before RunTimer.
    EXPECT_EQ(calls, 1);
    t.RunTimer();
    t.Update(1.1f);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(t.GetNormalizedTimer(), 1);
}

TEST(TimerTest, LoopsAfterInitialTimeAndDiscardsOvershoot) {
    std::vector<float> at;
    float clock = 0;
    Timer t;
    t.initialTime = 2;
    t.loopTime = 5;
    t.Init([&] { at.push_back(clock); });
    // 13 s in all: due at 2, 7 and 12, with the next at 17. The tolerances widen because each loop
    // drops its overshoot.
    for (int i = 0; i < 1300; ++i) {
        clock += 0.01f;
        t.Update(0.01f);
    }
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 2, 0.02);
    EXPECT_NEAR(at[1], 7, 0.03);
    EXPECT_NEAR(at[2], 12, 0.04);

    int calls = 0;
    Timer big;
    big.initialTime = 2;
    big.loopTime = 5;
    big.Init([&] { ++calls; });
    // One step past 2, 7, 12 and 17 still gives one call, and a full 5 s begins: 4.9 falls short,
    // 0.2 more passes it.
    big.Update(20);
    EXPECT_EQ(calls, 1);
    big.Update(4.9f);
    EXPECT_EQ(calls, 1);
    big.Update(0.2f);
    EXPECT_EQ(calls, 2);
}

TEST(ConverterTest, Texts) {
    struct Case {
        std::string got, want;
    };
    // Fractions of a second are cut off. Minutes run past 59, but hours wrap at 24, so 25 hours
    // read as 01.
    for (const Case& c : {
             Case{Converter::GetFormattedMinutesAndSeconds(75.9f), "01:15"},
             Case{Converter::GetFormattedMinutesAndSeconds(59.99f), "00:59"},
             Case{Converter::GetFormattedMinutesAndSeconds(125 * 60), "125:00"},
             Case{Converter::GetFormattedHHmmSS(3600 + 120 + 5), "01:02:05"},
             Case{Converter::GetFormattedHHmmSS(25 * 3600), "01:00:00"},
             Case{Converter::GetFormattedHHmmSS(86399), "23:59:59"},
             Case{Converter::GetThousandsFormatted(1234567), "1 234 567"},
             Case{Converter::GetThousandsFormatted(-4500), "-4 500"},
             Case{Converter::GetThousandsFormatted(0), ""},
             Case{Converter::GetThousandsFormatted(999), "999"},
             Case{Converter::GetThousandsFormatted(-2147483647 - 1), "-2 147 483 648"},
         })
        EXPECT_EQ(c.got, c.want);
}
