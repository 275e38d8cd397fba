/*
 * Computes group gains up the parent chain and moves group volumes toward a snapshot. TransitionTo
 * copies the snapshot into lanes, and each Advance writes the interpolated volumes straight into
 * the groups, where EffectiveVolume reads them. Groups and snapshots live behind unique_ptr, so
 * pointers to them stay valid as the vectors grow.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>

namespace engine {

float AudioMixerGroup::EffectiveVolume() const {
    float v = mute ? 0.0f : volume;
    for (const AudioMixerGroup* g = parent_; g; g = g->parent_) v *= g->mute ? 0.0f : g->volume;
    return v;
}

void AudioMixerSnapshot::SetVolume(AudioMixerGroup& group, float volume) {
    for (auto& [g, v] : volumes_)
        if (g == &group) {
            v = volume;
            return;
        }
    volumes_.emplace_back(&group, volume);
}

void AudioMixerSnapshot::TransitionTo(float timeToReach) {
    mixer_->TransitionTo(*this, timeToReach);
}

AudioMixer::AudioMixer() {
    // Must be the first entry: master() returns groups_.front(), and AddGroup uses it as the
    // default parent.
    groups_.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr));
    lanes_.reserve(16);
}

AudioMixerGroup& AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent) {
    if (AudioMixerGroup* existing = FindGroup(name)) return *existing;
    groups_.push_back(std::make_unique<AudioMixerGroup>(name, parent ? parent : &master()));
    return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (auto& g : groups_)
        if (g->name() == name) return g.get();
    return nullptr;
}

AudioMixerSnapshot& AudioMixer::AddSnapshot(const std::string& name) {
    if (AudioMixerSnapshot* existing = FindSnapshot(name)) return *existing;
    snapshots_.push_back(std::make_unique<AudioMixerSnapshot>(name, *this));
    return *snapshots_.back();
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(const std::string& name) const {
    for (auto& s : snapshots_)
        if (s->name() == name) return s.get();
    return nullptr;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float timeToReach) {
    // Replaces a running transition: groups that only the old snapshot named stay at the volume
    // reached so far.
    lanes_.clear();
    for (const auto& [group, volume] : snapshot.volumes()) lanes_.push_back({group, group->volume, volume});
    elapsed_ = 0;
    duration_ = std::max(timeToReach, 0.0f);
    transitioning_ = true;
    if (duration_ == 0) Advance(0);
}

void AudioMixer::Advance(float unscaledDt) {
    if (!transitioning_) return;
    elapsed_ += unscaledDt;
    // From 1 to 0.2 over 2 s, 0.5 s in: r is 0.25 and the volume 0.8. The cap at 1 keeps a long
    // frame from overshooting the target.
    const float r = duration_ > 0 ? std::min(elapsed_ / duration_, 1.0f) : 1.0f;
    for (const Lane& lane : lanes_) lane.group->volume = lane.from + (lane.to - lane.from) * r;
    if (r >= 1) transitioning_ = false;
}

}  // namespace engine
