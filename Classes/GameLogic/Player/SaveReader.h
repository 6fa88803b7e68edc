#pragma once

#include "MGF/Storage/MGF_Ext_DataStream.h"

#include <cstdint>
#include <string>

/// Reads fields from a stream and notices when they run past its end, so that a save file cut short, or one whose
/// counts promise more than it holds, is told apart from a sound one. Once out of bytes, every read gives zero.
class SaveReader
{
public:
    explicit SaveReader(MGF_Ext_DataStream& stream) : m_stream(stream), m_length(stream.getLength()) {}

    std::int32_t int32();
    bool flag();
    std::string text();
    /// A count of records of at least `recordSize` bytes each; a count the remaining bytes cannot hold fails the read.
    int count(int recordSize);

    bool ok() const { return m_ok; }

private:
    bool take(int bytes);

    MGF_Ext_DataStream& m_stream;
    int m_length;
    int m_used = 0;
    bool m_ok = true;
};
