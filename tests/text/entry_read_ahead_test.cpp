// Tests of inflating a zip's entry ahead of its reader: the same bytes in order, a fault met
// ahead thrown only where the reader reaches it, and a reader that stops early.
#include "text/entry_read_ahead.h"

#include "app/error.h"
#include "support/temp_dir.h"
#include "support/zip_bytes.h"
#include "text/zip_directory.h"
#include "text/zip_entry_reader.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace quill {
namespace {

// Many small blocks, so that the queue fills and the thread waits for the reader.
constexpr std::size_t kSmallBlock = 4096;

std::string content() {
    std::string text;
    for (int n = 0; n < 30000; ++n) text += std::to_string(n * 7919 % 100003) + "\n";
    return text;
}

class ReadAhead : public testing::Test {
protected:
    std::unique_ptr<EntryReadAhead> open(const test::ZipMember& member) {
        test::write_file(zip_, test::zip_bytes({member}));
        const ZipEntry entry = read_zip_directory(zip_).at(0);
        return std::make_unique<EntryReadAhead>(
            std::make_unique<ZipEntryReader>(zip_, entry, zip_ + ": " + entry.name), kSmallBlock);
    }
    // Reads in steps that do not match the blocks; what was read before a failure stays.
    static std::string read_all(EntryReadAhead& reader, std::string& read) {
        char buffer[1000];
        for (std::size_t got; (got = reader.read(buffer, sizeof buffer)) != 0;)
            read.append(buffer, got);
        return read;
    }

    const std::string text_ = content();
    test::TempDir folder_;
    const std::string zip_ = folder_ / "navdata.zip";
};

TEST_F(ReadAhead, GivesTheEntrysBytesInOrder) {
    for (const bool deflated : {true, false}) {
        const auto reader = open({"earth_fix.dat", text_, deflated});
        std::string read;
        EXPECT_EQ(read_all(*reader, read), text_) << (deflated ? "deflated" : "stored");
        EXPECT_EQ(reader->read(read.data(), 1), 0u) << "the end stays the end";
    }
}

TEST_F(ReadAhead, AFaultMetAheadIsThrownWhereTheReaderReachesIt) {
    test::ZipMember member{"earth_fix.dat", text_};
    member.declared_crc = 1;
    const auto reader = open(member);
    std::string read;
    try {
        read_all(*reader, read);
        FAIL() << "read an entry whose CRC does not match";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().starts_with("earth_fix.dat is damaged in the zip: its content "
                                                "does not match its check sum"))
            << error.message();
        // Every block before the one the fault is met in reached the reader first.
        EXPECT_GT(read.size() + kSmallBlock, text_.size());
        EXPECT_TRUE(text_.starts_with(read));
    }
}

TEST_F(ReadAhead, AReaderThatStopsEarlyEndsTheThread) {
    auto reader = open({"earth_fix.dat", text_});
    char first[10];
    ASSERT_EQ(reader->read(first, sizeof first), sizeof first);
    EXPECT_EQ(std::string(first, sizeof first), text_.substr(0, sizeof first));
    reader.reset(); // returns only once the thread, waiting with its queue full, has ended
    EXPECT_EQ(reader, nullptr);
}

TEST_F(ReadAhead, SkipsToTheLastBytesCheckingOnTheWay) {
    const auto reader = open({"earth_fix.dat", text_});
    reader->skip_to_last(6);
    std::string read;
    EXPECT_EQ(read_all(*reader, read), text_.substr(text_.size() - 6));
}

} // namespace
} // namespace quill
