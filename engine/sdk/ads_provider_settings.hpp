#pragma once
// How the local advert provider behaves: how long a fetch takes, how often it fills, and the
// failures tests script. By default every unit fills after its fetch and fetches again after each
// show, so a player sees the house adverts work.
#include <cstdint>

namespace engine {

struct AdsProviderSettings {
    enum class Failure {
        None,
        NothingAvailable,  // every fetch reports "fetch_failed"
        ShowThenFailed,    // a shown advert reports "show", then "failed" a moment later
        NeverAnswers,      // show requests are swallowed: nothing appears, nothing is reported
    };

    float fillRate = 1;              // share of fetches that fill, 0..1
    float fetchDelaySeconds = 1.5f;  // real seconds a fetch takes
    bool refetchAfterShow = true;    // a unit asks for its next advert when one closes
    Failure failure = Failure::None;
    uint32_t seed = 1;  // the fill draws repeat from run to run
};

}  // namespace engine
