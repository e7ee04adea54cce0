// The help window's step for a Linux desktop's file manager.
#include "app/desktop_words.h"

namespace quill {

constinit const std::string_view kExtractStep =
    "7. Or extract it: right click on it in the file manager and select Extract Here.";

} // namespace quill
