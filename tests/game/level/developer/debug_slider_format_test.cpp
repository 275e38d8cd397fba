// The tuning sliders show the fewest digits that read back as the slider's float.
#include <gtest/gtest.h>

#include <cstdlib>

#include "src/level/developer/debug_slider_parameter.hpp"

namespace {

TEST(DebugSliderFormat, ShortestTextThatReadsBackAsTheSameFloat) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.5f, "0.5"},     {0.1f, "0.1"}, {3.0f, "3"},      {12.25f, "12.25"},
                 {-2.75f, "-2.75"}, {0.0f, "0"},   {1e10f, "1e+10"}, {1.0f / 3.0f, "0.33333334"}};
    for (const auto& c : cases) {
        const std::string text = game::DEBUG_SliderParameter::FormatValue(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), c.value) << text;
    }
}

}  // namespace
