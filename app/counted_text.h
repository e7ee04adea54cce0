// A count with its noun in the number the count takes: "1 airport", "8 airports".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quill {

inline std::string counted(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

} // namespace quill
