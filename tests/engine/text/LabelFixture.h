#pragma once

#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontTable.h"
#include "engine/text/TrueTypeFont.h"
#include "tests/engine/text/RecordingRenderer.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/WritableFolder.h"

#include <string>
#include <vector>

namespace test {

/// The error lines logged while it lives.
class ErrorLines
{
public:
    ErrorLines()
    {
        engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error)
                lines.emplace_back(line);
        });
    }
    ~ErrorLines() { engine::setLogSink({}); }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    std::vector<std::string> lines;
};

/// A running scene with our fonts behind the name "game.ttf", a throwaway search path, and a record of misses.
class LabelFixture : public SceneFixture
{
protected:
    static constexpr const char* kFontTable = R"({
      "format": "fonts",
      "faces": {
        "dosis": { "file": "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf" },
        "wqy": { "file": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" },
        "loma": { "file": "/usr/share/fonts/truetype/tlwg/Loma.ttf" }
      },
      "default": ["dosis", "wqy", "loma"],
      "aliases": { "game.ttf": ["dosis", "wqy", "loma"], "plain.ttf": ["wqy"] }
    })";

    LabelFixture()
    {
        folder.write("fonts.json", kFontTable);
        engine::FontTable::instance().reset();
        engine::setMissingHandler([this](engine::MissingKind kind, std::string_view name) {
            misses.push_back(std::string(engine::missingKindName(kind)) + " " + std::string(name));
        });
        setWindow(540, 960);
    }
    ~LabelFixture() override
    {
        engine::setMissingHandler({});
        engine::FontTable::instance().reset();
        engine::BitmapFont::dropAll();
        engine::TrueTypeFont::dropAll();
    }

    /// A window of that many pixels over a 540 by 960 design.
    void setWindow(float width, float height)
    {
        director().setFrameSize({width, height});
        director().setDesignResolutionSize({540, 960}, engine::ResolutionPolicy::ShowAll);
    }

    /// Draws the node alone, in its parent's space, and gives the quads.
    static std::vector<RecordingRenderer::Quad> drawn(engine::Node& node)
    {
        RecordingRenderer renderer;
        node.visit(renderer, engine::Transform::identity());
        return renderer.quads;
    }

    WritableFolder folder;
    std::vector<std::string> misses;
};

} // namespace test
