// Tests the headless tool when its standard output cannot be written: a pipe whose reader has
// gone, a full disk.
#include "cli_fixture.h"
#include "support/sql_rows.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>
#include <streambuf>

namespace quill::cli {
namespace {

using test::sql_count;

// A reader of the progress lines that goes away, as `| head -1` does, stops
// nothing: the tool, started as a shell starts it, runs the update to its
// end and its status tells how it went.
TEST_F(Cli, AnUpdateGoesOnWhenItsOutputIsClosed) {
    const std::string db = install(ProductIndex{0});
    EXPECT_EQ(test::run_tool_with_output_closed({sample}), kSuccess);
    EXPECT_EQ(sql_count(db, "SELECT count(*) FROM NavWPT WHERE WPTName = 'OLDWP'"), 0);
    EXPECT_GT(sql_count(db, "SELECT count(*) FROM NavAirway"), 0);
}

// Standard output on a full disk: nothing it is given can be written.
class FullOutput : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// The actions whose words are all they give.
class UnwrittenWords : public Cli, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(UnwrittenWords, EndWithStatusOneAndSaySo) {
    install(ProductIndex{0});
    std::vector<std::string> args = GetParam();
    if (args[0] == "--list" || args[0] == "--check") args.push_back(sample);
    FullOutput full;
    std::ostream out(&full);
    std::ostringstream err;

    EXPECT_EQ(run_cli(args, out, err), kFailed);
    EXPECT_NE(err.str().find("quillstrom-cli: could not write to standard output"),
              std::string::npos)
        << err.str();
}

INSTANTIATE_TEST_SUITE_P(Actions, UnwrittenWords,
                         testing::Values(std::vector<std::string>{"--list"},
                                         std::vector<std::string>{"--check"},
                                         std::vector<std::string>{"--help"},
                                         std::vector<std::string>{"--version"}),
                         [](const testing::TestParamInfo<std::vector<std::string>>& action) {
                             return action.param[0].substr(2);
                         });

TEST_F(Cli, AnUpdateGoesOnWhenItsOutputCannotBeWritten) {
    const std::string db = install(ProductIndex{0});
    FullOutput full;
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(run_cli({sample}, out, err), kSuccess) << err.str();
    EXPECT_EQ(sql_count(db, "SELECT count(*) FROM NavWPT WHERE WPTName = 'OLDWP'"), 0);
}

} // namespace
} // namespace quill::cli
