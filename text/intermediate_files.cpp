// The intermediate files' paths, the category a file's name belongs to, and their clearing away.
#include "text/intermediate_files.h"

#include "app/file_system.h"

namespace quill {

std::string intermediate_path(const std::string& work_folder, Intermediate file) {
    return work_folder + std::string(format_of(file).name);
}

std::optional<Category> category_of_intermediate(std::string_view name) {
    for (const IntermediateFormat& format : kIntermediateFormats)
        if (format.name == name) return format.category;
    return std::nullopt;
}

void delete_intermediate_files(const std::string& work_folder) {
    for (const IntermediateFormat& format : kIntermediateFormats)
        remove_file(work_folder + std::string(format.name));
}

} // namespace quill
