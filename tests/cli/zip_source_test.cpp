// Tests of the headless tool given the cycle's zip file: the same update as from the folder, the
// files found in it as in a folder, and every bad zip refused before anything is published.
#include "cli_fixture.h"
#include "publish/previous_database.h"
#include "support/temp_dir.h"
#include "support/zip_bytes.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quill::cli {
namespace {

namespace fs = std::filesystem;
using test::read_file;
using test::ZipMember;

// Fixture adding to Cli a downloads folder that holds the zip under test, plus the installed
// products' bytes saved by install_two for the refusal tests to compare against.
class ZipSource : public Cli {
protected:
    // What an update in a sandbox of its own leaves: its status and output, each product
    // database and each previous database.
    std::vector<std::string> update_from(const std::string& source) {
        // Each call gets a fresh sandbox, so the folder update and the zip update in the first
        // test start from the same state and neither sees the other's previous databases.
        const test::AppDataSandbox sandbox;
        install(ProductIndex{0});
        install(ProductIndex{5});
        const Result r = run({source});
        // Status comes first and standard output second, then the loop adds two texts per product,
        // so the vector always has 2 + 2 × 2 = 6 entries.
        std::vector<std::string> left{std::to_string(r.status), r.out};
        for (const ProductIndex product : {ProductIndex{0}, ProductIndex{5}}) {
            left.push_back(read_file(target_path(TargetTable[product])));
            left.push_back(read_file(
                previous_database_path(sandbox / "Orvanel/Quillstrom/", TargetTable[product])));
        }
        return left;
    }

    // The products as installed, for the refusals to be compared with.
    void install_two() {
        // Reads each product's database right after installing it, so before holds product 0 then
        // product 5; expect_products_as_before relies on that order by index.
        for (const ProductIndex product : {ProductIndex{0}, ProductIndex{5}})
            before.push_back(read_file(install(product)));
    }

    // Each installed database must still hold exactly its installed bytes, and no previous
    // database may exist, since a refused zip must publish nothing. install_two must be called
    // first, or before is empty.
    void expect_products_as_before() {
        for (std::size_t n = 0; n < 2; ++n) {
            // Index 0 of before belongs to product 0 and index 1 to product 5, matching the order
            // used in install_two.
            const ProductIndex product = n == 0 ? ProductIndex{0} : ProductIndex{5};
            EXPECT_EQ(read_file(target_path(TargetTable[product])), before[n])
                << TargetTable[product].caption;
            EXPECT_FALSE(fs::exists(
                test::fs_path(previous_database_path(work_file(""), TargetTable[product]))))
                << "nothing published, so nothing kept";
        }
    }

