/*
 * Turns JSON text into a tree of Json values that know their lines. parseJson feeds a LineStream
 * to RapidJSON's event reader, and a TreeBuilder makes the tree from the reader's events. The
 * builder holds a reference to that same stream and asks it for the current line, so the stream
 * must outlive the builder. An event handler that returns false stops the reader.
 */
#include "tools/content/Json.h"

#include "tools/content/SourceError.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace content {

// Gives the address of the value inside the tree, good until `members` changes. A value that is
// not an object has no members and so gives null.
const Json* Json::find(std::string_view key) const
{
    for (const auto& [name, value] : members)
        if (name == key)
            return &value;
    return nullptr;
}

namespace {

// A string stream that counts the lines it has passed.
class LineStream
{
public:
    using Ch = char;

    explicit LineStream(const std::string& text) : m_text(text) {}

    Ch Peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
    Ch Take()
    {
        const Ch c = Peek();
        if (c != '\0')
            ++m_at;
        if (c == '\n')
            ++m_line;
        return c;
    }
    size_t Tell() const { return m_at; }
    int line() const { return m_line; }

    // Only for in-place parsing, which is not used.
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    size_t PutEnd(Ch*) { return 0; }

private:
    const std::string& m_text;
    size_t m_at = 0;
    int m_line = 1;
};

// Builds the tree from the reader's events.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder>
{
public:
    explicit TreeBuilder(const LineStream& stream) : m_stream(stream) {}

    Json& root() { return m_root; }
    const std::string& fault() const { return m_fault; }
    int faultLine() const { return m_faultLine; }

    bool Null() { return place(Json::Kind::Null) != nullptr; }
    bool Bool(bool value)
    {
        Json* json = place(Json::Kind::Bool);
        // The comma makes the result true for a stored `false` as well; returning the value itself
        // would stop the parse at the first `false`.
        return json && (json->boolean = value, true);
    }
    bool Int(int value) { return integer(value); }
    bool Uint(unsigned value) { return integer(value); }
    bool Int64(int64_t value) { return integer(static_cast<double>(value)); }
    bool Uint64(uint64_t value) { return integer(static_cast<double>(value)); }
    bool Double(double value)
    {
        Json* json = place(Json::Kind::Number);
        return json && (json->number = value, true);
    }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        Json* json = place(Json::Kind::String);
        return json && (json->text.assign(text, length), true);
    }
    bool StartObject() { return open(Json::Kind::Object); }
    // The reader sends a key before its value, so the key and its line wait here until place()
    // uses them. Earlier members already stand in the open object, so in {"a": 1, "a": 2} the
    // second "a" is found.
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        m_key.assign(text, length);
        m_keyLine = m_stream.line();
        if (!m_open.back()->find(m_key))
            return true;
        m_fault = "\"" + m_key + "\" is given twice";
        m_faultLine = m_keyLine;
        return false;
    }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(Json::Kind::Array); }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    // The one place that sets `integral`: 3 comes through here, while 3.0 and 3e0 arrive at Double
    // and leave it false.
    bool integer(double value)
    {
        Json* json = place(Json::Kind::Number);
        if (json) {
            json->number = value;
            json->integral = true;
        }
        return json != nullptr;
    }
    bool open(Json::Kind kind)
    {
        Json* json = place(kind);
        if (json)
            m_open.push_back(json);
        return json != nullptr;
    }
    bool close()
    {
        m_open.pop_back();
        return true;
    }
    Json* place(Json::Kind kind)
    {
        Json* json = &m_root;
        if (!m_open.empty()) {
            Json& parent = *m_open.back();
            if (parent.isArray())
                json = &parent.items.emplace_back();
            else
                json = &parent.members.emplace_back(JsonMember{m_key, Json{}}).value;
        }
        json->kind = kind;
        // open() pushes the new value only after this, so back() is still the parent. A member
        // takes its key's line, even when its value starts further down.
        json->line = m_open.empty() || m_open.back()->isArray() ? m_stream.line() : m_keyLine;
        return json;
    }

    const LineStream& m_stream;
    Json m_root;
    // The open containers, innermost last. The pointers hold because only the innermost
    // container's vector grows; an outer one grows again only after its child is popped.
    std::vector<Json*> m_open;
    std::string m_key;
    int m_keyLine = 0;
    std::string m_fault;
    int m_faultLine = 0;
};

int lineAt(const std::string& text, size_t offset)
{
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

} // namespace

Json parseJson(const std::string& text, const std::string& file)
{
    LineStream stream(text);
    TreeBuilder builder(stream);
    rapidjson::Reader reader;
    const rapidjson::ParseResult result = reader.Parse<rapidjson::kParseFullPrecisionFlag>(stream, builder);
    // A handler's refusal makes the reader report an error too, so the builder's fault goes first:
    // it names the key.
    if (!builder.fault().empty())
        throw SourceError(file, builder.faultLine(), builder.fault());
    if (result.IsError())
        throw SourceError(file, lineAt(text, result.Offset()),
                          std::string("malformed JSON: ") + rapidjson::GetParseError_En(result.Code()));
    return std::move(builder.root());
}

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw SourceError(file.string(), 1, "cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Json readJson(const std::filesystem::path& file)
{
    return parseJson(readFile(file), file.string());
}

} // namespace content
