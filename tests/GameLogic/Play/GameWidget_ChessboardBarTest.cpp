#include "GameLogic/Play/GameWidget_ChessboardBar.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Common/GameWidget_GoalPiece.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/LoadingBar.h"
#include "tests/GameLogic/Play/PlayFixture.h"

namespace {

class GameWidget_ChessboardBarTest : public test::PlayFixture
{
protected:
    GameWidget_ChessboardBarTest()
    {
        m_bar = GameWidget_ChessboardBar::create();
        app().m_pRootLayer->m_pContentLayer->addChild(m_bar.get());
    }

    /// A model with these goals, each as (required, done).
    void goals(std::initializer_list<std::pair<int, int>> counts)
    {
        m_model.m_vGoals.clear();
        int type = 1;
        for (const auto& [required, done] : counts)
            m_model.m_vGoals.push_back({uint8_t(type++), 0, uint16_t(required), uint16_t(done)});
        m_bar->setModel(&m_model);
        m_bar->changeSize(600, 1000);
    }
    engine::Node* layout() const { return m_bar->getLayout(); }
    /// The left and right edges of the wooden panel's paper, in the world: its picture draws them this far inside
    /// its own edges, which the nine-slice keeps at their size however wide the bar is.
    std::pair<float, float> paper() const
    {
        constexpr float kPaperInset = 78;
        const engine::Rect panel = MGF_UI_Helper::getNodeToWorldBox(layout());
        const float inset = kPaperInset * panel.size.width / layout()->getContentSize().width;
        return {panel.minX() + inset, panel.maxX() - inset};
    }

