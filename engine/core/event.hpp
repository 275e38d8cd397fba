#pragma once
// Multicast callbacks. Add returns a Connection; a component keeps its connections and drops them
// when it becomes inactive. Raising allocates nothing; a subscriber removed during a raise is not called,
// and one added during a raise waits for the next. Each slot lives in its own allocation, so a callback
// that subscribes (growing the list) or unsubscribes while it runs never moves or frees itself.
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
        auto live = std::make_shared<bool>(true);
        slots_.push_back(std::make_unique<Slot>(Slot{std::move(cb), live}));
        return Connection(live);
    }

    void Raise(Args... args) {
        ++raising_;
        const size_t count = slots_.size();  // subscribers added during the raise wait for the next one
        for (size_t i = 0; i < count; ++i) {
            Slot& slot = *slots_[i];  // stable even if the list grows under the call
            if (*slot.live) slot.cb(args...);
        }
        if (--raising_ == 0) Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    size_t subscriberCount() const {
        size_t n = 0;
        for (auto& s : slots_) n += *s->live ? 1 : 0;
        return n;
    }
    void Clear() {
        for (auto& s : slots_) *s->live = false;
        if (raising_ == 0) slots_.clear();
    }

private:
    struct Slot {
        Callback cb;
        std::shared_ptr<bool> live;
    };
    void Compact() {
        std::erase_if(slots_, [](const std::unique_ptr<Slot>& s) { return !*s->live; });
    }
    std::vector<std::unique_ptr<Slot>> slots_;
    int raising_ = 0;
};

}  // namespace engine
