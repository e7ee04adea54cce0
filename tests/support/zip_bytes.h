// Zip files made in the tests, byte by byte with zlib, and the faults a bad download leaves in one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quill::test {

// One entry, with what its directory may be made to declare wrongly.
struct ZipMember {
    ZipMember(std::string entry_name, std::string entry_content, bool deflate = true)
        : name(std::move(entry_name)), content(std::move(entry_content)), deflated(deflate) {}

    std::string name;
    std::string content;
    bool deflated = true;
    std::optional<std::uint32_t> declared_crc;  // the true CRC when empty
    std::optional<std::uint32_t> declared_size; // the true size when empty
    std::uint16_t method = 0;                   // 0: stored or deflated, as `deflated` says
    std::uint16_t flags = 0;
    bool damaged_stream = false; // the deflate data replaced by bytes no inflater takes
};

// The bytes of a zip file holding the members in order. `part` other than 0
// makes it declare itself a part of a zip split into several.
std::string zip_bytes(const std::vector<ZipMember>& members, std::uint16_t part = 0);

// The members named for the files of a cycle folder, read from it.
std::vector<ZipMember> members_of_folder(const std::string& folder, const std::string& prefix = {});

} // namespace quill::test
