#pragma once

#include "MGF/Storage/MGF_DB_Connection.h"
#include "MGF/Storage/MGF_DB_ResultSet.h"
#include "MGF/Storage/MGF_DB_UserQuery.h"

namespace MGF_DB {

/// Row callback of a count: sets the flag at `context` to whether the count is not zero.
int s_db_isExisted(void* context, int count, char** values, char** names);
/// Row callback that adds each row to the result of the `UserQuery` at `context`.
int s_db_readRecord(void* context, int count, char** values, char** names);

} // namespace MGF_DB
