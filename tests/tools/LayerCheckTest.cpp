/*
 * Runs the Python layer check on a small source tree built in a temporary folder, and compares its
 * exit status and messages with one table of includes. Both tests build their tree from that
 * table: the first writes all rows and expects a message for each forbidden include and none for
 * the others, the second writes only the allowed rows and expects success with no output. A new
 * row is therefore picked up by the first test, and by the second too when its fault is empty.
 */
#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"
#include "tools/content/Process.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;

// Only the including file is written to the tree, not the header it names, so the script has to
// judge an include by its path alone.
struct Include
{
    const char* file;
    // Goes between the quotes as it stands and must come back unchanged in the message, including
    // the leading ../ of the engine row.
    const char* included;
    const char* fault; // empty when the include is allowed
};

// Each file includes one header; the check runs once over all of them.
constexpr Include kIncludes[] = {
    {"Classes/GameLogic/Farm/FarmScene.cpp", "GameLogic/Menu/AlertPanel.h", "another screen's"},
    {"Classes/GameLogic/Friends/Mail.cpp", "GameLogic/Guide/GuideScene.h", "another screen's"},
    {"Classes/GameLogic/MapScene/MapScene.cpp", "GameLogic/MapScene/Slots/Lottery.h", "another screen's"},
    {"Classes/GameLogic/MapScene/Slots/Lottery.cpp", "GameLogic/MapScene/MapScene.h", "another screen's"},
    {"Classes/GameLogic/Common/Dialog.cpp", "GameLogic/Menu/AlertPanel.h", "a layer above"},
    {"Classes/GameLogic/Player/Data.cpp", "GameLogic/Common/Dialog.h", "a layer above"},
    {"engine/core/Ref.cpp", "../Classes/GameLogic/Player/Data.h", "lies in no layer"},
    {"Classes/GameLogic/Player/Wait.cpp", "engine/render/Sprite.h", "drawing, in rules or data"},
    {"Classes/GameLogic/Player/Lives.cpp", "engine/scene/Scheduler.h", "drawing, in rules or data"},
    {"Classes/GameLogic/Board/Fill.cpp", "engine/actions/MoveTo.h", "drawing, in rules or data"},
    {"Classes/GameLogic/Board/Goal.cpp", "engine/text/Label.h", "drawing, in rules or data"},
    {"Classes/GameLogic/Model/Slots.cpp", "engine/ui/Widget.h", "drawing, in rules or data"},
    {"Classes/GameLogic/Model/Sheets.h", "engine/animation/Armature.h", "drawing, in rules or data"},
    {"Classes/GameLogic/Player/Popup.cpp", "MGF/View/GamePopupLayer.h", "drawing, in rules or data"},
    {"Classes/GameLogic/MapScene/Info.cpp", "GameLogic/MapScene/MapScene.h", ""},
    {"Classes/GameLogic/MapScene/Slots/Reels.cpp", "GameLogic/MapScene/Slots/Lottery.h", ""},
    {"Classes/GameLogic/Shop/Shop.cpp", "GameLogic/Common/AlertPanel.h", ""},
    {"Classes/GameLogic/App/Wiring.cpp", "GameLogic/Menu/RatePanel.h", ""},
    {"Classes/GameLogic/Board/Rules.cpp", "engine/core/Ref.h", ""},
    {"Classes/GameLogic/Player/Save.cpp", "engine/io/Settings.h", ""},
    {"Classes/GameLogic/Model/Model.cpp", "MGF/App/MGF_GameModel.h", ""},
    {"Classes/GameLogic/BoardView/Piece.cpp", "engine/render/Sprite.h", ""},
    {"Classes/MGF/App/Timer.cpp", "engine/scene/Scheduler.h", ""},
};

TEST(LayerCheckTest, FailsOnEveryIncludeAgainstTheLayersAndOnNoOther)
{
    const test::TempFolder tree;
    for (const Include& include : kIncludes)
        tree.write(include.file, std::string("#include \"") + include.included + "\"\n");

    const content::ProcessResult result = content::runProcess(
        {"python3", (test::sourceFolder() / "tools/check_layers.py").string(), tree.path().string()});

    // Python also exits with 1 on an uncaught exception, so the status means little without the
    // messages checked below.
    EXPECT_EQ(result.status, 1) << result.output;
    for (const Include& include : kIncludes) {
        // The include is the only line of its file, hence the fixed ":1:". The Dialog.cpp row, for
        // example, expects "Classes/GameLogic/Common/Dialog.cpp:1: may not include
        // GameLogic/Menu/AlertPanel.h (a layer above)".
        const std::string line = std::string(include.file) + ":1: may not include " + include.included;
        if (*include.fault)
            EXPECT_THAT(result.output, HasSubstr(line + " (" + include.fault + ")"));
        else
            EXPECT_THAT(result.output, Not(HasSubstr(include.file)));
    }
}

TEST(LayerCheckTest, PassesATreeThatKeepsToTheLayers)
{
    const test::TempFolder tree;
    for (const Include& include : kIncludes)
        if (!*include.fault)
            tree.write(include.file, std::string("#include \"") + include.included + "\"\n");

    const content::ProcessResult result = content::runProcess(
        {"python3", (test::sourceFolder() / "tools/check_layers.py").string(), tree.path().string()});

    EXPECT_EQ(result.status, 0) << result.output;
    // Silence is part of the contract: a closing summary line in the script would fail here.
    EXPECT_EQ(result.output, "");
}

} // namespace
