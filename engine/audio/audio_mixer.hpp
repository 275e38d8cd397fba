#pragma once
// Mixer groups and snapshots. A source routed to a group is heard at its own volume times the
// volumes of the group and of every group above it. A snapshot is a set of group volumes; moving
// to it interpolates every group it names from its present volume over the transition time, in
// real (unscaled) seconds, advanced by the audio system once per frame.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, AudioMixerGroup* parent) : name_(std::move(name)), parent_(parent) {}

    const std::string& name() const { return name_; }
    AudioMixerGroup* parent() const { return parent_; }
    float volume = 1;   // linear gain, 0 = silent
    bool mute = false;  // silences the group and everything under it; snapshots never change it
    // This group's volume times its parents' (0 when it or a parent is muted).
    float EffectiveVolume() const;

private:
    std::string name_;
    AudioMixerGroup* parent_;
};

class AudioMixerSnapshot {
public:
    AudioMixerSnapshot(std::string name, AudioMixer& mixer) : name_(std::move(name)), mixer_(&mixer) {}

    const std::string& name() const { return name_; }
    // The volume this snapshot gives a group; groups it does not name keep theirs.
    void SetVolume(AudioMixerGroup& group, float volume);
    const std::vector<std::pair<AudioMixerGroup*, float>>& volumes() const { return volumes_; }
    // Moves the mixer to this snapshot over `timeToReach` real seconds (0: at once).
    void TransitionTo(float timeToReach);

private:
    std::string name_;
    AudioMixer* mixer_;
    std::vector<std::pair<AudioMixerGroup*, float>> volumes_;
};

class AudioMixer {
public:
    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioMixerGroup& master() { return *groups_.front(); }
    // A new group under `parent` (master when null). Names are unique: an existing one is returned.
    AudioMixerGroup& AddGroup(const std::string& name, AudioMixerGroup* parent = nullptr);
    AudioMixerGroup* FindGroup(const std::string& name) const;
    AudioMixerSnapshot& AddSnapshot(const std::string& name);
    AudioMixerSnapshot* FindSnapshot(const std::string& name) const;

    void TransitionTo(const AudioMixerSnapshot& snapshot, float timeToReach);
    bool transitioning() const { return transitioning_; }
    // Advances a running transition; called once per frame with real seconds.
    void Advance(float unscaledDt);

private:
    struct Lane {
        AudioMixerGroup* group;
        float from, to;
    };
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots_;
    std::vector<Lane> lanes_;
    float elapsed_ = 0, duration_ = 0;
    bool transitioning_ = false;
};

}  // namespace engine
