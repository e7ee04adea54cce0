// On Windows the hook takes the place of WriteFile in the test program's import table, and passes
// every write but those that fill the one file on to the system.
#include "support/system_full_disk.h"

#include "app/wide_text.h"

#include <windows.h>

#include <cstring>
#include <stdexcept>

namespace quill::test {

namespace {

using WriteFileFunction = BOOL(WINAPI*)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);

WriteFileFunction real_write_file = nullptr;
std::wstring hooked_path;
std::int64_t hooked_room = 0;

bool names_hooked_file(HANDLE file) {
    wchar_t path[MAX_PATH * 4];
    const DWORD length =
        ::GetFinalPathNameByHandleW(file, path, MAX_PATH * 4, FILE_NAME_NORMALIZED);
    return length > 0 && length < MAX_PATH * 4 && ::_wcsicmp(path, hooked_path.c_str()) == 0;
}

BOOL WINAPI write_file(HANDLE file, LPCVOID data, DWORD size, LPDWORD written,
                       LPOVERLAPPED overlapped) {
    LARGE_INTEGER at{};
    if (names_hooked_file(file) && ::SetFilePointerEx(file, LARGE_INTEGER{}, &at, FILE_CURRENT) &&
        at.QuadPart + size > hooked_room) {
        ::SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
    return real_write_file(file, data, size, written, overlapped);
}

// The entry of the test program's import table through which its code calls
// the function of the system library.
FARPROC* import_entry(const char* library, const char* function) {
    auto* base = reinterpret_cast<BYTE*>(::GetModuleHandleW(nullptr));
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* from = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         from->Name != 0; ++from) {
        if (::_stricmp(reinterpret_cast<const char*>(base + from->Name), library) != 0) continue;
        auto* name = reinterpret_cast<IMAGE_THUNK_DATA*>(base + from->OriginalFirstThunk);
        auto* entry = reinterpret_cast<IMAGE_THUNK_DATA*>(base + from->FirstThunk);
        for (; name->u1.AddressOfData != 0; ++name, ++entry) {
            if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal)) continue;
            const auto* by_name =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(by_name->Name), function) == 0)
                return reinterpret_cast<FARPROC*>(&entry->u1.Function);
        }
    }
    throw std::logic_error(std::string("the test program does not import ") + function);
}

// Between the import table's type and the function's own; through the plain
// function type, which the compiler takes as a deliberate cast.
template <typename To, typename From>
To function_cast(From function) {
    return reinterpret_cast<To>(reinterpret_cast<void (*)()>(function));
}

void set_entry(FARPROC* entry, FARPROC function) {
    DWORD protection = 0;
    ::VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection);
    *entry = function;
    ::VirtualProtect(entry, sizeof *entry, protection, &protection);
}

} // namespace

SystemFullDisk::SystemFullDisk(const std::string& path, std::int64_t room) {
    if (real_write_file) throw std::logic_error("one full disk at a time");
    hooked_path = to_wide_path(path);
    hooked_room = room;
    FARPROC* entry = import_entry("kernel32.dll", "WriteFile");
    real_write_file = function_cast<WriteFileFunction>(*entry);
    set_entry(entry, function_cast<FARPROC>(&write_file));
}

SystemFullDisk::~SystemFullDisk() {
    set_entry(import_entry("kernel32.dll", "WriteFile"), function_cast<FARPROC>(real_write_file));
    real_write_file = nullptr;
}

} // namespace quill::test
