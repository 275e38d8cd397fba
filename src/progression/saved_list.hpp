#pragma once
// An ordered list that remembers the length of its storage the way the save file's list type
// grows it: 0 until the first element, then 4, doubling whenever an element is added to a full
// store. Clearing keeps the length. The save file records this length (its array of slots), so
// the list carries it as a number and never allocates it.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace game {

template <class T>
class SavedList {
public:
    static constexpr int32_t DEFAULT_CAPACITY = 4;
    static constexpr int32_t MAX_CAPACITY = 0x7FFFFFC7;  // largest array the file's runtime allows

    // A list as read back from a file: `items` in a store of `capacity` slots (at least items).
    static SavedList FromStored(std::vector<T> items, int32_t capacity, int32_t version) {
        SavedList list;
        list.capacity_ = std::max(capacity, static_cast<int32_t>(items.size()));
        list.items_ = std::move(items);
        list.version_ = version;
        return list;
    }

    void Add(T item) {
        if (size() == capacity_) Grow();
        items_.push_back(std::move(item));
        ++version_;
    }
    void Clear() {
        items_.clear();
        ++version_;
    }

    int32_t size() const { return static_cast<int32_t>(items_.size()); }
    bool empty() const { return items_.empty(); }
    int32_t capacity() const { return capacity_; }
    // Modification counter written beside the elements; readers ignore it.
    int32_t version() const { return version_; }

    const T& operator[](int32_t i) const { return items_[static_cast<size_t>(i)]; }
    T& operator[](int32_t i) { return items_[static_cast<size_t>(i)]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    const std::vector<T>& items() const { return items_; }

    bool operator==(const SavedList&) const = default;

private:
    void Grow() {
        int64_t next = capacity_ == 0 ? DEFAULT_CAPACITY : int64_t{capacity_} * 2;
        next = std::min<int64_t>(next, MAX_CAPACITY);
        capacity_ = static_cast<int32_t>(std::max<int64_t>(next, int64_t{size()} + 1));
    }

    std::vector<T> items_;
    int32_t capacity_ = 0;
    int32_t version_ = 0;
};

}  // namespace game
