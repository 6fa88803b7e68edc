/*
 * Keeps a byte buffer that writes append to and reads walk through with a separate position.
 * Numbers pass through writeLittleEndian and readLittleEndian, and a text is a 16-bit count
 * followed by its bytes. No type tag is stored, so reads must follow the order and widths of the
 * writes. load and parse clear the buffer and the position before refilling, while save and wrap
 * take the whole buffer wherever the position stands.
 */
#include "MGF/Storage/MGF_Ext_DataStream.h"

#include "MGF/Storage/MGF_IO.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

#include <bit>
#include <cstring>
#include <memory>

namespace {

constexpr int kBitsPerByte = 8;

} // namespace

MGF_Ext_DataStream::~MGF_Ext_DataStream()
{
    clear();
}

void MGF_Ext_DataStream::clear()
{
    m_vBytes.clear();
    m_nPosition = 0;
}

int MGF_Ext_DataStream::getLength() const
{
    return static_cast<int>(m_vBytes.size());
}

// An unknown origin leaves the position where it is. The upper bound is the length itself, one
// past the last byte: in 10 bytes, origin 2 with offset 0 gives 9, and with offset 5 gives 14,
// clamped to 10.
void MGF_Ext_DataStream::seek(int offset, int origin)
{
    const long long length = getLength();
    if (length <= 0)
        return;
    long long position = m_nPosition;
    if (origin == 0)
        position = offset;
    else if (origin == 1)
        position = m_nPosition + static_cast<long long>(offset);
    else if (origin == 2)
        position = length - 1 + offset;
    m_nPosition = static_cast<int>(std::clamp(position, 0LL, length));
}

// Appends at the end whatever the read position, so a seek before a write does not overwrite
// earlier bytes.
void MGF_Ext_DataStream::writeBytes(const void* bytes, int count)
{
    if (!bytes || count <= 0)
        return;
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    m_vBytes.insert(m_vBytes.end(), first, first + count);
}

void MGF_Ext_DataStream::readBytes(void* destination, int count)
{
    if (!destination || count <= 0)
        return;
    // A read is all or nothing: with 3 bytes left, a 4-byte read yields zeros and a 2-byte read
    // after it still gets real data. The sum is widened so that a large count cannot overflow int.
    if (static_cast<long long>(m_nPosition) + count > getLength()) {
        std::memset(destination, 0, static_cast<std::size_t>(count));
        return;
    }
    std::memcpy(destination, m_vBytes.data() + m_nPosition, static_cast<std::size_t>(count));
    m_nPosition += count;
}

// The size must not exceed 8, the room in the local array. A short read leaves that array zeroed,
// so the value is 0.
std::uint64_t MGF_Ext_DataStream::readLittleEndian(int size)
{
    std::uint8_t bytes[sizeof(std::uint64_t)] = {};
    readBytes(bytes, size);
    std::uint64_t value = 0;
    // Starts at the last, most significant byte: the bytes 34 12 give 0x12 first and then 0x1234.
    for (int i = size - 1; i >= 0; --i)
        value = (value << kBitsPerByte) | bytes[i];
    return value;
}

void MGF_Ext_DataStream::writeLittleEndian(std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        m_vBytes.push_back(static_cast<std::uint8_t>(value >> (kBitsPerByte * i)));
}

// Callers must write exactly the returned number of elements. For 70,000 the stored count is
// 65,535, and anything written beyond it would be read back as the next field.
std::size_t MGF_Ext_DataStream::writeCount(std::size_t count)
{
    if (count > kMaxCount) {
        engine::logError("a stored field of %zu elements is cut to %zu", count, kMaxCount);
        count = kMaxCount;
    }
    writeLittleEndian(count, sizeof(std::uint16_t));
    return count;
}

std::size_t MGF_Ext_DataStream::readCount()
{
    return static_cast<std::size_t>(readLittleEndian(sizeof(std::uint16_t)));
}

// Single values -----------------------------------------------------------------------------------------------------

void MGF_Ext_DataStream::write_int8(std::int8_t value)
{
    writeLittleEndian(static_cast<std::uint8_t>(value), 1);
}

void MGF_Ext_DataStream::write_int16(std::int16_t value)
{
    // The cast keeps the bit pattern, so -1 is stored as FF FF and read_int16 casts it back to -1.
    writeLittleEndian(static_cast<std::uint16_t>(value), 2);
}

