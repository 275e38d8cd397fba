#pragma once
// Multicast callbacks. Add returns a Connection; a component keeps its connections and drops them
// when it becomes inactive. Raising allocates nothing; a subscriber removed during a raise is not called,
// and one added during a raise waits for the next. Each slot lives in its own allocation, so a callback
// that subscribes (growing the list) or unsubscribes while it runs never moves or frees itself.
// Slots of dropped subscribers are kept and handed to later ones (appended, so the calling order
// stays the order of subscription): subscribing again and again, as a body does each time it
// lands on a chain, allocates nothing once the event has seen as many subscribers at once.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<bool> live) : live_(std::move(live)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            live_ = std::move(o.live_);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (live_) *live_ = false;
        live_.reset();
    }
    bool connected() const { return live_ && *live_; }

private:
    std::shared_ptr<bool> live_;
};

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    [[nodiscard]] Connection Add(Callback cb) {
        if (raising_ == 0) Compact();  // dropped subscribers leave before the list grows
        std::unique_ptr<Slot> slot;
        if (!spare_.empty()) {
            slot = std::move(spare_.back());
            spare_.pop_back();
            slot->cb = std::move(cb);
        } else {
            slot = std::make_unique<Slot>(Slot{std::move(cb), nullptr});
        }
        // The flag is reused unless a stale Connection still holds it (it must stay false).
        if (slot->live && slot->live.use_count() == 1)
            *slot->live = true;
        else
            slot->live = std::make_shared<bool>(true);
        Connection connection(slot->live);
        slots_.push_back(std::move(slot));
        return connection;
    }

    // Makes `count` slots ready for subscribers to come.
    void Reserve(size_t count) {
        slots_.reserve(slots_.size() + count);
        spare_.reserve(spare_.size() + count);
        while (spare_.size() < count)
            spare_.push_back(std::make_unique<Slot>(Slot{nullptr, std::make_shared<bool>(false)}));
    }

    void Raise(Args... args) {
        const RaiseScope scope(*this);       // a subscriber that throws still ends the raise
        const size_t count = slots_.size();  // subscribers added during the raise wait for the next one
        for (size_t i = 0; i < count; ++i) {
            Slot& slot = *slots_[i];  // stable even if the list grows under the call
            if (*slot.live) slot.cb(args...);
        }
    }
    void operator()(Args... args) { Raise(args...); }

    size_t subscriberCount() const {
        size_t n = 0;
        for (auto& s : slots_) n += *s->live ? 1 : 0;
        return n;
    }
    void Clear() {
        for (auto& s : slots_) *s->live = false;
        if (raising_ == 0) Compact();
    }

private:
    struct Slot {
        Callback cb;
        std::shared_ptr<bool> live;
    };
    class RaiseScope {
    public:
        explicit RaiseScope(Event& event) : event_(event) { ++event_.raising_; }
        ~RaiseScope() {
            if (--event_.raising_ == 0) event_.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        Event& event_;
    };
    void Compact() {
        size_t kept = 0;
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (*slots_[i]->live) {
                if (kept != i) slots_[kept] = std::move(slots_[i]);
                ++kept;
            } else {
                slots_[i]->cb = nullptr;  // what it captured goes now
                spare_.push_back(std::move(slots_[i]));
            }
        }
        slots_.resize(kept);
    }
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<std::unique_ptr<Slot>> spare_;
    int raising_ = 0;
};

}  // namespace engine
