/*
 * Checks a byte stream that appends typed fields at its end and takes them off again from a
 * separate read position. Most tests write a few fields, compare the raw bytes through bytesOf,
 * then read the fields back in the order they were written, since nothing in the bytes says what
 * type comes next. Texts, arrays and times carry a 16-bit count in front. The later tests move the
 * read position by hand and send the bytes through files, plain and masked.
 */
#include "MGF/Storage/MGF_Ext_DataStream.h"

#include "MGF/Storage/MGF_IO.h"
#include "MGF/Util/MGF_Helper.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Copies out the whole content unmasked. Neither this nor a write moves the read position, so a
// test can look at the bytes halfway and still read from the first field.
std::string bytesOf(MGF_Ext_DataStream& stream)
{
    std::string text;
    stream.wrap(text, false);
    return text;
}

} // namespace

TEST(MGF_Ext_DataStream, WritesLittleEndianFieldsAndReadsThemBack)
{
    MGF_Ext_DataStream stream;
    stream.write_int32(1);
    stream.write_int16(-2);
    // The length 6 is spelled out because the literal holds zero bytes, which would otherwise end
    // it after the first byte. -2 is 0xFFFE, so its low byte fe comes first.
    EXPECT_EQ(bytesOf(stream), std::string("\x01\x00\x00\x00\xfe\xff", 6));
    stream.write_int64(0x0102030405060708);
    stream.write_int8(-3);
    stream.write_float32(-1.5f);
    stream.write(4000000000u);
    stream.write_utf8("caf\xc3\xa9");
    // Skips the int32 and int16 (4 + 2 bytes) to look at the eight bytes of the int64 alone.
    EXPECT_EQ(bytesOf(stream).substr(6, 8), "\x08\x07\x06\x05\x04\x03\x02\x01");

    EXPECT_EQ(stream.read_int32(), 1);
    EXPECT_EQ(stream.read_int16(), -2);
    EXPECT_EQ(stream.read_int64(), 0x0102030405060708);
    EXPECT_EQ(stream.read_int8(), -3);
    EXPECT_EQ(stream.read_float32(), -1.5f);
    EXPECT_EQ(static_cast<std::uint32_t>(stream.read_int32()), 4000000000u);
    EXPECT_EQ(stream.read_utf8(), "caf\xc3\xa9");
    // By now each field has been taken, so this read finds not even a count and gives an empty
    // text.
    EXPECT_EQ(stream.read_utf8(), "");
}

TEST(MGF_Ext_DataStream, AReadPastTheEndGivesZerosAndKeepsItsPlace)
{
    MGF_Ext_DataStream stream;
    stream.parse("\x01\x02\x03", false);
    // Four bytes are asked for and three are left: the result is 0 and the position stays at 0.
    // That is why the next read still finds 01 02 and gives 0x0201, leaving 03 for the last one.
    EXPECT_EQ(stream.read_int32(), 0);
    EXPECT_EQ(stream.read_int16(), 0x0201);
    EXPECT_EQ(stream.read_int8(), 3);
    EXPECT_EQ(stream.read_float32(), 0.0f);

    // The count says 5 but only two bytes follow. The text still gets the length its count
    // promised, filled up with zeros.
    stream.parse(std::string("\x05\x00xy", 4), false);
    EXPECT_EQ(stream.read_utf8(), std::string("xy\0\0\0", 5));
}

TEST(MGF_Ext_DataStream, CountsAreUnsignedSixteenBits)
{
    MGF_Ext_DataStream stream;
    const std::string long40k(40000, 'q');
    stream.write_utf8(long40k);
    // 40000 is 0x9C40, stored as 40 9c. Read as a signed 16-bit number it would be negative, so
    // this length shows that the count is unsigned.
    EXPECT_EQ(bytesOf(stream).substr(0, 2), "\x40\x9c");
    EXPECT_EQ(stream.read_utf8(), long40k);

    // Past the count's reach only what the count can say is written, so the file stays readable.
    const test::LogCapture log;
    stream.clear();
    stream.write_utf8(std::string(70000, 'z'));
    stream.write_int8(9);
    // Two count bytes, the 65535 characters that fit, and the int8. Had all 70000 characters been
    // written under a smaller count, the 9 would not be found right behind the text.
    EXPECT_EQ(stream.getLength(), 2 + 65535 + 1);
    EXPECT_EQ(stream.read_utf8().size(), 65535u);
    EXPECT_EQ(stream.read_int8(), 9);
    EXPECT_NE(log.text(), "");
}

