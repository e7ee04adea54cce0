// How the old database is taken by link, copy or backup, and put in the kept one's place.
#include "publish/previous_database.h"

#include "app/error.h"
#include "app/file_system.h"
#include "app/platform.h"
#include "database/backup.h"
#include "database/connection.h"
#include "database/database_files.h"

namespace quill {

std::string previous_database_path(const std::string& work_folder, const TargetRow& target) {
    return work_folder + "previous-" + std::string(target.key) + ".db";
}

PreviousKeeper::PreviousKeeper(std::string previous_path)
    : previous_(std::move(previous_path)), taken_(previous_ + ".taking") {}

PreviousKeeper::~PreviousKeeper() {
    if (!kept_) remove_database_files(taken_);
}

void PreviousKeeper::take_file(const std::string& target) {
    take_file_by([&] {
        link_or_copy_file(target, taken_);
        return true;
    });
}

bool PreviousKeeper::take_file_unless_held(const std::string& target) {
    return take_file_by([&] { return link_or_copy_unless_held(target, taken_); });
}

template <typename Taking>
bool PreviousKeeper::take_file_by(Taking taking) {
    remove_database_files(taken_);
    try {
        return taking();
    } catch (const Error& failure) {
        throw Error("cannot keep the previous database: " + failure.message());
    }
}

void PreviousKeeper::take_database(const Connection& target) {
    remove_database_files(taken_);
    if (anything_exists(taken_)) throw Error(kInUseReason);
    Connection copy;
    copy.open(taken_, Connection::Mode::Create);
    copy_database(target, copy);
}

bool PreviousKeeper::keep() {
    try {
        move_replacing(taken_, previous_);
        kept_ = true;
    } catch (const Error&) {
        // The target is replaced by now: a database kept from an older
        // generation would no longer be the one before it.
        remove_database_files(previous_);
    }
    return kept_;
}

} // namespace quill
