/*
 * Checks each field against the bytes left before touching the stream. The first failure sticks,
 * so later reads give zero values.
 */
#include "GameLogic/Player/SaveReader.h"

namespace {

constexpr int kInt32Bytes = 4;
constexpr int kInt8Bytes = 1;
constexpr int kTextCountBytes = 2;

} // namespace

bool SaveReader::take(int bytes)
{
    // Subtracting avoids the overflow that m_used + bytes could run into.
    if (!m_ok || bytes < 0 || m_length - m_used < bytes) {
        m_ok = false;
        return false;
    }
    m_used += bytes;
    return true;
}

std::int32_t SaveReader::int32()
{
    return take(kInt32Bytes) ? m_stream.read_int32() : 0;
}

bool SaveReader::flag()
{
    return take(kInt8Bytes) && m_stream.read_int8() != 0;
}

std::string SaveReader::text()
{
    if (!take(kTextCountBytes))
        return {};
    // Lengths above 32767 arrive negative: -1 stands for 65535.
    const auto size = static_cast<std::uint16_t>(m_stream.read_int16());
    std::string bytes(size, '\0');
    if (!take(size))
        return {};
    m_stream.readBytes(bytes.data(), size);
    return bytes;
}

int SaveReader::count(int recordSize)
{
    const int value = int32();
    // With 100 bytes left and records of 8, a count of 12 passes and 13 fails.
    if (value < 0 || (recordSize > 0 && value > (m_length - m_used) / recordSize)) {
        m_ok = false;
        return 0;
    }
    return value;
}
