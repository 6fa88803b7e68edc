/*
 * Checks that opening a file gives a view of its exact bytes, and that a missing file, an empty
 * one or a folder gives null.
 */
#include "engine/io/MappedFile.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(MappedFileTest, MapsTheBytesOncePerPathWhileHeldAndNothingForAMissingOrEmptyFile)
{
    test::TempFolder folder;
    const std::string text = "glyphs and kerning";
    const std::string file = folder.write("face.ttf", text).string();
    const auto mapped = engine::MappedFile::open(file);
    ASSERT_NE(mapped, nullptr);
    const std::span<const std::uint8_t> bytes = mapped->bytes();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), text);
    // Compares the pointers, not the contents: `mapped` is still held, so the second open must
    // return the very same object.
    EXPECT_EQ(engine::MappedFile::open(file), mapped) << "shared while held";

    // What is mapped stays readable when the file goes.
    std::filesystem::remove(file);
    // On POSIX systems removing a file takes away its name, while the data lives on as long as a
    // mapping refers to it.
    EXPECT_EQ(mapped->bytes()[0], 'g');

    EXPECT_EQ(engine::MappedFile::open((folder.path() / "absent.ttf").string()), nullptr);
    EXPECT_EQ(engine::MappedFile::open(folder.write("empty.ttf", "").string()), nullptr);
    EXPECT_EQ(engine::MappedFile::open(folder.path().string()), nullptr) << "a folder";
}

} // namespace
