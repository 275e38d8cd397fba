/*
 * Carries house adverts through fetch, show and close as state advanced once a frame. Public calls
 * mostly set flags, start timers or queue reports; EndOfFrame then ticks the fetches, the card and
 * the banner, and last hands the queued reports to the listeners. Unit fetches and the banner draw
 * from one random generator, and cards and banner step through one rotation counter, saved with
 * the impression counts at each new advert. Start has to come before fetching or showing, since it
 * seeds the generator and loads those counts.
 */
#include "engine/sdk/ads_provider.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/input.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "engine/sdk/house_ad_banner.hpp"
#include "engine/sdk/house_ad_card.hpp"

namespace engine {

namespace {

// Indexed by Unit value, with the banner last. The names are both the tags listeners receive and
// the keys in the state file, so renaming one loses its saved count.
constexpr const char* COUNT_NAMES[] = {"interstitial", "video", "incentivized", "banner"};
constexpr size_t MAX_STATE_BYTES = 64u << 10;
constexpr int BANNER_INDEX = 3;

HouseAdCard::Kind KindOf(AdsProvider::Unit unit) {
    switch (unit) {
        case AdsProvider::Unit::Interstitial:
            return HouseAdCard::Kind::Still;
        case AdsProvider::Unit::Video:
            return HouseAdCard::Kind::Timed;
        case AdsProvider::Unit::Incentivized:
            return HouseAdCard::Kind::Rewarded;
    }
    // Reached only by a value outside the enum; without it control would run off the end of the
    // function.
    return HouseAdCard::Kind::Still;
}

}  // namespace

AdsProvider::AdsProvider(Engine& engine) : engine_(engine) {}

// Defined here, where HouseAdCard and HouseAdBanner are complete types: the header only declares
// them, and unique_ptr needs the full type to delete.
AdsProvider::~AdsProvider() = default;

AdsProvider& AdsProvider::Of(Engine& engine) {
    if (AdsProvider* existing = engine.GetSystem<AdsProvider>()) return *existing;
    return *engine.AddSystem(std::make_unique<AdsProvider>(engine));
}

void AdsProvider::SetListener(Unit unit, Listener listener) {
    units_[Index(unit)].listener = std::move(listener);
}

bool AdsProvider::Start(const std::string& publisherId, int /*flags*/) {
    if (publisherId.empty()) return false;
    // A repeated start succeeds without reseeding or reloading, so the running counts are kept.
    // The seed must therefore be in settings before the first start.
    if (started_) return true;
    started_ = true;
    random_.seed(settings.seed);
    LoadState();
    return true;
}

void AdsProvider::Fetch(Unit unit) {
    UnitState& u = units_[Index(unit)];
    // Ignored without a report while a fetch is running or an advert is already waiting, so a unit
    // holds one advert at most.
    if (!started_ || u.fill != Fill::Empty) return;
    u.fill = Fill::Fetching;
    u.fetchLeft = settings.fetchDelaySeconds;
}

bool AdsProvider::IsAvailable(Unit unit) const {
    return units_[Index(unit)].fill == Fill::Ready;
}

void AdsProvider::Show(Unit unit) {
    // Leaves before the unit is touched, so its advert stays ready. Before a start the request
    // still gets its "failed".
    if (started_ && settings.failure == AdsProviderSettings::Failure::NeverAnswers) return;
    UnitState& u = units_[Index(unit)];
    if (!started_ || card_ || u.fill != Fill::Ready) {
        Queue(unit, FAILED);
        return;
    }
    u.fill = Fill::Empty;
    const HouseAd ad = NextAd();
    // The callbacks only raise flags. TickCard destroys the card later, so it is never deleted
    // from inside its own callback.
    card_ = std::make_unique<HouseAdCard>(
        engine_.persistentScene(), KindOf(unit), ad, [this] { closeRequested_ = true; },
        [this] { actionRequested_ = closeRequested_ = true; });
    cardUnit_ = unit;
    cardLink_ = ad.link;
    cardFresh_ = true;
    closeRequested_ = false;
    actionRequested_ = false;
    // A negative value means no failure is scheduled; TickCard counts down only from zero or
    // above.
    failIn_ = settings.failure == AdsProviderSettings::Failure::ShowThenFailed ? SHOW_THEN_FAIL_SECONDS : -1;
    ++impressions_[Index(unit)];
    // Saved after NextAd has moved the rotation on, so a restart continues with the following
    // advert.
    SaveState();
    // Told first, then covered: the game learns an advert is up before it is sent to the background.
    Queue(unit, SHOW, AppChange::Pause);
    if (unit != Unit::Interstitial) Queue(unit, AUDIO_STARTING);
}

void AdsProvider::ShowBanner(BannerPosition) {
    if (!started_) return;
    bannerWanted_ = true;
    // A fetch under way keeps its timer, so repeated calls do not postpone the banner.
    if (!banner_ && !bannerFetching_) {
        bannerFetching_ = true;
        bannerTimer_ = settings.fetchDelaySeconds;
    }
    if (banner_) banner_->SetVisible(true);
    UpdateInset();
}

void AdsProvider::HideBanner() {
    bannerWanted_ = false;
    if (banner_) banner_->SetVisible(false);
    UpdateInset();
}

void AdsProvider::DestroyBanner() {
    bannerWanted_ = false;
    bannerFetching_ = false;
    banner_.reset();
    UpdateInset();
}

bool AdsProvider::bannerVisible() const {
    return banner_ && banner_->visible();
}

bool AdsProvider::TakeBackKey() {
    if (!card_) return false;
    if (card_->closable()) closeRequested_ = true;
    // The key is consumed even when the card cannot close yet, so nothing behind the card reacts
    // to it.
    return true;
}

void AdsProvider::Queue(Unit unit, std::string state, AppChange app, std::string link) {
    reports_.push_back({unit, std::move(state), app, std::move(link)});
}

void AdsProvider::EndOfFrame() {
    // Unscaled time, because Deliver sets the time scale to 0 while a card is up and scaled time
    // would freeze its countdown.
    const float seconds = Time::unscaledDeltaTime();
    TickFetches(seconds);
    TickCard(seconds);
    TickBanner(seconds);
    Deliver();
}

void AdsProvider::Deliver() {
    // Listeners may ask for more; what they cause is told at the end of the next frame.
    std::deque<Report> now;
    now.swap(reports_);
    for (const Report& r : now) {
        // Resuming comes before the listener and pausing after it, so the listener runs with the
        // application active in both cases. The time scale is saved at the pause, which picks up a
        // change the listener has just made.
        if (r.app == AppChange::Resume) {
            Time::SetTimeScale(savedTimeScale_);
            engine_.SendApplicationPause(false);
        }
        if (r.state == CLICK && openLink && !r.link.empty()) openLink(r.link);
        if (const Listener& listener = units_[Index(r.unit)].listener)
            listener(r.state, COUNT_NAMES[Index(r.unit)]);
        if (r.app == AppChange::Pause) {
            savedTimeScale_ = Time::timeScale();
            Time::SetTimeScale(0);
            engine_.SendApplicationPause(true);
        }
    }
}

bool AdsProvider::DrawFill() {
    if (settings.failure == AdsProviderSettings::Failure::NothingAvailable) return false;
    // A rate of 1 or more uses no random number; below that, each attempt advances the shared
    // generator.
    if (settings.fillRate >= 1) return true;
    return std::uniform_real_distribution<float>(0, 1)(random_) < settings.fillRate;
}

void AdsProvider::TickFetches(float seconds) {
    for (size_t i = 0; i < units_.size(); ++i) {
        UnitState& u = units_[i];
        if (u.fill != Fill::Fetching) continue;
        u.fetchLeft -= seconds;
        if (u.fetchLeft > 0) continue;
        const bool filled = DrawFill();
        u.fill = filled ? Fill::Ready : Fill::Empty;
        Queue(static_cast<Unit>(i), filled ? AVAILABLE : FETCH_FAILED);
    }
}

void AdsProvider::TickCard(float seconds) {
    if (!card_) return;
    if (cardFresh_)
        cardFresh_ = false;
    else
        card_->Advance(seconds);
    // Checked before a requested close, so when both fall in one frame the card ends as failed.
    if (failIn_ >= 0) {
        failIn_ -= seconds;
        if (failIn_ < 0) {
            CloseCard(true);
            return;
        }
    }
    if (closeRequested_) CloseCard(false);
}

void AdsProvider::CloseCard(bool failed) {
    // Unit and watched state are read before the card is destroyed, as the reports below depend on
    // them.
    const Unit unit = cardUnit_;
    const bool watched = card_->watched();
    const bool clicked = actionRequested_ && !failed;
    card_.reset();
    closeRequested_ = false;
    actionRequested_ = false;
    failIn_ = -1;
    // Just one report on each path carries Resume, matching the single Pause from Show. A rewarded
    // card tapped before its countdown ends queues "audio_finisehd" (resuming), "click",
    // "incentivized_result_incomplete", "hide"; a tapped interstitial queues "click", then "hide"
    // (resuming).
    if (unit != Unit::Interstitial) Queue(unit, AUDIO_FINISHED, AppChange::Resume);
    if (clicked) Queue(unit, CLICK, AppChange::None, cardLink_);
    if (failed) {
        if (unit == Unit::Interstitial)
            Queue(unit, FAILED, AppChange::Resume);
        else
            Queue(unit, FAILED);
    } else {
        if (unit == Unit::Incentivized)
            Queue(unit, watched ? INCENTIVIZED_COMPLETE : INCENTIVIZED_INCOMPLETE);
        if (unit == Unit::Interstitial)
            Queue(unit, HIDE, AppChange::Resume);
        else
            Queue(unit, HIDE);
    }
    // Comes after the unit was emptied by Show, or Fetch would ignore it. TickFetches has already
    // run this frame, so the delay starts counting in the next one.
    if (settings.refetchAfterShow) Fetch(unit);
}

void AdsProvider::TickBanner(float seconds) {
    if (!started_ || (!bannerFetching_ && !banner_)) return;
    if (bannerActionRequested_) {
        // Acted on: it has said what it had to; the next advert takes its place at once.
        bannerActionRequested_ = false;
        bannerTimer_ = 0;
        if (openLink && !bannerLink_.empty()) openLink(bannerLink_);
    }
    bannerTimer_ -= seconds;
    if (bannerTimer_ > 0) return;
    bannerTimer_ = BANNER_REFRESH_SECONDS;
    // Only the first banner advert can go unfilled. bannerFetching_ stays set then, which keeps
    // this method running until the retry.
    if (!banner_ && !DrawFill()) return;  // tried again at the next refresh
    bannerFetching_ = false;
    if (!banner_)
        banner_ = std::make_unique<HouseAdBanner>(engine_.persistentScene(),
                                                  [this] { bannerActionRequested_ = true; });
    // Taken before NextAd increments the counter: with rotation_ at 7 the banner keeps slot 7 and
    // the next advert gets 8.
    bannerSlot_ = rotation_;
    const HouseAd ad = NextAd();
    bannerLink_ = ad.link;
    banner_->Show(ad);
    // The banner may have been hidden while its fetch was still running.
    banner_->SetVisible(bannerWanted_);
    ++impressions_[BANNER_INDEX];
    SaveState();
    UpdateInset();
}

void AdsProvider::UpdateInset() {
    // Has to follow each change in the banner's visibility, or the reserved strip no longer
    // matches what is on screen.
    Screen::SetBottomInset(bannerVisible() ? HouseAdBanner::HEIGHT : 0);
}

HouseAd AdsProvider::NextAd() {
    return AdAt(rotation_++);
}

HouseAd AdsProvider::AdAt(int slot) const {
    std::vector<HouseAd> ads = houseAds ? houseAds() : std::vector<HouseAd>{};
    if (ads.empty()) return {"Thanks for playing", "", "", "OK", ""};
    // The slot grows without regard to the list and is reduced here, so the list may change length
    // between calls: slot 7 of 3 adverts is index 1.
    return ads[static_cast<size_t>(slot) % ads.size()];
}

void AdsProvider::RefreshHouseAds() {
    if (!banner_) return;
    // Reads the same slot again, without advancing the rotation or counting an impression.
    const HouseAd ad = AdAt(bannerSlot_);
    bannerLink_ = ad.link;
    banner_->Show(ad);
}

void AdsProvider::LoadState() {
    std::vector<uint8_t> bytes;
    if (Files::Read(DataFolder::FilePath(STATE_FILE_NAME), bytes, MAX_STATE_BYTES) != Files::ReadStatus::Ok)
        return;
    // A damaged file only costs the counts: they start again.
    const nlohmann::json state = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    // With exceptions turned off, a failed parse gives a discarded value, which is not an object
    // and ends here.
    if (!state.is_object()) return;
    const auto counts = state.find("impressions");
    for (size_t i = 0; counts != state.end() && counts->is_object() && i < impressions_.size(); ++i) {
        const auto n = counts->find(COUNT_NAMES[i]);
        // Negative, non-integer or huge values leave the count at its current value. The bound of
        // 2^30 leaves an int ample room to keep counting.
        if (n != counts->end() && n->is_number_integer() && n->get<int64_t>() >= 0 &&
            n->get<int64_t>() < (1 << 30))
            impressions_[i] = static_cast<int>(n->get<int64_t>());
    }
    const auto rotation = state.find("rotation");
    if (rotation != state.end() && rotation->is_number_integer() && rotation->get<int64_t>() >= 0 &&
        rotation->get<int64_t>() < (1 << 30))
        rotation_ = static_cast<int>(rotation->get<int64_t>());
}

void AdsProvider::SaveState() const {
    // The ordered type writes keys in insertion order, so the file keeps a steady layout.
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
    for (size_t i = 0; i < impressions_.size(); ++i) counts[COUNT_NAMES[i]] = impressions_[i];
    const nlohmann::ordered_json state = {{"impressions", counts}, {"rotation", rotation_}};
    Files::ReplaceAtomically(DataFolder::FilePath(STATE_FILE_NAME), state.dump() + "\n");
}

}  // namespace engine
