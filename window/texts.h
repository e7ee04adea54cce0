// The windows' own texts, for both views: captions, titles and messages; the controls' captions
// are in controls.h.
#pragma once

#include "app/target_table.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quill::window {

inline constexpr std::string_view kApplicationName = "Quillstrom";
inline constexpr std::string_view kMainCaption = "Quillstrom (Navigraph) - V" QUILL_VERSION;
inline constexpr std::string_view kHelpCaption = "Help";
inline constexpr std::string_view kFolderChooserTitle = "Select Input Folder for Update Nav Files";
inline constexpr std::string_view kUpdateComplete = "Update Complete!";

// The box that closes a run that was not stopped: "Update Complete!" when every selected
// product database was updated and nothing was warned of; otherwise "<n> of the <targets>
// selected product databases could not be updated:" with the lines that tell why and what to
// do, then "The update completed with warnings:" with each warning.
std::string closing_message(std::size_t targets, std::size_t not_updated,
                            const std::vector<std::string>& told,
                            const std::vector<std::string>& warnings);

// Asked before a source file that lacks its end line is loaded: "<file name> does not end with
// its end line 99: it may have been cut short in the download." with the file, then whether to
// update from it all the same.
std::string cut_short_question(const std::string& path);

// How the window's user goes on with a source file without its end line, once they have answered
// No: for the message that refuses it.
inline constexpr std::string_view kAnswerYesToGoOn = "run the update again and answer Yes";

// How the window's user runs again for one product alone: "run again with only Skelmar
// Builder checked".
std::string run_again_with_only(const TargetRow& target);
// And restores again: "restore again with only Skelmar Builder checked".
std::string restore_again_with_only(const TargetRow& target);

// The restore window: the menu item that opens it, its caption and its closing box.
inline constexpr std::string_view kRestoreMenuItem = "Restore Previous Databases...";
inline constexpr std::string_view kRestoreCaption = "Restore Previous Databases";
inline constexpr std::string_view kRestoreComplete = "Restore Complete!";

// "<failures> of the <chosen> chosen product databases could not be restored:" with the lines
// that tell why and what to do.
std::string partly_restored(std::size_t failures, std::size_t chosen,
                            const std::vector<std::string>& told);

} // namespace quill::window
