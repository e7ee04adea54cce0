// How a product's reason for not being updated is told apart, and the remedy for each.
#include "publish/target_faults.h"

#include "app/error.h"

namespace quill {

namespace {

constexpr std::string_view kFolderInPlace = " is a folder, not a product database file";
constexpr std::string_view kNotInstalled = "the product is not installed: there is no ";
// The words load/ gives a file that is not a product database.
constexpr std::string_view kNotAProductDatabase = " is not a product database: ";

bool holds(const std::string& reason, std::string_view words) {
    return reason.find(words) != std::string::npos;
}

} // namespace

std::string folder_in_place_reason(const std::string& path) {
    return path + std::string(kFolderInPlace);
}

std::string not_installed_reason(const std::string& path) {
    return std::string(kNotInstalled) + path;
}

std::string what_to_do(const TargetOutcome& result) {
    const std::string caption(TargetTable[result.product].caption);
    const std::string& reason = result.reason;
    if (reason == kInUseReason) return "close " + caption;
    if (reason == kReadOnlyReason) return "clear the file's read-only mark";
    if (reason == io_error(IoFailure::DiskFull).message()) return "make room on its disk";
    if (reason == io_error(IoFailure::AccessDenied).message())
        return "make the file and its folder writable for you";
    if (holds(reason, kFolderInPlace))
        return "move the folder out of the way, reinstall " + caption;
    if (holds(reason, kNotInstalled)) return "install " + caption;
    if (holds(reason, kNotAProductDatabase))
        return "reinstall " + caption + " to put its database back";
    return {};
}

} // namespace quill
