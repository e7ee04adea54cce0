// On POSIX systems the hook stands in for write(2) in the test program, and passes every write
// but those that fill the one file on to the system.
#include "support/system_full_disk.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <sys/syscall.h>
#include <unistd.h>

namespace quill::test {

namespace {

std::atomic<bool> hooking{false};
std::string hooked_path;
std::int64_t hooked_room = 0;

bool names_hooked_file(int fd) {
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path);
    return length > 0 && std::string_view(path, static_cast<std::size_t>(length)) == hooked_path;
}

} // namespace

SystemFullDisk::SystemFullDisk(const std::string& path, std::int64_t room) {
    if (hooking) throw std::logic_error("one full disk at a time");
    hooked_path = std::filesystem::weakly_canonical(path).string();
    hooked_room = room;
    hooking = true;
}

SystemFullDisk::~SystemFullDisk() { hooking = false; }

} // namespace quill::test

// Every write of the test program comes here, the program's own included.
extern "C" ssize_t write(int fd, const void* data, size_t size) {
    using namespace quill::test;
    if (hooking.load() && names_hooked_file(fd)) {
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        if (at >= 0 && at + static_cast<off_t>(size) > hooked_room) {
            errno = ENOSPC;
            return -1;
        }
    }
    return ::syscall(SYS_write, fd, data, size);
}
