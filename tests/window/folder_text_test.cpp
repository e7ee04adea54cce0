// The folder text as Windows users paste it, and what the status bar says of a folder that
// offers nothing.
#include "window/folder_text.h"

#include "app/environment.h"
#include "model_fixture.h"

#include <ostream>

namespace quill::test {
namespace {

using window::Control;

struct NamedCase {
    const char* text;
    const char* folder;
};

void PrintTo(const NamedCase& c, std::ostream* out) { *out << c.text; }

class FolderNamedTest : public testing::TestWithParam<NamedCase> {};

TEST_P(FolderNamedTest, SurroundingQuotesAndBlanksAreNotPartOfTheFolder) {
    EXPECT_EQ(window::folder_named(GetParam().text), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FolderNamedTest,
    testing::Values(NamedCase{R"("C:\Nav Data\2606")", R"(C:\Nav Data\2606)"},
                    NamedCase{R"(C:\Nav Data\2606 )", R"(C:\Nav Data\2606)"},
                    NamedCase{"\t \"/home/pilot/cycle\"  ", "/home/pilot/cycle"},
                    NamedCase{"/home/pilot/a \"b\" c", "/home/pilot/a \"b\" c"},
                    NamedCase{"\"\"", ""}, NamedCase{"   ", ""}, NamedCase{"", ""}));

enum class Folder { Empty, Missing, File, NoSources, SubfolderWithSources, Good };

struct StatusCase {
    const char* name;
    Folder folder;
    const char* around; // the folder text is the folder's path inside this, at '|'
    std::string said;   // in the status bar; "" the usual notice
    std::string whole;  // in its tip, after the folder in quotes, '|' its path and a separator;
                        // "" no tip
    bool run_enabled;
};

void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.name; }

class FolderStatusTest : public ModelTest, public testing::WithParamInterface<StatusCase> {};

// Told in the status bar without a box, while typing, in words that leave out the folder the
// text beside them shows, and whole in the status bar's tip; the usual notice comes back once
// the folder is good.
TEST_P(FolderStatusTest, TellsWhyAFolderOffersNothingInTheStatusBar) {
    const StatusCase& c = GetParam();
    install_product(ProductIndex{0});
    write_file(cycle_ / "readme.txt", "not a source file");
    make_folders(cycle_ / "X-Plane 12");
    write_one_record_source(cycle_ / "X-Plane 12", "earth_fix.dat");
    if (c.folder == Folder::Good) add_source("apt.dat");
    const std::string folder = c.folder == Folder::Empty       ? std::string()
                               : c.folder == Folder::Missing   ? cycle_ / "missing"
                               : c.folder == Folder::File      ? cycle_ / "readme.txt"
                               : c.folder == Folder::NoSources ? cycle_ / "empty"
                                                               : cycle_.path();
    if (c.folder == Folder::NoSources) make_folders(folder);
    std::string text = c.around;
    text.replace(text.find('|'), 1, folder);
    window::MainWindowModel& model = open();
    model.folder_edited("/elsewhere-first");
    model.folder_edited(text);

    std::string whole = c.whole;
    if (const std::size_t at = whole.find('|'); at != std::string::npos)
        whole.replace(at, 1, folder + kPathSeparator);
    const std::string usual(window::entry(Control::StatusBar).text);
    EXPECT_EQ(state().status, c.said.empty() ? usual : c.said);
    EXPECT_EQ(state().tip(Control::StatusBar), whole.empty() ? "" : "'" + folder + "' " + whole);
    EXPECT_EQ((*this)[Control::Run].enabled, c.run_enabled);
    EXPECT_TRUE(view_.messages.empty());
    EXPECT_EQ(view_.drawn, state());
}

const std::string kNone = "holds none of apt.dat, earth_nav.dat, earth_fix.dat, earth_awy.dat";

INSTANTIATE_TEST_SUITE_P(
    Folders, FolderStatusTest,
    testing::Values(StatusCase{"empty", Folder::Empty, "|", "", "", false},
                    StatusCase{"missing", Folder::Missing, "|", "This folder does not exist",
                               "does not exist", false},
                    StatusCase{"a_file", Folder::File, "|", "This is a file, not a folder",
                               "is not a folder", false},
                    StatusCase{"no_source_file", Folder::NoSources, "|", "This folder " + kNone,
                               kNone, false},
                    StatusCase{"files_one_level_down", Folder::SubfolderWithSources, "|",
                               "Choose its subfolder 'X-Plane 12': the files are there",
                               kNone + "; choose its subfolder '" + "|X-Plane 12'", false},
                    StatusCase{"good", Folder::Good, "|", "", "", true},
                    StatusCase{"copied_as_path", Folder::Good, "\"|\"", "", "", true},
                    StatusCase{"trailing_blank", Folder::Good, "|  ", "", "", true}),
    [](const testing::TestParamInfo<StatusCase>& case_info) {
        return std::string(case_info.param.name);
    });

} // namespace
} // namespace quill::test
