// Writes a cycle's files into a zip file with deflate, as a download holds them.
#pragma once

#include <string>
#include <vector>

namespace quill::bench {

// Writes the files, each deflated at zlib's default level under its own name
// at the zip's root, into `zip_path`, streaming: only small blocks are held.
void write_zip(const std::string& zip_path, const std::vector<std::string>& file_paths);

} // namespace quill::bench
