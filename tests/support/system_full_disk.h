// Lets a test fill the disk under one file that the program writes with the system's own file
// calls, not through SQLite (file_layer_hook.h is for those): the staged copy of a product
// database.
#pragma once

#include <cstdint>
#include <string>

namespace quill::test {

// While the object lives, every write that would take the file at `path`
// past `room` bytes fails as on a full disk (ENOSPC on POSIX systems,
// ERROR_DISK_FULL on Windows), on whichever thread writes it; other files are
// written as ever. One at a time. The file need not exist yet.
class SystemFullDisk {
public:
    SystemFullDisk(const std::string& path, std::int64_t room);
    ~SystemFullDisk();
    SystemFullDisk(const SystemFullDisk&) = delete;
    SystemFullDisk& operator=(const SystemFullDisk&) = delete;
};

} // namespace quill::test
