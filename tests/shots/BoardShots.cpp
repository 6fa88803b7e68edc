// The board in play: every kind of piece, and every stage of the pieces that have stages.
#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/GameLogic/Board/BoardPicture.h"
#include "tests/shots/Shots.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Paths.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int kCell = 180;
constexpr float kMargin = 0.94f;

// Fruit, fruit under mud (:1) and under a sky lock (@), bombs (:2x), and every other kind of piece.
constexpr const char* kEveryKind = R"(
    1    2    3    4    5    6    7    1:1  2:1
    3:1  4:1  5:1  6:1  7:1  1:23 2:22 3:21 4:20
    S    S:1  S:2  S:3  E    E:1  E:2  E:3  F
    g    g:1  g:2  G    G:1  G:2  G:3  I    J
    B    T    A    X:1  5@   6~   7+   1=   2
    3    4    5    6    7    1    2    3    4
    5    6    7    1    2    3    4    5    6
    7    1    2    3    4    5    6    7    1
    2    3    4    5    6    7    1    2    3
)";

/// What the game will load at start-up for its boards: the sheets and the armatures, from the built content.
void loadBoardContent()
{
    engine::files::addSearchPath((test::buildFolder() / "res").string());
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("pieces.plist");
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("board.plist");
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("play_ui0.plist");
    for (int k = 1; k <= 25; ++k)
        engine::ArmatureCache::instance().addFile("play_ani.bundle/play_ani_" + std::to_string(k) + ".ExportJson");
    for (int n = 1; n <= 14; ++n)
        engine::ArmatureCache::instance().addFile("play_ani.bundle/play_fx_" + std::to_string(n) + ".ExportJson");
}

void showBoard(test::GameHarness& game)
{
    static std::unique_ptr<GameModel_Chessboard> model;
    model = std::make_unique<GameModel_Chessboard>();
    test::drawBoard(*model, kEveryKind);
    for (int y = 0; y < model->getRows(); ++y)
        for (int x = 0; x < model->getCols(); ++x) {
            GameModel_ChessItemInfo& piece = *model->getItemInfo(x, y);
            piece.setBombStatus(false);
            if (model->getRuleInfo(x, y)->getBG() == 0)
                model->getRuleInfo(x, y)->m_nLand = CellLand::Base;
        }
    loadBoardContent();
    // The board starts the level's music, which the application finds through the audio settings of its model.
    if (!MGF_App::getInstance()->m_pModel) {
        auto model = engine::make<Abs_MGF_GameModel>();
        model->m_strSoundExt = model->m_strEffectExt = ".ogg";
        MGF_App::getInstance()->setModel(model.get());
    }
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    GameWidget_Chessboard* board = GameWidget_Chessboard::create();
    board->setModel(model.get(), kCell, kCell);
    board->setGameOperatingMode(false);
    const engine::Size win = engine::Director::instance().getWinSize();
    board->setScale(std::min(win.width, win.height) * kMargin / float(kCell * model->getCols()));
    board->setPosition(win.width / 2, win.height / 2);
    scene->addChild(board, 100);
    board->selectItem(0, 0);
    game.step();
}

const shots::Registration board{"Board", showBoard};

} // namespace