    test::TempDir downloads;
    // Initialised from downloads, which is declared just above and so is built first; swapping the
    // two declarations would use downloads before it is constructed.
    const std::string zip = downloads / "navdata.zip";
    std::vector<std::string> before;
};

// Downloads often put the files in a top folder, and name them in capitals.
TEST_F(ZipSource, UpdateFromTheZipLeavesWhatTheUpdateFromTheFolderLeaves) {
    // Every sample file goes under a top folder whose name holds a blank. The renames below pick
    // members by index, so they must come before the folder entry is inserted at the front, which
    // shifts every index by one.
    std::vector<ZipMember> members = test::members_of_folder(sample, "NavData 2606/");
    // One name in capitals and one in mixed case must still be found as apt.dat and earth_fix.dat,
    // or the two updates would not match.
    members[0].name = "NavData 2606/APT.DAT";
    members[2].name = "NavData 2606/Earth_Fix.dat";
    // One member is stored rather than deflated, so both ways of holding a member are read in one
    // update.
    members[3].deflated = false;
    // An entry for the folder itself, with empty content, which must be passed over rather than
    // taken as a file.
    members.insert(members.begin(), {"NavData 2606/", ""});
    // A file outside the top folder that is not a data file; its presence must not change the
    // outcome.
    members.push_back({"readme.txt", "Extract me.\n"});
    test::write_file(zip, test::zip_bytes(members));

    // The folder update is the reference: the same sample files, read directly.
    const std::vector<std::string> from_folder = update_from(sample);
    const std::vector<std::string> from_zip = update_from(zip);

    ASSERT_EQ(from_folder.size(), from_zip.size());
    // The zip update must have status 0, so the comparison is between two successful updates, not
    // two identical failures.
    EXPECT_EQ(from_zip[0], "0");
    for (std::size_t n = 0; n < from_folder.size(); ++n)
        EXPECT_TRUE(from_zip[n] == from_folder[n]) << "text " << n << " differs";
    EXPECT_EQ(from_zip[1], from_folder[1]);
}

TEST_F(ZipSource, ListAndCheckReadTheZipAsTheFolder) {
    std::vector<ZipMember> members = test::members_of_folder(sample);
    members.pop_back(); // no airways
    test::write_file(zip, test::zip_bytes(members));
    install(ProductIndex{0});

    const Result listed = run({"--list", zip});
    EXPECT_EQ(listed.status, kSuccess) << listed.err;
    // Each listed file shows as two blanks, the zip's path, a colon, the name in lower case, a tab
    // and its data cycle.
    EXPECT_NE(listed.out.find("  " + zip + ": earth_fix.dat\tdata cycle "), std::string::npos)
        << listed.out;
    // With the airways member removed, earth_awy.dat must not appear anywhere in the listing.
    EXPECT_EQ(listed.out.find("earth_awy.dat"), std::string::npos) << listed.out;

    const Result checked = run({"--check", zip});
    EXPECT_EQ(checked.status, kSuccess) << checked.err;
    // Asking for a category whose file the zip lacks is a usage error (kUsage), not a failed run.
    const Result airways = run({"--categories", "airways", zip});
    EXPECT_EQ(airways.status, kUsage);
    EXPECT_NE(airways.err.find("category 'airways' has no earth_awy.dat"), std::string::npos)
        << airways.err;
}

// A fault in a line is told at its line in the zip, with the note on the file as ever.
TEST_F(ZipSource, AFaultInALineIsToldAtTheLineInTheZip) {
    std::vector<ZipMember> members = test::members_of_folder(sample, "NavData/");
    members[3].content = "I\n1100 Version\n<html>\n<body>Gateway Timeout</body>\n</html>\n";
    test::write_file(zip, test::zip_bytes(members));
    install_two();

    const Result r = run({zip});

    EXPECT_EQ(r.status, kFailed);
    // The place line gives the member's full name inside the zip, top folder included, after the
    // zip's path.
    EXPECT_NE(r.err.find("\n" + zip + ": NavData/earth_awy.dat, line 3\n"), std::string::npos)
        << r.err;
    expect_products_as_before();
}

// One way of damaging the zip: bytes builds the zip from the sample's members, fault is part of
// the expected error text, and place is matched on a line of its own.
struct BadZipCase {
    const char* name;
    std::function<std::string(std::vector<ZipMember>)> bytes;
    const char* fault;
    const char* place; // after the zip's path, where the message locates the fault
};

// Lets GoogleTest print a case by its name instead of its raw bytes.
void PrintTo(const BadZipCase& c, std::ostream* os) { *os << c.name; }

// Runs the ZipSource fixture once for each BadZipCase.
class BadZip : public ZipSource, public testing::WithParamInterface<BadZipCase> {};

TEST_P(BadZip, IsRefusedBeforeAnythingIsPublished) {
    // The damaged zip is written before installing, so the saved product bytes are the state a
    // refusal must leave.
    test::write_file(zip, GetParam().bytes(test::members_of_folder(sample)));
    install_two();

    // Both the update itself and --check must refuse the zip, and each run is checked in turn
    // against the same saved products.
    for (const char* action : {"", "--check"}) {
        std::vector<std::string> args{zip};
        // The empty action stands for the plain update: no option is put before the zip's path.
        if (*action) args.insert(args.begin(), action);
        const Result r = run(args);
        EXPECT_EQ(r.status, kFailed) << action;
        EXPECT_NE(r.err.find(GetParam().fault), std::string::npos) << r.err;
        // The place line stands alone: the zip's path followed by place, which is empty for faults
        // of the whole zip and ': earth_nav.dat' for a fault in one member.
        EXPECT_NE(r.err.find("\n" + zip + GetParam().place + "\n"), std::string::npos) << r.err;
        // No Loading line: the zip is refused before that stage of the run is reached.
        EXPECT_EQ(r.out.find("Loading"), std::string::npos) << r.out;
        expect_products_as_before();
    }
}

// Takes the members by value and alters only members[1], leaving the caller's vector unchanged.
std::vector<ZipMember> changed(std::vector<ZipMember> members, void (*change)(ZipMember&)) {
    change(members[1]); // earth_nav.dat
    return members;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadZip,
    testing::Values(
        BadZipCase{"cut_short",
                   [](std::vector<ZipMember> m) {
                       // Keeps the first two thirds of a whole zip, for example 600 of 900 bytes.
                       // A zip's central directory lies at its end, so that is the part lost.
                       const std::string whole = test::zip_bytes(m);
                       return whole.substr(0, whole.size() * 2 / 3);
                   },
                   "This zip was cut short: its directory, at its end, is missing", ""},
        BadZipCase{"web_page_named_zip",
                   [](std::vector<ZipMember>) {
                       // Bytes that are not a zip at all, under a name ending in .zip.
                       return std::string("<html><body>Gateway Timeout</body></html>\n");
                   },
                   "This file is not a zip file, though its name ends in .zip", ""},
        BadZipCase{"crc_mismatch",
                   [](std::vector<ZipMember> m) {
                       // The declared check sum is set to 7, and the case expects the member's
                       // content not to match it.
                       return test::zip_bytes(changed(m, [](ZipMember& e) { e.declared_crc = 7; }));
                   },
                   "earth_nav.dat is damaged in the zip: its content does not match its check sum "
                   "(CRC). Download the cycle again.",
                   ": earth_nav.dat"},
        BadZipCase{"damaged_deflate_stream",
                   [](std::vector<ZipMember> m) {
                       // The member's compressed bytes are damaged, so reading them fails before
                       // any check sum comparison is reached.
                       return test::zip_bytes(
                           changed(m, [](ZipMember& e) { e.damaged_stream = true; }));
                   },
                   "earth_nav.dat is damaged in the zip: its compressed data cannot be read",
                   ": earth_nav.dat"},
        BadZipCase{"larger_than_declared",
                   [](std::vector<ZipMember> m) {
                       // The directory declares 100 bytes for a member holding more; the message
                       // quotes that declared size back.
                       return test::zip_bytes(
                           changed(m, [](ZipMember& e) { e.declared_size = 100; }));
                   },
                   "earth_nav.dat is damaged in the zip: it holds more than the 100 bytes its zip "
                   "directory declares",
                   ": earth_nav.dat"},
        BadZipCase{"another_method",
                   [](std::vector<ZipMember> m) {
                       // A compression method number the reader cannot handle; the message names
                       // the member, not the method.
                       return test::zip_bytes(changed(m, [](ZipMember& e) { e.method = 12; }));
                   },
                   "earth_nav.dat is compressed in the zip with a method Quillstrom cannot read",
                   ": earth_nav.dat"},
        BadZipCase{"encrypted",
                   [](std::vector<ZipMember> m) {
                       // Flags set to 1, which the expected message reads as the member being
                       // encrypted.
                       return test::zip_bytes(changed(m, [](ZipMember& e) { e.flags = 1; }));
                   },
                   "earth_nav.dat is encrypted in the zip", ": earth_nav.dat"},
        BadZipCase{"one_part_of_several",
                   [](std::vector<ZipMember> m) { return test::zip_bytes(m, 1); },
                   "This zip is one part of a zip split into several", ""},
        BadZipCase{"same_name_twice_in_two_top_folders",
                   [](std::vector<ZipMember> m) {
                       std::vector<ZipMember> twice;
                       // Every member appears twice, once under each top folder; the message names
                       // only the first name found twice, apt.dat.
                       for (const char* top : {"2606/", "Cycle/"})
                           for (ZipMember e : m) {
                               // e is a copy, so m keeps its bare names for the second folder's
                               // pass.
                               e.name = top + e.name;
                               twice.push_back(e);
                           }
                       return test::zip_bytes(twice);
                   },
                   "The zip holds apt.dat twice: as 2606/apt.dat and as Cycle/apt.dat. Keep only "
                   "the one you mean",
                   ""},
        BadZipCase{"same_name_twice_in_two_letter_cases",
                   [](std::vector<ZipMember> m) {
                       // A second copy of earth_fix.dat under a name in capitals; names that
                       // differ only in letter case count as the same file.
                       m.push_back(m[2]);
                       m.back().name = "EARTH_FIX.DAT";
                       return test::zip_bytes(m);
                   },
                   "The zip holds earth_fix.dat twice: as earth_fix.dat and as EARTH_FIX.DAT", ""}),
    [](const testing::TestParamInfo<BadZipCase>& case_info) {
        // Names each instantiated test after its case, for example
        // Cases/BadZip.IsRefusedBeforeAnythingIsPublished/crc_mismatch.
        return std::string(case_info.param.name);
    });

} // namespace
} // namespace quill::cli
