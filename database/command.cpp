// How a fixed statement is run once through a Statement.
#include "database/command.h"

#include "database/statement.h"

namespace quill {

void Command::execute(const Connection& connection) const { Statement(connection, sql_).execute(); }

} // namespace quill
