#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

/// The format of every file in which the game keeps its own state: fields appended one after another, little-endian,
/// with no header. A reader takes back the same sequence of field kinds.
///
/// Counted fields (strings, vectors, raw blocks) carry a 16-bit count, so they hold at most 65,535 elements; longer
/// ones are cut there, with a line in the log. Reads past the end give zeros and leave the read position, so a short
/// file yields zeros for its missing fields.
class MGF_Ext_DataStream
{
public:
    static constexpr std::size_t kMaxCount = 0xFFFF;

    MGF_Ext_DataStream() = default;
    virtual ~MGF_Ext_DataStream();

    void clear();
    int getLength() const;
    /// Origin 0: from the start; 1: from the read position; 2: from the last byte. Kept within the bytes.
    void seek(int offset, int origin);

    void writeBytes(const void* bytes, int count);
    /// Copies the next `count` bytes, or zeros without moving when fewer are left.
    void readBytes(void* destination, int count);

    void write_int8(std::int8_t value);
    void write_int16(std::int16_t value);
    void write_int32(std::int32_t value);
    void write_int64(std::int64_t value);
    void write_float32(float value);
    void write_utf8(const std::string& text);
    void write(int value);
    void write(unsigned int value);
    /// A time as its local date text; nothing for a null pointer.
    void write(const std::time_t* time);
    void write(const std::vector<std::int32_t>& values);
    void write(const std::vector<std::int16_t>& values);
    void write(const std::vector<std::int8_t>& values);
    /// Raw blocks: a count, then the elements; nothing at all for a null pointer.
    void write(const unsigned char* values, unsigned int count);
    void write(const std::uint16_t* values, unsigned int count);
    void write(const std::uint32_t* values, unsigned int count);

    std::int8_t read_int8();
    std::int16_t read_int16();
    std::int32_t read_int32();
    std::int64_t read_int64();
    float read_float32();
    /// Always of the counted length: bytes past the end arrive as zeros.
    std::string read_utf8();
    void read(std::time_t* time);
    /// Appends to what the vector holds.
    void read(std::vector<std::int32_t>& values);
    void read(std::vector<std::int16_t>& values);
    void read(std::vector<std::int8_t>& values);
    std::vector<std::int32_t> read_array_int32();
    std::vector<std::int16_t> read_array_int16();
    std::vector<std::int8_t> read_array_int8();
    /// Raw blocks: stores the count, then that many elements; the array must have room for 65,535.
    void read(unsigned char* values, unsigned int* count);
    void read(std::uint16_t* values, unsigned int* count);
    void read(std::uint32_t* values, unsigned int* count);

    /// Replaces the content with the file at the full `path`, unmasking it when asked. False for a missing or empty
    /// file, which leaves the stream empty.
    bool load(const std::string& path, bool masked);
    /// Replaces the file with the content, masked when asked. An empty stream touches no file.
    bool save(const std::string& path, bool masked);
    bool parse(const std::string& text, bool masked);
    /// The content as a string, masked when asked; an empty stream leaves `text` alone.
    bool wrap(std::string& text, bool masked);

private:
    std::uint64_t readLittleEndian(int size);
    void writeLittleEndian(std::uint64_t value, int size);
    /// Writes the count of a field and returns how many elements to write after it.
    std::size_t writeCount(std::size_t count);
    std::size_t readCount();

    std::vector<std::uint8_t> m_vBytes;
    int m_nPosition = 0;
};