    GameModel_Chessboard m_model;
    engine::Ptr<GameWidget_ChessboardBar> m_bar;
};

TEST_F(GameWidget_ChessboardBarTest, AtMostFourGoalsGetAnIconEachInTheirBox)
{
    goals({{10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}});
    ASSERT_EQ(m_bar->getGoalPieces().size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(m_bar->getGoalPieces()[i]->getParent(),
                  engine::ui::Widget::find(layout(), "item_" + std::to_string(i + 1)));
    // The fifth goal has no icon to count up.
    m_bar->onHitGoalItem("5");
    m_bar->onHitGoalItem("0");
    m_bar->onHitGoalItem("2");
    EXPECT_EQ(m_bar->getGoalPieces()[1]->getDone(), 1);
    m_bar->onHitGoalItem("1,7,10");
    EXPECT_EQ(m_bar->getGoalPieces()[0]->getDone(), 7);

    // A turn of the screen moves the icons into the other layout.
    m_bar->changeSize(1000, 600);
    EXPECT_EQ(m_bar->getGoalPieces()[0]->getParent(), engine::ui::Widget::find(layout(), "item_1"));
    EXPECT_EQ(m_bar->getGoalPieces()[0]->getDone(), 7);
}

TEST_F(GameWidget_ChessboardBarTest, AGoalMetTurnsWhiteAndTicksOnce)
{
    goals({{10, 3}});
    GameWidget_GoalPiece* icon = m_bar->getGoalPieces()[0];
    EXPECT_EQ(icon->getCountLabel()->getString(), "3/10");
    EXPECT_EQ(icon->getTick(), nullptr);
    icon->refresh(10, 10);
    ASSERT_NE(icon->getTick(), nullptr);
    EXPECT_TRUE(icon->getTick()->isVisible());
    EXPECT_EQ(icon->getTick()->getScale(), 2) << "it pops";
    advance(0.3f);
    icon->refresh(12, 10);
    EXPECT_EQ(icon->getTick()->getScale(), 1) << "no second pop";
    icon->refresh(9, 10);
    EXPECT_FALSE(icon->getTick()->isVisible());
}

TEST_F(GameWidget_ChessboardBarTest, AGoalIconStandsItsPictureOnItsCountWithTheTickOnThePicturesCorner)
{
    engine::Ptr<GameWidget_GoalPiece> icon = GameWidget_GoalPiece::create();
    app().m_pRootLayer->m_pContentLayer->addChild(icon.get());
    icon->setType(3, 0);
    icon->refresh(3, 10);
    ASSERT_NE(icon->getImage(), nullptr) << "item_3_0.png";
    const engine::Size picture = icon->getImage()->getContentSize();
    const engine::Size count = icon->getCountLabel()->getContentSize();
    const engine::Size size = icon->getContentSize();
    EXPECT_EQ(size.width, std::max(picture.width, count.width));
    EXPECT_EQ(size.height, picture.height + count.height);
    EXPECT_EQ(icon->getImage()->getPosition(), engine::Vec2(size.width / 2, size.height - picture.height / 2));
    EXPECT_EQ(icon->getCountLabel()->getPosition(), engine::Vec2(size.width / 2, 0));
    EXPECT_EQ(icon->getCountLabel()->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_EQ(icon->getCountLabel()->getString(), "3/10");
    EXPECT_EQ(icon->getCountLabel()->getTextColor(), (engine::Color4B{255, 255, 0, 255})) << "yellow until met";

    // A piece arriving without counts adds one to the count shown and bumps the picture.
    icon->refresh(9, 10);
    icon->hitGoal(-1, -1);
    EXPECT_EQ(icon->getCountLabel()->getString(), "10/10");
    EXPECT_EQ(icon->getCountLabel()->getTextColor(), (engine::Color4B{255, 255, 255, 255})) << "white once met";
    advance(0.05f);
    EXPECT_NEAR(icon->getImage()->getScale(), 1.1f, 0.01f);
    ASSERT_NE(icon->getTick(), nullptr);
    const engine::Size tick = icon->getTick()->getContentSize();
    EXPECT_EQ(icon->getTick()->getPosition(),
              engine::Vec2(size.width - tick.width / 2, size.height - picture.height + tick.height / 2))
        << "on the right edge, its foot on the picture's";
    EXPECT_EQ(icon->getTick()->getLocalZOrder(), 32);

    // Without a count the icon is the picture alone; counts are still kept.
    engine::Ptr<GameWidget_GoalPiece> bare = GameWidget_GoalPiece::create();
    bare->hideLabelOfCount();
    bare->setType(3, 0);
    bare->refresh(2, 5);
    EXPECT_EQ(bare->getContentSize(), picture);
    EXPECT_FALSE(bare->getCountLabel()->isVisible());
    EXPECT_EQ(bare->getDone(), 2);
    EXPECT_EQ(GameWidget_GoalPiece::createPieceIcon(250, 250), nullptr);
}

TEST_F(GameWidget_ChessboardBarTest, TheProgressFillsTowardsTheStarsAndLightsThem)
{
    goals({});
    m_bar->refresh_goal(&m_model);
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(engine::ui::Widget::find(layout(), "pro"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 0) << "no goals, no progress";

    ASSERT_TRUE(m_model.loadMapData(1));
    m_bar->setModel(&m_model);
    m_bar->changeSize(600, 1000);
    bar = dynamic_cast<engine::ui::LoadingBar*>(engine::ui::Widget::find(layout(), "pro"));
    // Past the third star, wherever the level puts it.
    const int times = m_model.getStar(GameModel_Chessboard::kStarCount - 1) / 100 + 1;
    for (GameModel_ItemGoal& goal : m_model.m_vGoals)
        goal.done = uint16_t(goal.required * times);
    m_bar->refresh_goal(&m_model);
    const float target = m_bar->getTargetPercent();
    EXPECT_EQ(target, 100) << "every star reached fills the bar, and no further";
    advance(0.25f);
    EXPECT_GT(bar->getPercent(), 0);
    EXPECT_LT(bar->getPercent(), target) << "it rises smoothly";
    advance(0.5f);
    EXPECT_EQ(bar->getPercent(), target);
    EXPECT_EQ(m_bar->getStarsShown(), 3);
    for (int star = 1; star <= 3; ++star) {
        engine::Node* box = engine::ui::Widget::find(layout(), "star" + std::to_string(star));
        EXPECT_TRUE(box->getChildByName("passed")->isVisible()) << star;
        EXPECT_FALSE(box->getChildByName("notpassed")->isVisible()) << star;
    }

    // Back below the first star: all dark again, and the bar drops at the next frame.
    for (GameModel_ItemGoal& goal : m_model.m_vGoals)
        goal.done = 0;
    m_bar->refresh_goal(&m_model);
    advance(1.f / 60);
    EXPECT_EQ(bar->getPercent(), 0);
    EXPECT_FALSE(engine::ui::Widget::find(layout(), "star1")->getChildByName("passed")->isVisible());
}

// The stars and their groove stand on the wooden panel's paper, not on its frame, in both layouts; lit or dark.
TEST_F(GameWidget_ChessboardBarTest, TheStarsAndTheirTrackStandOnThePaper)
{
    goals({{10, 0}});
    for (const auto& [width, height] : {std::pair{600.f, 1000.f}, std::pair{1000.f, 600.f}}) {
        m_bar->changeSize(width, height);
        const auto [left, right] = paper();
        std::vector<engine::Node*> drawn = {engine::ui::Widget::find(layout(), "track")};
        for (int star = 1; star <= 3; ++star)
            for (const char* look : {"passed", "notpassed"})
                drawn.push_back(
                    engine::ui::Widget::find(layout(), "star" + std::to_string(star))->getChildByName(look));
        for (engine::Node* node : drawn) {
            const engine::Rect box = MGF_UI_Helper::getNodeToWorldBox(node);
            EXPECT_GE(box.minX(), left) << node->getParent()->getName() << "/" << node->getName() << " in " << width;
            EXPECT_LE(box.maxX(), right) << node->getParent()->getName() << "/" << node->getName() << " in " << width;
        }
    }
}

// Each goal's count stands clear of the stars' groove and of every star, in both layouts: resting on them, it would
// read as part of the bar, and its letters could no longer be drawn together with the moves' above the bar's pictures.
TEST_F(GameWidget_ChessboardBarTest, TheGoalCountsKeepOffTheGrooveAndTheStars)
{
    goals({{45, 0}, {45, 0}, {45, 0}, {45, 0}});
    for (const auto& [width, height] : {std::pair{600.f, 1000.f}, std::pair{1000.f, 600.f}}) {
        m_bar->changeSize(width, height);
        std::vector<engine::Node*> bar = {engine::ui::Widget::find(layout(), "track")};
        for (int star = 1; star <= 3; ++star)
            for (const char* look : {"passed", "notpassed"})
                bar.push_back(engine::ui::Widget::find(layout(), "star" + std::to_string(star))->getChildByName(look));
        for (const GameWidget_GoalPiece* icon : m_bar->getGoalPieces()) {
            const engine::Rect count = MGF_UI_Helper::getNodeToWorldBox(icon->getCountLabel());
            for (engine::Node* node : bar) {
                const engine::Rect box = MGF_UI_Helper::getNodeToWorldBox(node);
                EXPECT_FALSE(count.intersects(box))
                    << node->getParent()->getName() << "/" << node->getName() << " in " << width;
            }
        }
    }
}

// However wide a count grows, every goal with its count stands on the paper beside its neighbours, in both layouts.
TEST_F(GameWidget_ChessboardBarTest, TheGoalsAndTheirCountsStandOnThePaper)
{
    for (const auto& counts : {std::initializer_list<std::pair<int, int>>{{40, 273}, {40, 273}},
                               std::initializer_list<std::pair<int, int>>{{40, 273}, {45, 0}, {999, 999}, {8, 8}}}) {
        goals(counts);
        m_bar->refresh_goal(&m_model);
        for (const auto& [width, height] : {std::pair{600.f, 1000.f}, std::pair{1000.f, 600.f}}) {
            m_bar->changeSize(width, height);
            const auto [left, right] = paper();
            std::vector<engine::Rect> boxes;
            for (const GameWidget_GoalPiece* icon : m_bar->getGoalPieces()) {
                ASSERT_NE(icon, nullptr);
                const engine::Rect box = MGF_UI_Helper::getNodeToWorldBox(icon);
                EXPECT_GE(box.minX(), left) << icon->getCountLabel()->getString() << " in " << width;
                EXPECT_LE(box.maxX(), right) << icon->getCountLabel()->getString() << " in " << width;
                for (const engine::Rect& other : boxes)
                    EXPECT_FALSE(box.minX() < other.maxX() && other.minX() < box.maxX() && box.minY() < other.maxY() &&
                                 other.minY() < box.maxY())
                        << icon->getCountLabel()->getString() << " in " << width;
                boxes.push_back(box);
            }
            EXPECT_EQ(boxes.size(), counts.size());
        }
    }
}

// The moves caption, in the player's language and drawn smaller where it is long, stands on the paper in both layouts.
TEST_F(GameWidget_ChessboardBarTest, TheMovesCaptionStandsOnThePaperInEveryLanguage)
{
    for (const char* language : {"en", "es", "vi", "de", "th", "pt"}) {
        app().m_pModel->setLocalLang(language);
        for (const auto& [width, height] : {std::pair{600.f, 1000.f}, std::pair{1000.f, 600.f}}) {
            // A new layout for each language: the caption is set as the layout is made.
            m_bar = GameWidget_ChessboardBar::create();
            app().m_pRootLayer->m_pContentLayer->addChild(m_bar.get());
            goals({{10, 0}});
            m_bar->changeSize(width, height);
            const auto [left, right] = paper();
            const auto* caption = engine::ui::Widget::find(layout(), "lab_moves");
            const engine::Rect box = MGF_UI_Helper::getNodeToWorldBox(caption);
            EXPECT_GE(box.minX(), left) << language << " in " << width;
            EXPECT_LE(box.maxX(), right) << language << " in " << width;
            m_bar->removeFromParent();
        }
    }
}

TEST_F(GameWidget_ChessboardBarTest, FewMovesLeftBreathesAGlowBehindTheCountMadeOncePerLayout)
{
    ASSERT_TRUE(engine::ArmatureCache::instance().addFile("play_ani.bundle/play_fx_6.ExportJson"));
    goals({{10, 0}});
    auto warning = [&] { return engine::ui::Widget::find(layout(), "left")->getChildByName("ani"); };
    m_bar->refresh_steps(&m_model);
    EXPECT_EQ(warning(), nullptr) << "nothing is made while moves are plenty";

    m_bar->setPlayerWeak(true);
    auto* glow = dynamic_cast<engine::Armature*>(warning());
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->isVisible());
    EXPECT_EQ(glow->getLocalZOrder(), -1) << "behind the count";
    engine::Node* steps = engine::ui::Widget::find(layout(), "steps");
    const engine::Vec2 under = steps->convertToWorldSpace(steps->getAnchorPointInPoints());
    const engine::Vec2 at = glow->getParent()->convertToWorldSpace(glow->getPosition() - engine::Vec2{3, 13});
    EXPECT_NEAR(at.x, under.x, 0.5f);
    EXPECT_NEAR(at.y, under.y, 0.5f);
    advance(2);
    EXPECT_FALSE(glow->getPlayer().isComplete()) << "it keeps breathing";

    m_bar->setPlayerWeak(false);
    EXPECT_FALSE(glow->isVisible());
    m_bar->setPlayerWeak(true);
    EXPECT_EQ(warning(), glow) << "shown again, not made again";
    EXPECT_TRUE(glow->isVisible());

    // A turn of the screen makes it again in the new layout, still showing.
    m_bar->changeSize(1000, 600);
    ASSERT_NE(warning(), nullptr);
    EXPECT_TRUE(warning()->isVisible());
}

} // namespace
