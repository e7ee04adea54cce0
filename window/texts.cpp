// The messages of a run or a restore that could do only some of the product databases.
#include "window/texts.h"

namespace quill::window {

namespace {

std::string some_not_done(std::size_t failures, std::size_t of, std::string_view how_chosen,
                          std::string_view done) {
    return std::to_string(failures) + " of the " + std::to_string(of) + " " +
           std::string(how_chosen) + " product databases could not be " + std::string(done) +
           ". The progress list says why.";
}

} // namespace

std::string partly_published(std::size_t failures, std::size_t targets) {
    return some_not_done(failures, targets, "selected", "updated");
}

std::string partly_restored(std::size_t failures, std::size_t chosen) {
    return some_not_done(failures, chosen, "chosen", "restored");
}

} // namespace quill::window
