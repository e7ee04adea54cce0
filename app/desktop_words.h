// The help window's words for the system's own desktop: where its file manager finds the
// download and how it unpacks a zip file.
#pragma once

#include <string_view>

namespace quill {

struct ExtractSteps {
    std::string_view locate;  // finding the downloaded zip file
    std::string_view extract; // unpacking it into a folder
};

// Constant-initialised, so that the control tables may copy it whatever the order of starting.
extern const ExtractSteps kExtractSteps;

} // namespace quill
