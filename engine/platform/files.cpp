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

// write may accept fewer bytes than asked: if the first call takes 4 of 10, the next starts at
// byte 4 with 6 left. EINTR means nothing was written yet, so the same range is tried again.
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

// A rename changes the folder's entries, so flushing the file alone would not make it survive a
// power loss. A bare file name has an empty parent path, hence ".".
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
        // ENOTDIR: a file stands where a folder of the path should be, so this file is not there.
        return why == ENOENT || why == ENOTDIR ? ReadStatus::NotFound : ReadStatus::Failed;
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

namespace {

bool Fail(Files::WriteFailure* failure, const std::string& path, int error) {
    if (failure) *failure = {path, error};
    return false;
}

// Writes and flushes "<path>.tmp"; on failure removes it and says why.
bool WriteTemporary(const std::string& path, const void* data, size_t size, Files::WriteFailure* failure) {
    if (path.empty()) return Fail(failure, path, ENOENT);  // no data folder: never a stray ".tmp" here
    const std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(failure, temp, errno);
    bool ok = WriteAll(fd, static_cast<const uint8_t*>(data), size) && ::fsync(fd) == 0;
    const int error = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        const int why = error ? error : errno;
        ::unlink(temp.c_str());
        return Fail(failure, temp, why);
    }
    return true;
}

}  // namespace

bool Files::ReplaceAtomically(const std::string& path, const void* data, size_t size, WriteFailure* failure) {
    if (!WriteTemporary(path, data, size, failure)) return false;
    const std::string temp = path + ".tmp";
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return Fail(failure, path, error);
    }
    SyncFolderOf(path);
    StorageSync::Written(path);
    return true;
}

bool Files::ProbeReplace(const std::string& path, const void* data, size_t size, WriteFailure* failure) {
    if (!WriteTemporary(path, data, size, failure)) return false;
    ::unlink((path + ".tmp").c_str());
    return true;
}

bool Files::Append(const std::string& path, const std::string& text, WriteFailure* failure) {
    if (path.empty()) return Fail(failure, path, ENOENT);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(failure, path, errno);
    struct stat st {};
    const off_t before = ::fstat(fd, &st) == 0 ? st.st_size : -1;
    const bool written = WriteAll(fd, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    const int error = errno;
    // A write cut short (a full disk) is taken back, so the file stays whole lines.
    if (!written && before >= 0) (void)::ftruncate(fd, before);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) return Fail(failure, path, written ? errno : error);
    StorageSync::Written(path);
    return true;
}

std::string Files::SetAsidePath(const std::string& path, int number) {
    return path + ".unreadable." + std::to_string(number);
}

bool Files::SetAside(const std::string& path, int keep, int* error) {
    // Oldest last; the rename onto the last number drops the copy that was there.
    for (int n = keep - 1; n >= 1; --n)
        if (Exists(SetAsidePath(path, n))) Rename(SetAsidePath(path, n), SetAsidePath(path, n + 1));
    if (Rename(path, SetAsidePath(path, 1))) return true;
    if (error) *error = errno;
    return false;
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
