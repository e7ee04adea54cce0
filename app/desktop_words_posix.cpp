// The help window's steps for a Linux desktop's file manager.
#include "app/desktop_words.h"

namespace quill {

constinit const ExtractSteps kExtractSteps{
    "6. Open your Downloads folder in the file manager and right click on the downloaded file "
    "(zip)",
    "7. Select Extract Here or Extract To..., choosing a destination folder if asked."};

} // namespace quill
