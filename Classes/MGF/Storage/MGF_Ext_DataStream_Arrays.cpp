/*
 * Adds the array fields to the stream, built on the count and single-value methods of the same
 * class. Each writer stores the count that writeCount returns and then that many elements; each
 * reader takes the count first and loops over it. The vector readers share appendRead, while the
 * raw-block readers fill memory that the caller provides.
 */
#include "MGF/Storage/MGF_Ext_DataStream.h"

// Counted vectors and raw blocks: a 16-bit count, then each element in its own width.

namespace {

// The member pointer selects the element width, so one loop serves the three vector types.
// Elements go behind those already in the vector.
template <typename Element>
void appendRead(MGF_Ext_DataStream& stream, std::vector<Element>& values, std::size_t count,
                Element (MGF_Ext_DataStream::*read)())
{
    values.reserve(values.size() + count);
    for (std::size_t i = 0; i < count; ++i)
        values.push_back((stream.*read)());
}

} // namespace

void MGF_Ext_DataStream::write(const std::vector<std::int32_t>& values)
{
    // The loop runs to the returned count, not to values.size(), so a vector of 70,000 writes
    // 65,535 elements and matches its stored count.
    const std::size_t count = writeCount(values.size());
    for (std::size_t i = 0; i < count; ++i)
        write_int32(values[i]);
}

void MGF_Ext_DataStream::write(const std::vector<std::int16_t>& values)
{
    const std::size_t count = writeCount(values.size());
    for (std::size_t i = 0; i < count; ++i)
        write_int16(values[i]);
}

void MGF_Ext_DataStream::write(const std::vector<std::int8_t>& values)
{
    const std::size_t count = writeCount(values.size());
    for (std::size_t i = 0; i < count; ++i)
        write_int8(values[i]);
}

void MGF_Ext_DataStream::write(const unsigned char* values, unsigned int count)
{
    if (!values)
        return;
    // Single bytes have no byte order, so the block is copied in one go. A count of zero still
    // writes the two count bytes, which keeps the field readable.
    writeBytes(values, static_cast<int>(writeCount(count)));
}

void MGF_Ext_DataStream::write(const std::uint16_t* values, unsigned int count)
{
    if (!values)
        return;
    const std::size_t written = writeCount(count);
    // The signed cast only carries the bits: 40,000 travels as -25,536, and the matching reader
    // casts it back to 40,000.
    for (std::size_t i = 0; i < written; ++i)
        write_int16(static_cast<std::int16_t>(values[i]));
}

void MGF_Ext_DataStream::write(const std::uint32_t* values, unsigned int count)
{
    if (!values)
        return;
    const std::size_t written = writeCount(count);
    for (std::size_t i = 0; i < written; ++i)
        write_int32(static_cast<std::int32_t>(values[i]));
}

void MGF_Ext_DataStream::read(std::vector<std::int32_t>& values)
{
    // readCount runs while the arguments are evaluated, before appendRead takes the first element,
    // so the count is consumed first as the format requires.
    appendRead(*this, values, readCount(), &MGF_Ext_DataStream::read_int32);
}

void MGF_Ext_DataStream::read(std::vector<std::int16_t>& values)
{
    appendRead(*this, values, readCount(), &MGF_Ext_DataStream::read_int16);
}

void MGF_Ext_DataStream::read(std::vector<std::int8_t>& values)
{
    appendRead(*this, values, readCount(), &MGF_Ext_DataStream::read_int8);
}

std::vector<std::int32_t> MGF_Ext_DataStream::read_array_int32()
{
    // Starts from an empty vector, because read appends; the result holds this field alone.
    std::vector<std::int32_t> values;
    read(values);
    return values;
}

std::vector<std::int16_t> MGF_Ext_DataStream::read_array_int16()
{
    std::vector<std::int16_t> values;
    read(values);
    return values;
}

std::vector<std::int8_t> MGF_Ext_DataStream::read_array_int8()
{
    std::vector<std::int8_t> values;
    read(values);
    return values;
}

// Elements past the end of the data read as zeros, one by one, so exactly the counted number is stored.
void MGF_Ext_DataStream::read(unsigned char* values, unsigned int* count)
{
    // If either pointer is null nothing is consumed, so the position still stands at this field's
    // count.
    if (!values || !count)
        return;
    *count = static_cast<unsigned int>(readCount());
    for (unsigned int i = 0; i < *count; ++i)
        values[i] = static_cast<unsigned char>(read_int8());
}

void MGF_Ext_DataStream::read(std::uint16_t* values, unsigned int* count)
{
    if (!values || !count)
        return;
    *count = static_cast<unsigned int>(readCount());
    for (unsigned int i = 0; i < *count; ++i)
        values[i] = static_cast<std::uint16_t>(read_int16());
}

void MGF_Ext_DataStream::read(std::uint32_t* values, unsigned int* count)
{
    if (!values || !count)
        return;
    *count = static_cast<unsigned int>(readCount());
    // Going through read_int32 one element at a time lets a truncated block keep its complete
    // elements, with zeros for the rest.
    for (unsigned int i = 0; i < *count; ++i)
        values[i] = static_cast<std::uint32_t>(read_int32());
}
