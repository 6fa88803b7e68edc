#pragma once

#include <functional>
#include <memory>

namespace engine {
class Object;
}

namespace MGF_DB {

class Connection;
class ResultSet;

/// A query whose rows go to a handler on a target. The target is not held: the query lives only for the one call.
class UserQuery
{
public:
    using Handler = std::function<void(ResultSet*)>;

    UserQuery(Connection* connection, engine::Object* target, Handler handler);
    virtual ~UserQuery() = default;

    /// Hands the result to the handler, when there is a target, a handler and a result.
    void exec();

    Connection* getConnection() const { return m_pConnection; }
    ResultSet* getResult() const { return m_pResult.get(); }
    void setResult(std::unique_ptr<ResultSet> result);

private:
    Connection* m_pConnection;
    engine::Object* m_pTarget;
    Handler m_handler;
    std::unique_ptr<ResultSet> m_pResult;
};

} // namespace MGF_DB