TEST(MGF_Ext_DataStream, VectorsAndRawBlocksCarryTheirCount)
{
    MGF_Ext_DataStream stream;
    stream.write(std::vector<std::int8_t>{});
    EXPECT_EQ(bytesOf(stream), std::string("\0\0", 2));
    stream.write(std::vector<std::int32_t>{-1, 7});
    stream.write(std::vector<std::int16_t>{300});
    const unsigned char raw[] = {9, 8, 7};
    // 65535 would come back as -1 from a signed 16-bit field.
    const std::uint16_t shorts[] = {65535};
    const std::uint32_t words[] = {4000000000u, 1};
    stream.write(raw, 3);
    stream.write(shorts, 1);
    stream.write(words, 2);
    // A null block must not bring its claimed three elements into the stream; the last read of
    // this test finds an empty array.
    stream.write(static_cast<const unsigned char*>(nullptr), 3);

    EXPECT_TRUE(stream.read_array_int8().empty());
    std::vector<std::int32_t> ints{1, 2, 3};
    stream.read(ints);
    // Reading into a vector appends: the three values already there stay in front.
    EXPECT_EQ(ints, (std::vector<std::int32_t>{1, 2, 3, -1, 7}));
    EXPECT_EQ(stream.read_array_int16(), std::vector<std::int16_t>{300});
    // These reads are given no buffer size, so each buffer has room for 65535 elements, the most a
    // 16-bit count can announce.
    unsigned char rawBack[65535] = {};
    std::uint16_t shortsBack[65535] = {};
    std::uint32_t wordsBack[65535] = {};
    unsigned int count = 0;
    stream.read(rawBack, &count);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(rawBack[2], 7);
    stream.read(shortsBack, &count);
    EXPECT_EQ(shortsBack[0], 65535);
    stream.read(wordsBack, &count);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(wordsBack[0], 4000000000u);
    EXPECT_EQ(stream.read_array_int32(), std::vector<std::int32_t>{});
}

TEST(MGF_Ext_DataStream, StoresTimesAsLocalDateTexts)
{
    // The text is in local time, so the zone is fixed to make the expected date hold on any
    // machine.
    setenv("TZ", "UTC0", 1);
    MGF_Ext_DataStream stream;
    const std::time_t time = 1'000'000'000;
    stream.write(&time);
    stream.write(static_cast<const std::time_t*>(nullptr));
    // 0x13 is 19, the length of the date text. Nothing follows it, so the null time added no
    // bytes, not even a count.
    EXPECT_EQ(bytesOf(stream), std::string("\x13\x00", 2) + "2001-09-09 01:46:40");
    std::time_t back = 0;
    stream.read(&back);
    EXPECT_EQ(back, time);
    unsetenv("TZ");
}

TEST(MGF_Ext_DataStream, SeeksWithinItsBytes)
{
    MGF_Ext_DataStream stream;
    // Seeking in a stream with no bytes must do no harm to the parse that follows.
    stream.seek(3, 0);
    stream.parse("0123456789", false);
    struct Case
    {
        int offset, origin, from, expected;
    };
    // Origin 0 counts from the start, 1 from the current place (4 + 2 = 6) and 2 from the last
    // byte, so offset 0 gives '9'. An unknown origin such as 7 leaves the place at 4. -3 stops at
    // the start, and an expected 10 stands for the end, where a read gives 0.
    for (const Case& c : {Case{-3, 0, 0, 0}, {20, 0, 0, 10}, {0, 2, 0, 9}, {5, 2, 0, 10}, {2, 1, 4, 6}, {1, 7, 4, 4}}) {
        stream.seek(c.from, 0);
        stream.seek(c.offset, c.origin);
        EXPECT_EQ(stream.read_int8(), c.expected < 10 ? '0' + c.expected : 0) << c.offset << "," << c.origin;
    }
}

TEST(MGF_Ext_DataStream, SavesAndLoadsMaskedFiles)
{
    const test::WritableFolder folder;
    const std::string path = MGF_IO::file_get_writePath("userData.txt");
    MGF_Ext_DataStream stream;
    // Saving an empty stream counts as success but makes no file.
    EXPECT_TRUE(stream.save(path, true));
    EXPECT_FALSE(std::filesystem::exists(path));

    stream.write_utf8("player");
    stream.write_int32(42);
    ASSERT_TRUE(stream.save(path, true));
    const std::string plain = bytesOf(stream);
    EXPECT_NE(folder.read("userData.txt"), plain);

    MGF_Ext_DataStream loaded;
    // This byte has to vanish: load replaces the content, otherwise the text's count would be read
    // from the wrong place.
    loaded.write_int8(1);
    ASSERT_TRUE(loaded.load(path, true));
    EXPECT_EQ(loaded.read_utf8(), "player");
    EXPECT_EQ(loaded.read_int32(), 42);
    // Loading without unmasking gives the bytes as they lie in the file. Unmasking them by hand
    // shows that the file uses the same mask as MGF_Helper.
    ASSERT_TRUE(loaded.load(path, false));
    std::string masked = bytesOf(loaded);
    MGF_Helper::decryption(masked, -1);
    EXPECT_EQ(masked, plain);

    std::string wrapped;
    stream.wrap(wrapped, true);
    EXPECT_EQ(wrapped, folder.read("userData.txt"));
    loaded.parse(wrapped, true);
    EXPECT_EQ(bytesOf(loaded), plain);

    // A failed load leaves the stream empty rather than with its former content.
    EXPECT_FALSE(loaded.load(path + ".missing", false));
    EXPECT_EQ(loaded.getLength(), 0);
    EXPECT_FALSE(stream.save(MGF_IO::file_get_writePath("no/folder/file"), false));
}

TEST(MGF_Ext_DataStream, EmptyStreamsLeaveTextsAlone)
{
    MGF_Ext_DataStream stream;
    EXPECT_TRUE(stream.parse("", false));
    EXPECT_EQ(stream.getLength(), 0);
    std::string text = "untouched";
    // With nothing to hand over, wrap reports success and does not clear the target, so a caller
    // can't take an unchanged text for a failure.
    EXPECT_TRUE(stream.wrap(text, true));
    EXPECT_EQ(text, "untouched");
}
