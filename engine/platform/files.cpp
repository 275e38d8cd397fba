#include "engine/platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "engine/platform/storage_sync.hpp"

namespace engine {

namespace {

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems refuse fsync on folders; the rename itself has already happened.
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

Files::ReadStatus Files::Read(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes,
                              int* error) {
    out.clear();
    int unused = 0;
    int& why = error ? *error : unused;
    why = 0;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = errno;
        return why == ENOENT ? ReadStatus::NotFound : ReadStatus::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        why = S_ISDIR(st.st_mode) ? EISDIR : (errno ? errno : EINVAL);
        ::close(fd);
        return ReadStatus::Failed;
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return ReadStatus::TooLarge;
    }
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < out.size()) {
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = errno;
        if (n <= 0) break;  // shrank while reading, or an I/O error
        got += static_cast<size_t>(n);
    }
    // A file that grew while reading is not taken as whole either.
    uint8_t extra = 0;
    bool grew = got == out.size() && ::read(fd, &extra, 1) > 0;
    ::close(fd);
    if (got != out.size() || grew) {
        out.clear();
        if (why == 0) why = EAGAIN;  // changed while read
        return ReadStatus::Failed;
    }
    return ReadStatus::Ok;
}

bool Files::ReplaceAtomically(const std::string& path, const void* data, size_t size) {
    if (path.empty()) return false;  // no data folder: never a stray ".tmp" in the working directory
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, static_cast<const uint8_t*>(data), size) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolderOf(path);
    StorageSync::Written(path);
    return true;
}

bool Files::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool Files::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    StorageSync::Written(to);
    return true;
}

}  // namespace engine
