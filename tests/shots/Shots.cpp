// Writes a picture of every registered screen and dialog, portrait and landscape, into the folder it is given.

#include "tests/shots/Shots.h"

#include "GameLogic/Guide/GuideScene.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/shots/TextFit.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace shots {

std::vector<Shot>& registered()
{
    static std::vector<Shot> shots;
    return shots;
}

Registration::Registration(std::string name, std::function<void(test::GameHarness&)> show)
{
    registered().push_back({std::move(name), std::move(show)});
}

void waitForStartUp(test::GameHarness& game)
{
    constexpr int kMostFrames = 600;
    for (int frame = 0; frame < kMostFrames && !GuideScene::getInstance(); ++frame)
        game.step();
}

} // namespace shots

namespace {

struct Orientation
{
    const char* name;
    engine::Size frame;
};

/// 9:16 unless SHOTS_FRAME gives the portrait window ("540x1170" for a taller phone); landscape is the same turned.
std::vector<Orientation> orientations()
{
    engine::Size portrait{540, 960};
    if (const char* frame = std::getenv("SHOTS_FRAME")) {
        int width = 0, height = 0;
        if (std::sscanf(frame, "%dx%d", &width, &height) == 2 && width > 0 && height > width)
            portrait = {static_cast<float>(width), static_cast<float>(height)};
        else
            std::fprintf(stderr, "SHOTS_FRAME \"%s\" is not a portrait window such as 540x1170; taking 540x960\n",
                         frame);
    }
    return {{"portrait", portrait}, {"landscape", {portrait.height, portrait.width}}};
}
/// Long enough for screens to finish coming in.
constexpr float kSettleSeconds = 1.5f;

/// The shots are in English unless SHOTS_LOCALE names another of the game's languages ("de", "ja_JP").
std::string shotLocale()
{
    const char* locale = std::getenv("SHOTS_LOCALE");
    return locale && *locale ? locale : "en_US";
}

/// Prints every text that leaves its box and every widget that leaves its parent; false when there is one.
bool textsFit(const shots::Shot& shot, const Orientation& orientation)
{
    const engine::Director& director = engine::Director::instance();
    const engine::Rect screen{director.getVisibleOrigin(), director.getVisibleSize()};
    bool fit = true;
    for (engine::Node* root : {static_cast<engine::Node*>(director.getRunningScene()), director.getOverlay()})
        for (const std::string& fault : shots::misfits(root, screen)) {
            std::fprintf(stderr, "%s %s (%s): %s\n", shot.name.c_str(), orientation.name, shotLocale().c_str(),
                         fault.c_str());
            fit = false;
        }
    return fit;
}

/// One picture; false, with the reason printed, when it cannot be taken or shows a text outside its box.
bool take(const shots::Shot& shot, const Orientation& orientation, const std::filesystem::path& folder)
{
    bool clean = true;
    test::GameHarness game({.frameSize = orientation.frame,
                            .drawn = true,
                            .onUnexpectedMiss =
                                [&](const std::string& what) {
                                    std::fprintf(stderr, "%s: the game missed %s\n", shot.name.c_str(), what.c_str());
                                    clean = false;
                                },
                            .locale = shotLocale()});
    if (!game.isRunning()) {
        std::fprintf(stderr, "%s: the game did not start\n", shot.name.c_str());
        return false;
    }
    try {
        shot.show(game);
    } catch (const std::exception& failure) {
        // A shot whose screen cannot be brought up says why, and the others are still taken.
        std::fprintf(stderr, "%s: %s\n", shot.name.c_str(), failure.what());
        return false;
    }
    game.wait(kSettleSeconds);
    const engine::Image picture = game.picture();
    const std::filesystem::path file = folder / (shot.name + "_" + orientation.name + ".png");
    if (picture.empty() || !picture.savePng(file.string())) {
        std::fprintf(stderr, "%s: no picture\n", file.c_str());
        return false;
    }
    std::printf("%s\n", file.c_str());
    return textsFit(shot, orientation) && clean;
}

bool isWanted(const std::string& name, const std::string& beginnings)
{
    std::size_t from = 0;
    do {
        const std::size_t comma = std::min(beginnings.find(',', from), beginnings.size());
        if (name.starts_with(std::string_view(beginnings).substr(from, comma - from)))
            return true;
        from = comma + 1;
    } while (from <= beginnings.size());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder = argc > 1 ? argv[1] : "build/shots";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "Cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    // A second argument takes only the shots whose names begin with one of its comma-separated beginnings.
    const std::string only = argc > 2 ? argv[2] : "";
    bool allTaken = true;
    for (const Orientation& orientation : orientations())
        for (const shots::Shot& shot : shots::registered())
            if (isWanted(shot.name, only))
                allTaken = take(shot, orientation, folder) && allTaken;
    return allTaken ? 0 : 1;
}
