#pragma once
// What is read once from a content folder and never changed afterwards (the settings, the level
// list, animator controllers) is kept for the process's life, one value per file: engines reading
// the same folder share it, and one pointed at another folder gets its own. The key is the full
// path (the content folder included), so the folder needs no separate bookkeeping.
//
// Main thread only: the cache takes no lock, and every use checks the thread it runs on and
// aborts elsewhere. Work on other threads reads its files itself.
#include <map>
#include <string>
#include <utility>

#include "engine/core/content_path.hpp"

namespace engine {

// True on the thread that started the program (the one that runs the frames).
bool OnMainThread();
// Aborts, naming `what`, unless called on the main thread.
void ExpectMainThread(const char* what);

template <class T>
class ContentCache {
public:
    explicit ContentCache(const char* what) : what_(what) {}

    // The value for the content file or folder at `relative`, made by `load(full path)` the first
    // time; a load that throws leaves nothing behind and is tried again on the next call.
    template <class Load>
    const T& Get(const std::string& relative, Load&& load) {
        ExpectMainThread(what_);
        std::string path = ContentPath(relative);
        auto it = values_.find(path);
        if (it == values_.end()) {
            T value = std::forward<Load>(load)(path);
            it = values_.emplace(std::move(path), std::move(value)).first;
        }
        return it->second;
    }

private:
    const char* what_;
    std::map<std::string, const T> values_;
};

}  // namespace engine