void MGF_Ext_DataStream::write_int32(std::int32_t value)
{
    writeLittleEndian(static_cast<std::uint32_t>(value), 4);
}

void MGF_Ext_DataStream::write_int64(std::int64_t value)
{
    writeLittleEndian(static_cast<std::uint64_t>(value), 8);
}

void MGF_Ext_DataStream::write_float32(float value)
{
    // Stores the bits of the float rather than a rounded number: 1.0f is 0x3F800000 and goes out
    // as 00 00 80 3F.
    writeLittleEndian(std::bit_cast<std::uint32_t>(value), 4);
}

void MGF_Ext_DataStream::write_utf8(const std::string& text)
{
    // The argument is evaluated before the call, so the count lands in the buffer ahead of the
    // text.
    writeBytes(text.data(), static_cast<int>(writeCount(text.size())));
}

void MGF_Ext_DataStream::write(int value)
{
    write_int32(value);
}

void MGF_Ext_DataStream::write(unsigned int value)
{
    // Values above the signed range keep their bits: 3,000,000,000 comes back from read_int32 as
    // -1,294,967,296 until cast to unsigned.
    write_int32(static_cast<std::int32_t>(value));
}

void MGF_Ext_DataStream::write(const std::time_t* time)
{
    if (time)
        write_utf8(MGF_Helper::time_ttos(time));
}

std::int8_t MGF_Ext_DataStream::read_int8()
{
    return static_cast<std::int8_t>(readLittleEndian(1));
}

std::int16_t MGF_Ext_DataStream::read_int16()
{
    return static_cast<std::int16_t>(readLittleEndian(2));
}

std::int32_t MGF_Ext_DataStream::read_int32()
{
    return static_cast<std::int32_t>(readLittleEndian(4));
}

std::int64_t MGF_Ext_DataStream::read_int64()
{
    return static_cast<std::int64_t>(readLittleEndian(8));
}

float MGF_Ext_DataStream::read_float32()
{
    return std::bit_cast<float>(static_cast<std::uint32_t>(readLittleEndian(4)));
}

std::string MGF_Ext_DataStream::read_utf8()
{
    std::string text(readCount(), '\0');
    // Reading byte by byte keeps whatever part of a truncated text exists; one block read would
    // turn the whole text into zeros.
    for (char& c : text)
        c = static_cast<char>(read_int8());
    return text;
}

void MGF_Ext_DataStream::read(std::time_t* time)
{
    // With a null pointer the field is not consumed, and the next read starts at its count.
    if (time)
        MGF_Helper::time_stot(read_utf8(), time);
}

// Whole-stream transfer ---------------------------------------------------------------------------------------------

bool MGF_Ext_DataStream::load(const std::string& path, bool masked)
{
    // Cleared before the file is read, so a failed read or unmasking also leaves the stream empty.
    clear();
    std::string contents = MGF_IO::file_get_contents(path);
    if (contents.empty())
        return false;
    if (masked && !MGF_Helper::decryption(contents, -1))
        return false;
    writeBytes(contents.data(), static_cast<int>(contents.size()));
    return true;
}

bool MGF_Ext_DataStream::save(const std::string& path, bool masked)
{
    if (m_vBytes.empty())
        return true;
    if (!masked)
        return MGF_IO::file_put_contents(path, m_vBytes.data(), getLength(), "wb");
    // The mask is applied to a separate buffer, so the stream stays readable after saving. The
    // length written is that of the plain bytes, which the masked buffer must therefore cover.
    const std::vector<unsigned char> copy = MGF_Helper::encryption(m_vBytes.data(), getLength());
    return !copy.empty() && MGF_IO::file_put_contents(path, copy.data(), getLength(), "wb");
}

bool MGF_Ext_DataStream::parse(const std::string& text, bool masked)
{
    clear();
    std::string copy = text;
    if (masked)
        MGF_Helper::decryption(copy, -1);
    writeBytes(copy.data(), static_cast<int>(copy.size()));
    return true;
}

bool MGF_Ext_DataStream::wrap(std::string& text, bool masked)
{
    if (m_vBytes.empty())
        return true;
    // Masking works on this copy in the caller's string; the stream's own bytes do not change.
    text.assign(m_vBytes.begin(), m_vBytes.end());
    if (masked)
        MGF_Helper::encryption(text, -1);
    return true;
}
