// Folders and zip files dropped from Explorer onto the Win32 window: taken as if typed.
#include "app/wide_text.h"
#include "support/cycle_folder.h"
#include "support/zip_bytes.h"
#include "window_driver.h"

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h> // DROPFILES

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quill::test {
namespace {

using window::Control;

// What Explorer hands a window that takes dropped files: the paths, wide, one after another,
// ended by an empty one. The receiver frees it.
HDROP dropped_files(const std::vector<std::string>& paths) {
    std::wstring names;
    for (const std::string& path : paths) names += to_wide(path) + L'\0';
    names += L'\0';
    const std::size_t bytes = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
    const HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    auto* header = static_cast<DROPFILES*>(::GlobalLock(memory));
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    std::memcpy(header + 1, names.data(), names.size() * sizeof(wchar_t));
    ::GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

class Win32Drop : public WindowDriver {
protected:
    TempDir cycle_;
};

TEST_F(Win32Drop, AZipOrFolderDroppedOnTheWindowIsTakenAsIfTyped) {
    install(ProductIndex{1});
    write_one_record_source(cycle_.path(), "apt.dat");
    const std::string zip = cycle_ / "navdata.zip";
    write_file(zip,
               zip_bytes({{"Cycle/earth_fix.dat", "I\n1101 Version\n47.5 -122.25 ABCDE\n99\n"}}));
    open();
    const HWND window = window_->handle();
    EXPECT_TRUE(::GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);

    ::SendMessageW(window, WM_DROPFILES,
                   reinterpret_cast<WPARAM>(dropped_files({zip, cycle_.path()})), 0);
    pump();
    EXPECT_TRUE(checked(Control::Waypoints)) << "the first path dropped: " << status_text();
    EXPECT_FALSE(visible(Control::Airports));
    EXPECT_TRUE(enabled(Control::Run));

    ::SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(dropped_files({cycle_.path()})),
                   0);
    pump();
    EXPECT_TRUE(checked(Control::Airports));
    EXPECT_FALSE(enabled(Control::Waypoints));
}

} // namespace
} // namespace quill::test
