#pragma once

#include <map>
#include <string>
#include <vector>

/// Requests to the host's plug-ins that stay open until the host answers with their id. Main thread.
class MGF_Plat_Session
{
public:
    using Params = std::map<std::string, std::string>;
    using ListParams = std::map<std::string, std::vector<std::string>>;

    /// A new id for a session that names `notify`, kept among the open sessions.
    static std::string createSession(const std::string& notify);
    /// Closes the oldest open session of that id; false when none is open.
    static bool removeSession(const std::string& session);
    static void actMsg(const std::string& plugin, const std::string& action, const std::string& notify,
                       const Params& params, const ListParams& listParams);
    /// The host's answer to a session.
    static void callback(const std::string& text);

    /// Open sessions, oldest first. Ids may repeat.
    static std::vector<std::string> m_vSessions;
};
