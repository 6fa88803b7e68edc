/*
 * Pairs a query's handler with its result: setResult stores the rows, and exec then passes the
 * handler a borrowed pointer that the query still owns.
 */
#include "MGF/Storage/MGF_DB_UserQuery.h"

#include "MGF/Storage/MGF_DB_ResultSet.h"

namespace MGF_DB {

UserQuery::UserQuery(Connection* connection, engine::Object* target, Handler handler)
    : m_pConnection(connection), m_pTarget(target), m_handler(std::move(handler))
{}

void UserQuery::exec()
{
    if (m_pTarget && m_pResult && m_handler)
        m_handler(m_pResult.get());
}

void UserQuery::setResult(std::unique_ptr<ResultSet> result)
{
    m_pResult = std::move(result);
}

} // namespace MGF_DB
