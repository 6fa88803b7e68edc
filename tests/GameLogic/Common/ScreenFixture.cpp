#include "tests/GameLogic/Common/ScreenFixture.h"

#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/core/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

#include <string>
#include <utility>
#include <vector>

namespace test {
namespace {

class StandIn : public Abs_MGF_UI_View
{
public:
    explicit StandIn(const std::string&) {}
    void doQuitEvent() override { removeFromParent(); }
    void doCommand(const std::string& command, const std::vector<std::string>& arguments) override
    {
        std::string said = m_strViewType + "." + command + "(";
        for (std::size_t i = 0; i < arguments.size(); ++i)
            said += (i ? "," : "") + arguments[i];
        ScreenFixture::commands().push_back(said + ")");
    }
};

template <const char* Name>
Abs_MGF_UI_View* makeStandIn(const std::string& parameter)
{
    ScreenFixture::opened().push_back(std::string(Name) + "(" + parameter + ")");
    return MGF_Mgr_DynamicView::make<StandIn>(parameter, Name);
}

/// Every stand-in by name. Each test registers them again, since a test before it may have put the real dialog in
/// one's place in the registry, which lives as long as the process.
std::vector<std::pair<std::string, MGF_Mgr_DynamicView::Factory>>& standIns()
{
    static std::vector<std::pair<std::string, MGF_Mgr_DynamicView::Factory>> list;
    return list;
}

engine::Ptr<MGF_Mgr_DynamicView> registerStandIn(const char* name, MGF_Mgr_DynamicView::Factory factory)
{
    standIns().emplace_back(name, factory);
    return MGF_Mgr_DynamicView::create(name, std::move(factory));
}

#define STAND_IN(Name)                                                                                                 \
    constexpr char k##Name[] = #Name;                                                                                  \
    const auto s_##Name = registerStandIn(#Name, &makeStandIn<k##Name>);

STAND_IN(GameView_LevelInfo)
STAND_IN(GameView_RoadBlock)
STAND_IN(GameView_RoadBlockPop)
STAND_IN(GameView_Market)
STAND_IN(GameView_FirstBuy_Velmora)
STAND_IN(GameView_BuyLifes)
STAND_IN(GameSettingLayer)
STAND_IN(GameView_Friends)
STAND_IN(GameView_Mail)
STAND_IN(GameView_SendLives)
STAND_IN(GameView_AskLives)
STAND_IN(GameView_CoolPrice)
STAND_IN(GameView_BuySuccess)
STAND_IN(AlertPanel)
STAND_IN(GameView_Play)
STAND_IN(GameView_BuyTools)

} // namespace

ScreenFixture::ScreenFixture()
{
    opened().clear();
    commands().clear();
    for (const auto& [name, factory] : standIns())
        MGF_Mgr_DynamicView::create(name, factory);
    engine::clock::setManual(kStartTime);
    // What a screen finds through the search paths is what its test gives it: an earlier test, or a game started
    // before, may have left the game's content there, and the armatures read from it.
    m_searchPaths = engine::files::searchPaths();
    engine::files::setSearchPaths({});
    engine::ArmatureCache::instance().clear();
    // Player data of its own, listening to this test's application, as a game starting gets.
    GameData::releaseInstance();
    GameData::getInstance()->test_ResetUserData();
    addFrame("resourceBg.png", {1040, 100});
    for (const char* name : {"xin.png", "bean.png", "diamond_1.png", "btn_plus.png", "levelhead.png", "GG.png"})
        addFrame(name, {60, 60});
    for (const char* name : {"but_0.png", "but_1.png", "but_2.png", "block.png", "block_dark.png", "block_broken.png",
                             "buttype1.png", "buttype2.png", "xx1.png"})
        addFrame(name, {100, 80});
    addFrame("ui_back.png", {640, 150});
    addFrame("button_green.png", {196, 144});
    for (const char* name :
         {"zanting.png", "ui_sendlife.png", "ui_addfriend.png", "ui_message.png", "ui_farm.png", "ui_farm_dark.png",
          "btn_lottery.png", "fristBuy_Icon.png", "discount-store.png", "farm_movie_icon.png", "message_num.png"})
        addFrame(name, {90, 90});
}

ScreenFixture::~ScreenFixture()
{
    ScenePointList::instance().clear();
    // The frame cache lives as long as the process: the next test, or a game started after, finds the frames that
    // were there before, unless a sheet loaded meanwhile put its own in their place.
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    for (auto added = addedFrames().rbegin(); added != addedFrames().rend(); ++added) {
        if (frames.getSpriteFrameByName(added->name) != added->plain.get())
            continue;
        if (added->replaced)
            frames.addSpriteFrame(added->replaced.get(), added->name);
        else
            frames.removeSpriteFrameByName(added->name);
    }
    addedFrames().clear();
    engine::ArmatureCache::instance().clear();
    engine::files::setSearchPaths(m_searchPaths);
    engine::clock::useSystemClock();
}

void ScreenFixture::addFrame(const std::string& name, engine::Size size)
{
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    const engine::Ptr<engine::SpriteFrame> replaced = frames.getSpriteFrameByName(name);
    auto* texture = engine::Texture::createWithPixels(
        std::vector<std::uint8_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 255), w, h);
    engine::SpriteFrame* plain = engine::SpriteFrame::create(texture, {0, 0, size.width, size.height});
    frames.addSpriteFrame(plain, name);
    addedFrames().push_back({name, plain, replaced});
}

std::vector<ScreenFixture::AddedFrame>& ScreenFixture::addedFrames()
{
    static std::vector<AddedFrame> frames;
    return frames;
}

std::vector<std::string>& ScreenFixture::opened()
{
    static std::vector<std::string> list;
    return list;
}

std::vector<std::string>& ScreenFixture::commands()
{
    static std::vector<std::string> list;
    return list;
}

void ScreenFixture::reach(int id)
{
    UserData* user = GameData::getInstance()->GetUserData();
    user->checkPoints.clear();
    for (int i = 1; i <= id; ++i) {
        auto record = std::make_shared<CheckPoint>();
        record->id = i;
        record->pass = i < id;
        record->star = i < id ? 3 : 0;
        user->checkPoints.push_back(record);
    }
}

std::vector<ScenePoint> ScreenFixture::line(int count, float gap, int blockEvery)
{
    std::vector<ScenePoint> points;
    for (int id = 1; id <= count; ++id) {
        ScenePoint point;
        point.id = id;
        point.x = 500;
        point.y = 200 + gap * static_cast<float>(id - 1);
        point.levelNumber = id;
        if (blockEvery > 0 && id % blockEvery == 0)
            point.type = -1;
        points.push_back(point);
    }
    return points;
}

} // namespace test
