// The help window's steps for Windows Explorer.
#include "app/desktop_words.h"

namespace quill {

constinit const ExtractSteps kExtractSteps{
    "6. Use Windows Explorer to locate the Downloads folder and right click on the downloaded "
    "file (zip)",
    "7. Select Extract All... and choose a destination folder and click on Extract."};

} // namespace quill
