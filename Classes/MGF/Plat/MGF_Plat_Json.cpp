#include "MGF/Plat/MGF_Plat_Json.h"

#include "engine/core/Log.h"
#include "platform/PlatBridge.h"

MGF_Plat_Json::MGF_Plat_Json() = default;
MGF_Plat_Json::~MGF_Plat_Json() = default;

void MGF_Plat_Json::key(const std::string& name)
{
    if (!m_text.empty())
        m_text.push_back(',');
    m_text += plat_jsonString(name);
    m_text.push_back(':');
}

MGF_Plat_Json& MGF_Plat_Json::string(const std::string& name, const std::string& value)
{
    key(name);
    m_text += plat_jsonString(value);
    return *this;
}

MGF_Plat_Json& MGF_Plat_Json::integer(const std::string& name, long long value)
{
    key(name);
    m_text += std::to_string(value);
    return *this;
}

MGF_Plat_Json& MGF_Plat_Json::shortNumber(const std::string& name, double value)
{
    key(name);
    m_text += engine::format("%g", value);
    return *this;
}

MGF_Plat_Json& MGF_Plat_Json::strings(const std::map<std::string, std::string>& members)
{
    for (const auto& [name, value] : members)
        string(name, value);
    return *this;
}

MGF_Plat_Json& MGF_Plat_Json::lists(const std::map<std::string, std::vector<std::string>>& members)
{
    for (const auto& [name, values] : members) {
        key(name);
        m_text.push_back('[');
        for (std::size_t i = 0; i < values.size(); ++i)
            m_text += (i ? "," : "") + plat_jsonString(values[i]);
        m_text.push_back(']');
    }
    return *this;
}

MGF_Plat_Json& MGF_Plat_Json::object(const std::string& name, const std::map<std::string, std::string>& members)
{
    MGF_Plat_Json inner;
    inner.strings(members);
    return raw(name, inner.text());
}

MGF_Plat_Json& MGF_Plat_Json::raw(const std::string& name, const std::string& json)
{
    key(name);
    m_text += json;
    return *this;
}

std::string MGF_Plat_Json::text() const
{
    return "{" + m_text + "}";
}
