#pragma once
// Tells the platform that a file of the data folder was written. On the desktop the file system
// keeps it (the write is already flushed); on the web the folder lives in memory over IndexedDB,
// and each write is copied there in the background (the page's `stored()` waits for it).
#include <string>

namespace engine {

class StorageSync {
public:
    static void Written(const std::string& path);
};

}  // namespace engine
