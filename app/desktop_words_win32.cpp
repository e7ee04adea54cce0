// The help window's step for Windows Explorer.
#include "app/desktop_words.h"

namespace quill {

constinit const std::string_view kExtractStep =
    "7. Or extract it: right click on it in Windows Explorer and select Extract All...";

} // namespace quill
