// Why a product database was not updated or restored, and what the user can do about it: the
// same words in every front end.
#pragma once

#include "publish/target_databases.h"

#include <string>
#include <string_view>

namespace quill {

// The reason for a product whose database file has a folder in its place.
std::string folder_in_place_reason(const std::string& path);
// The reason a restore gives for a product whose database file is gone.
std::string not_installed_reason(const std::string& path);

// What the user can do so that the next run updates the product: "close
// Skelmar Builder", "clear the file's read-only mark"; empty where the program
// knows nothing to suggest. The front end says how to run again for that
// product alone.
std::string what_to_do(const TargetOutcome& result);

// Said when a run changed no product database.
inline constexpr std::string_view kNothingWasChanged = "Nothing was changed.";

} // namespace quill
