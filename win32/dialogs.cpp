// The message box by its kind, and the folder chooser through the shell's file dialog.
#include "win32/dialogs.h"

#include "app/wide_text.h"
#include "window/texts.h"

#include <shobjidl.h>

#include <memory>

namespace quill::win32 {

namespace {

// Plain adds no icon bit, so its box shows no icon.
UINT icon_of(window::MessageKind kind) {
    switch (kind) {
    case window::MessageKind::Plain: return 0;
    case window::MessageKind::Information: return MB_ICONINFORMATION;
    case window::MessageKind::Warning: return MB_ICONWARNING;
    case window::MessageKind::Error: return MB_ICONERROR;
    }
    return 0;
}

// Used as a unique_ptr deleter, so each COM object is released exactly once, even on every early
// return below.
struct Release {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <typename Interface>
using ComPointer = std::unique_ptr<Interface, Release>;

// Frees the strings the shell allocates with the COM task allocator, such as GetDisplayName's
// path.
struct FreeText {
    void operator()(wchar_t* text) const { ::CoTaskMemFree(text); }
};

// Opens the dialog at the folder; a folder the shell cannot name leaves the dialog's own choice.
void open_at(IFileOpenDialog& dialog, const std::string& folder) {
    IShellItem* made = nullptr;
    if (FAILED(
            ::SHCreateItemFromParsingName(to_wide(folder).c_str(), nullptr, IID_PPV_ARGS(&made))))
        return;
    // The item is wrapped only after creation succeeded; on failure there is nothing to release.
    const ComPointer<IShellItem> item(made);
    dialog.SetFolder(item.get());
}

} // namespace

void show_message_box(HWND owner, window::MessageKind kind, const std::string& text) {
    ::MessageBoxW(owner, to_wide(text).c_str(), to_wide(window::kApplicationName).c_str(),
                  MB_OK | icon_of(kind));
}

bool ask_box(HWND owner, const std::string& question) {
    return ::MessageBoxW(owner, to_wide(question).c_str(),
                         to_wide(window::kApplicationName).c_str(),
                         MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING) == IDYES;
}

std::optional<std::string> choose_folder(HWND owner, const std::string& title,
                                         const std::optional<std::string>& start) {
    IFileOpenDialog* made = nullptr;
    // Failing to create the dialog gives nothing, the same answer as a cancel.
    if (FAILED(::CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_PPV_ARGS(&made))))
        return std::nullopt;
    const ComPointer<IFileOpenDialog> dialog(made);
    FILEOPENDIALOGOPTIONS options = 0;
    // The dialog's existing options are read first and then extended, so its defaults are kept.
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    dialog->SetTitle(to_wide(title).c_str());
    if (start) open_at(*dialog, *start);
    // Any result but S_OK, a cancel included, gives nothing.
    if (dialog->Show(owner) != S_OK) return std::nullopt;
    IShellItem* chosen = nullptr;
    if (FAILED(dialog->GetResult(&chosen))) return std::nullopt;
    const ComPointer<IShellItem> item(chosen);
    wchar_t* path = nullptr;
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) return std::nullopt;
    const std::unique_ptr<wchar_t, FreeText> owned(path);
    // The UTF-8 copy is made before `owned` frees the shell's string on return.
    return to_utf8(path);
}

} // namespace quill::win32
