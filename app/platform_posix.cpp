// The platform layer on POSIX systems: errno texts, flock lock files, descriptors, rename and the
// XDG data home.
#include "app/platform.h"

#include "app/error.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quill {

// rename swaps the directory entry, and holders of the old file keep reading it.
const bool kRenameReplacesOpenFiles = true;

namespace {

// Reads errno at once, so it must directly follow the failing call before anything can change
// errno.
[[noreturn]] void fail() { throw system_error(errno); }

int descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

std::intptr_t open_or_fail(const std::string& path, int flags, mode_t mode = 0) {
    // O_CLOEXEC keeps the descriptor from passing to programs this process starts; the mode counts
    // only with O_CREAT.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    if (fd < 0) fail();
    return fd;
}

// The permission bits of the file, or the usual ones when there is none.
mode_t mode_of(const std::string& path) {
    struct stat info {};
    // 07777 keeps the permission, setuid, setgid and sticky bits without the file type; 0644 when
    // stat fails. The process umask still applies at open.
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0644;
}

// Makes a rename in the folder durable; a folder that cannot be synced changes nothing.
void sync_folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "/data/x.db" gives "/data/", "x.db" gives ".", "/x" gives "/"; fsync's result is ignored.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The user's home folder: HOME, or else the account's folder.
std::string home_folder() {
    // HOME first, then the password entry; empty when neither is there, which makes the data home
    // "/.local/share".
    std::string home = environment_variable("HOME");
    if (!home.empty()) return home;
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

} // namespace

// EISDIR maps to access denied, which open_to_read uses for anything not a regular file; other
// codes become strerror's text with the code, as "Input/output error (5)".
Error system_error(long code) {
    switch (code) {
    case ENOENT: return io_error(IoFailure::NotFound);
    case ENAMETOOLONG:
    case ENOTDIR:
    case EINVAL: return io_error(IoFailure::InvalidName);
    case EMFILE:
    case ENFILE: return io_error(IoFailure::TooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return io_error(IoFailure::AccessDenied);
    case ENOSPC:
    case EDQUOT: return io_error(IoFailure::DiskFull);
    case ETXTBSY: return io_error(IoFailure::InUse);
    default: return unmapped_error(std::strerror(static_cast<int>(code)), code);
    }
}

bool held_without_sharing(const std::string&) { return false; }

DatabaseFile database_file(const std::string& path) { return {path, nullptr}; }

// Created 0644 when missing; LOCK_NB makes a lock held elsewhere give held_ false at once instead
// of waiting.
FileLock::FileLock(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw Error("Cannot open " + path + ": " + system_error(errno).message());
    handle_ = fd;
    held_ = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// The constructor throws without a descriptor, so one is always open here; closing it drops the
// flock lock.
FileLock::~FileLock() { ::close(descriptor(handle_)); }

SystemFile SystemFile::open_to_read(const std::string& path) {
    // Opened without blocking, so that a pipe is refused instead of waiting for a writer.
    SystemFile file(open_or_fail(path, O_RDONLY | O_NONBLOCK));
    const int fd = descriptor(file.handle_);
    struct stat status {};
    if (::fstat(fd, &status) != 0) fail();
    // fstat checks the object actually opened; a pipe, device or folder is refused as access
    // denied, and the descriptor closes as the file goes.
    if (!S_ISREG(status.st_mode)) throw system_error(EISDIR);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return file;
}

SystemFile SystemFile::create(const std::string& path) {
    return SystemFile(open_or_fail(path, O_WRONLY | O_CREAT | O_TRUNC, 0644));
}

SystemFile SystemFile::create_replacement(const std::string& path, const std::string& replaced) {
    return SystemFile(
        open_or_fail(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, mode_of(replaced)));
}

// The moved-from file gets -1, so its destructor and close do nothing.
SystemFile::SystemFile(SystemFile&& other) noexcept : handle_(other.handle_) { other.handle_ = -1; }

SystemFile& SystemFile::operator=(SystemFile&& other) noexcept {
    if (this != &other) {
        // The descriptor held before is closed first, its result ignored.
        if (handle_ >= 0) ::close(descriptor(handle_));
        handle_ = other.handle_;
        other.handle_ = -1;
    }
    return *this;
}

SystemFile::~SystemFile() {
    if (handle_ >= 0) ::close(descriptor(handle_));
}

std::size_t SystemFile::read(char* buffer, std::size_t size) {
    // An interrupted read is retried; any other failure throws.
    for (;;) {
        const ssize_t got = ::read(descriptor(handle_), buffer, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) fail();
    }
}

void SystemFile::skip_to_last(std::size_t bytes) {
    struct stat status {};
    if (::fstat(descriptor(handle_), &status) != 0) fail();
    const off_t size = status.st_size;
    // A 100-byte file with bytes 22 starts at 78; with bytes 200 it starts at 0.
    const off_t from = size > static_cast<off_t>(bytes) ? size - static_cast<off_t>(bytes) : 0;
    if (::lseek(descriptor(handle_), from, SEEK_SET) < 0) fail();
}

std::uint64_t SystemFile::size() {
    struct stat status {};
    if (::fstat(descriptor(handle_), &status) != 0) fail();
    return static_cast<std::uint64_t>(status.st_size);
}

void SystemFile::seek(std::uint64_t offset) {
    if (::lseek(descriptor(handle_), static_cast<off_t>(offset), SEEK_SET) < 0) fail();
}

void SystemFile::write(const char* data, std::size_t size) {
    // write may take only part of the data, so the rest is written in turn; a write of zero bytes
    // throws EIO instead of looping for ever.
    while (size > 0) {
        const ssize_t written = ::write(descriptor(handle_), data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) fail();
        if (written == 0) throw system_error(EIO);
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void SystemFile::flush_to_disk() {
    if (::fsync(descriptor(handle_)) != 0) fail();
}

void SystemFile::close() {
    if (handle_ < 0) return;
    const int fd = descriptor(handle_);
    // Cleared before close, so a failing close still leaves the file closed and the destructor
    // closes nothing twice.
    handle_ = -1;
    if (::close(fd) != 0) fail();
}

void move_replacing(const std::string& from, const std::string& to) {
    // rename fails with EXDEV across file systems; after it the folder is synced so the new entry
    // survives a crash.
    if (::rename(from.c_str(), to.c_str()) != 0) fail();
    sync_folder_of(to);
}

bool move_replacing_unless_held(const std::string& from, const std::string& to) {
    move_replacing(from, to);
    return true;
}

FileStamp file_stamp(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    constexpr std::int64_t kUnitsPerSecond = 10'000'000;
    constexpr std::int64_t kNanosecondsPerUnit = 100;
    // tv_sec 1 with tv_nsec 500 gives 10,000,000 + 5 = 10,000,005; less than 100 ns is dropped.
    return {static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * kUnitsPerSecond +
                info.st_mtim.tv_nsec / kNanosecondsPerUnit};
}

std::string environment_variable(const std::string& name) {
    // An unset variable and an empty one read alike.
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

void set_environment_variable(const std::string& name, const std::optional<std::string>& value) {
    // The 1 lets setenv overwrite a value already set.
    if (value) ::setenv(name.c_str(), value->c_str(), 1);
    else ::unsetenv(name.c_str());
}

NamedFolder default_data_folder() {
    // An empty XDG_DATA_HOME counts as unset.
    std::string folder = environment_variable("XDG_DATA_HOME");
    if (folder.empty()) folder = home_folder() + "/.local/share";
    return {folder, "the XDG data home"};
}

std::vector<std::string> program_arguments(int argc, char** argv) {
    // argv[0], the program's own path, is left out.
    return std::vector<std::string>(argv + 1, argv + argc);
}

long write_standard(StandardStream stream, std::string_view utf8) {
    const int fd = stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO;
    // Partial writes go on from where they stopped; the first failure's errno, EPIPE when the
    // reader has gone, is returned and ends the writing.
    while (!utf8.empty()) {
        const ssize_t written = ::write(fd, utf8.data(), utf8.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        utf8.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace quill
