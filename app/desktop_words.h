// The help window's words for the system's own desktop: how its file manager unpacks a zip
// file.
#pragma once

#include <string_view>

namespace quill {

// Constant-initialised, so that the control tables may copy it whatever the order of starting.
extern const std::string_view kExtractStep;

} // namespace quill
