// How the sample cycle is copied with other cycles in its version lines, and how a one-record
// source is written.
#include "support/cycle_folder.h"

#include <cctype>
#include <map>
#include <string>
#include <utility>

namespace quill::test {

// Each of the four sample files is read, has its first "data cycle 2606" swapped for the given
// cycle, and is written into this temporary folder under the same name.
CycleFolder::CycleFolder(std::string_view apt, std::string_view nav, std::string_view fix,
                         std::string_view awy) {
    const std::pair<const char*, std::string_view> files[]{
        {"apt.dat", apt}, {"earth_nav.dat", nav}, {"earth_fix.dat", fix}, {"earth_awy.dat", awy}};
    for (const auto& [name, cycle] : files) {
        std::string text = read_file(sample_cycle_folder() + "/" + name);
        const std::string named = cycle.empty() ? "" : "data cycle " + std::string(cycle);
        // The 15 is the length of "data cycle 2606". For example, "2601" makes it "data cycle
        // 2601", while "" removes those words and leaves the rest of the version line.
        text.replace(text.find("data cycle 2606"), 15, named);
        write_file(*this / name, text);
    }
}

void write_one_record_source(const std::string& folder, const std::string& name) {
    // Each record is a single line in the format of its file, placed between the header lines and
    // the closing "99".
    static const std::map<std::string, std::string> kRecord{
        {"apt.dat", "1    412 1 0 QXAL Aldmere Intl\n102 H1  45.122 -12.305  90.00 18.00 18.00 2 0 "
                    "0 0.25 0\n"},
        {"earth_nav.dat", " 2  45.2  -12.5      0   362  50    0.000 AD   ENRT QX ALDMERE NDB\n"},
        {"earth_fix.dat", " 45.25  -12.6 ADLEN ENRT QX 2105\n"},
        {"earth_awy.dat", "ADLEN QX 11 ALD   QX  3 N 1   30  180 V12\n"}};
    // Only the lookup key is lowered, so "APT.DAT" finds the apt.dat record while the file is
    // still written under the name as given. A name outside the four makes at() throw
    // std::out_of_range.
    std::string key = name;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    write_file(folder + "/" + name, "I\n1100 Version\n\n" + kRecord.at(key) + "99\n");
}

} // namespace quill::test
