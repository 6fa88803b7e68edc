/*
 * Feeds the JSON examples of the documentation to the engine's own readers, so that the page and
 * the code cannot drift apart unnoticed. The helper cuts the fenced blocks of one format out of
 * the page, and the test hands each to the reader of that format.
 */
#include "engine/animation/ArmatureData.h"
#include "engine/animation/ParticleData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

/// The JSON examples of the formats page whose "format" is `kind`.
std::vector<std::string> examplesOf(const std::string& kind)
{
    std::ifstream file(test::sourceFolder() / "docs" / "formats.md");
    std::stringstream text;
    text << file.rdbuf();
    const std::string page = text.str();
    std::vector<std::string> examples;
    for (std::size_t at = 0; (at = page.find("```json\n", at)) != std::string::npos;) {
        // The opening fence and its newline are 8 characters, so the example's text begins here.
        at += 8;
        std::string example = page.substr(at, page.find("```", at) - at);
        // Matches this exact spelling, with one space after the colon; an example spaced otherwise
        // is passed over.
        if (example.find("\"format\": \"" + kind + "\"") != std::string::npos)
            examples.push_back(std::move(example));
    }
    return examples;
}

TEST(FormatExamplesTest, TheReadersTakeTheExamplesOfTheirFormats)
{
    test::LogCapture log;
    const auto armatures = examplesOf("armature");
    // A page that cannot be opened reads as empty text and gives no examples. Without this check
    // the loop would then pass having tested nothing.
    ASSERT_FALSE(armatures.empty());
    for (const std::string& example : armatures) {
        const auto data = engine::readArmatureFile(example, "example.ExportJson");
        ASSERT_NE(data, nullptr) << log.text();
        EXPECT_FALSE(data->armatures.empty());
    }
    const auto emitters = examplesOf("particles");
    ASSERT_FALSE(emitters.empty());
    for (const std::string& example : emitters)
        EXPECT_NE(engine::readParticleFile(example, "example.plist"), nullptr) << log.text();
}

} // namespace
