// The Win32 main window at 144 dpi: its typeface, its captions whole and its pictures at the
// monitor's scale. Wine reads the dpi when a program starts, so the outer test starts this
// test program again with the desktop's dpi set to 144.
#include "app/platform.h"
#include "app/wide_text.h"
#include "support/program_run.h"
#include "support/scoped_variable.h"
#include "win32/dpi_sizes.h"
#include "window_driver.h"

#include <gtest/gtest.h>
#include <string>

namespace quill::test {
namespace {

using window::Control;
using window::ControlKind;

struct Drawn {
    std::wstring face;
    int weight = 0;
    int text_width = 0;
};

Drawn drawn_text(HWND control) {
    const HDC dc = ::GetDC(control);
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    const HGDIOBJ before = ::SelectObject(dc, font);
    Drawn drawn;
    wchar_t face[LF_FACESIZE] = {};
    ::GetTextFaceW(dc, LF_FACESIZE, face);
    drawn.face = face;
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    drawn.weight = metrics.tmWeight;
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    drawn.text_width = size.cx;
    ::SelectObject(dc, before);
    ::ReleaseDC(control, dc);
    return drawn;
}

int icon_width(HICON icon) {
    ICONINFO info{};
    if (!icon || !::GetIconInfo(icon, &info)) return 0;
    BITMAP bitmap{};
    ::GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    if (info.hbmColor) ::DeleteObject(info.hbmColor);
    if (info.hbmMask) ::DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

// Set by the outer test for the test program it starts.
constexpr const char* kStartedAt = "QUILL_TEST_STARTED_AT_DPI";

class At144Dpi : public WindowDriver {
protected:
    void SetUp() override {
        if (environment_variable(kStartedAt).empty()) GTEST_SKIP() << "started by the outer test";
        ASSERT_EQ(::GetDpiForSystem(), 144u) << "the desktop's dpi did not reach the program";
    }
};

// Opened centred, the window widened for a run at 144 dpi would reach past the screen's right
// edge: it moves left as far as it must. A failed run leaves it wide.
TEST_F(At144Dpi, TheWidenedWindowStaysOnTheWorkArea) {
    install(ProductIndex{0}, "DROP INDEX NavWPT_WPTName; ALTER TABLE NavWPT DROP COLUMN WPTName;");
    open({sample_cycle_folder()});
    MessageBoxAnswers boxes;
    click(Control::Run);
    ASSERT_EQ(boxes.texts.size(), 1u);
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const RECT outer = outer_rect();
    EXPECT_EQ(outer.right - outer.left, win32::scaled(window::kWideWidth, 144));
    EXPECT_LE(outer.right, work.right);
    EXPECT_GE(outer.left, work.left);
}

// The desktop's dpi, as the display settings set it, for the programs started while it lives.
class DesktopDpi {
public:
    explicit DesktopDpi(DWORD dpi) {
        DWORD size = sizeof(saved_);
        had_ = ::RegGetValueW(HKEY_CURRENT_USER, kKey, kValue, RRF_RT_REG_DWORD, nullptr, &saved_,
                              &size) == ERROR_SUCCESS;
        set(dpi);
    }
    ~DesktopDpi() {
        if (had_) {
            set(saved_);
        } else {
            ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, kValue);
        }
    }
    DesktopDpi(const DesktopDpi&) = delete;
    DesktopDpi& operator=(const DesktopDpi&) = delete;

private:
    static void set(DWORD dpi) {
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_DWORD, &dpi, sizeof(dpi));
    }
    static constexpr const wchar_t* kKey = L"Control Panel\\Desktop";
    static constexpr const wchar_t* kValue = L"LogPixels";
    DWORD saved_ = 96;
    bool had_ = false;
};

std::string this_program() {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return to_utf8(path);
}

// Only test_win32's own tests open windows, one after another, so no other window sees the
// dpi while it is set.
TEST(Win32Dpi, TheWindowAt144DpiPassesItsChecks) {
    if (!environment_variable(kStartedAt).empty()) GTEST_SKIP() << "this is the started one";
    const ScopedVariable started(kStartedAt, "144");
    const DesktopDpi dpi(144);
    const ProgramRun run = run_program(this_program(), {"--gtest_filter=At144Dpi.*"}, 120000);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.status, 0u) << run.error_output;
}

TEST_F(At144Dpi, KeepsTahomaEveryCaptionWholeAndScaledPictures) {
    for (const ProductIndex product : kProductIndices) install(product);
    win32::MainWindow& window = open({sample_cycle_folder()});
    const UINT dpi = ::GetDpiForWindow(window.handle());
    ASSERT_EQ(dpi, 144u);
    for (const window::ControlEntry& entry : window::kMainControls) {
        if (entry.text.empty() || entry.kind == ControlKind::StatusBar) continue;
        const Drawn drawn = drawn_text(control(entry.id));
        EXPECT_EQ(drawn.face, L"Tahoma") << entry.name;
        EXPECT_EQ(drawn.weight >= FW_BOLD, entry.bold) << entry.name;
        RECT client{};
        ::GetClientRect(control(entry.id), &client);
        // A check box's own box and the gap after it, 17 pixels at 96 dpi.
        const int box = entry.kind == ControlKind::CheckBox ? win32::scaled(17, dpi) : 0;
        EXPECT_LE(drawn.text_width + box, client.right)
            << entry.name << ": " << drawn.text_width << " + " << box << " in " << client.right;
    }
    for (const Control button : {Control::Run, Control::Exit, Control::FolderButton}) {
        const auto icon =
            reinterpret_cast<HICON>(::SendMessageW(control(button), BM_GETIMAGE, IMAGE_ICON, 0));
        EXPECT_EQ(icon_width(icon), win32::scaled(16, dpi)) << window::entry(button).name;
    }
}

} // namespace
} // namespace quill::test
