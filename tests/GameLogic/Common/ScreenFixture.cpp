#include "tests/GameLogic/Common/ScreenFixture.h"

#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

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

#define STAND_IN(Name)                                                                                                 \
    constexpr char k##Name[] = #Name;                                                                                  \
    const auto s_##Name = MGF_Mgr_DynamicView::create(#Name, &makeStandIn<k##Name>);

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
    engine::clock::setManual(kStartTime);
    // Player data of its own, listening to this test's application, as a game starting gets.
    GameData::releaseInstance();
    GameData::getInstance()->test_ResetUserData();
    addFrame("resourceBg.png", {880, 100});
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
    // The frame cache lives as long as the process: the next test, or a game started after, finds its own.
    for (const std::string& name : addedFrames())
        engine::SpriteFrameCache::instance().removeSpriteFrameByName(name);
    addedFrames().clear();
    engine::clock::useSystemClock();
}

void ScreenFixture::addFrame(const std::string& name, engine::Size size)
{
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    auto* texture = engine::Texture::createWithPixels(
        std::vector<std::uint8_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 255), w, h);
    engine::SpriteFrameCache::instance().addSpriteFrame(
        engine::SpriteFrame::create(texture, {0, 0, size.width, size.height}), name);
    addedFrames().push_back(name);
}

std::vector<std::string>& ScreenFixture::addedFrames()
{
    static std::vector<std::string> names;
    return names;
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
