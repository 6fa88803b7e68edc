/*
 * Sets up a known world for the armature tests: emptied caches, three white pictures held in
 * memory, and one armature file on disk that describes a hen. A test derived from it loads that
 * file through the cache, steps the scene, and reads what was reported missing from a list of
 * strings. Part of this state lives in singletons that every test shares, so the constructor
 * clears it on the way in and the destructor undoes it before the members go.
 */
#pragma once

#include "engine/animation/ArmatureCache.h"
#include "engine/core/Missing.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/WritableFolder.h"

#include <string>
#include <vector>

namespace test {

/// A hen of two bones at 8 frames a second, so that a frame lasts exactly 1/8 s; its pictures are frames made in
/// memory. The body is 20 by 10 at the origin; the head, 10 by 10, sits at (30, 50) and draws behind the body.
inline constexpr const char* kHenFile = R"({
  "format": "armature",
  "frameRate": 8,
  "armatures": [
    { "name": "hen",
      "bones": [
        { "name": "body", "pictures": ["body.png"] },
        { "name": "head", "parent": "body", "position": [30, 50], "z": -1,
          "pictures": ["head.png", { "frame": "beak.png", "anchor": [0, 0] }] }
      ],
      "movements": [
        { "name": "idle", "duration": 4, "loop": true,
          "bones": { "head": [ { "frame": 0 }, { "frame": 2, "rotation": -8, "picture": 1, "event": "blink" },
                               { "frame": 4 } ] } },
        { "name": "peck", "duration": 4,
          "bones": { "head": [ { "frame": 0, "event": "lift" },
                               { "frame": 2, "position": [10, -20], "opacity": 0, "event": "peck" },
                               { "frame": 4 } ],
                     "body": [ { "frame": 2, "event": "thud" } ] } }
      ] }
  ]
})";

class ArmatureFixture : public SceneFixture
{
protected:
    ArmatureFixture()
    {
        engine::ArmatureCache::instance().clear();
        engine::SpriteFrameCache::destroyInstance();
        addFrame("body.png", 20, 10);
        addFrame("head.png", 10, 10);
        addFrame("beak.png", 4, 4);
        folder.write("anim/hen.ExportJson", kHenFile);
        engine::setMissingHandler([this](engine::MissingKind kind, std::string_view name) {
            misses.push_back(std::string(engine::missingKindName(kind)) + " " + std::string(name));
        });
    }
    // The handler goes first because it captures this object. Waiting comes before clearing, so
    // that no background load is still at work when the cache is emptied and the folder goes.
    ~ArmatureFixture() override
    {
        engine::setMissingHandler({});
        engine::ArmatureCache::instance().waitForLoads();
        engine::ArmatureCache::instance().clear();
    }

    // The frame covers its whole texture, unrotated and untrimmed. At four bytes a pixel, 20 by 10
    // takes 800 bytes, all of them 255.
    static void addFrame(const std::string& name, int width, int height)
    {
        auto* texture = engine::Texture::createWithPixels(
            std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255), width, height);
        const engine::Size size(static_cast<float>(width), static_cast<float>(height));
        engine::SpriteFrameCache::instance().addSpriteFrame(
            engine::SpriteFrame::create(texture, {{0, 0}, size}, false, {}, size), name);
    }

    WritableFolder folder;
    // One entry per report: the name of the kind, a space, then the name that was not found.
    std::vector<std::string> misses;
};

} // namespace test
