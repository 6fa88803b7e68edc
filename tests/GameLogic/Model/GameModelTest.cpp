/*
 * Checks how the game model reads its configuration and the slot machine's state, looks up
 * backgrounds and bosses by map, and picks a font for a language. A case gets a new model and a
 * writable folder, into which the load helper puts JSON for the model to read back by name. The
 * lookup cases fill the range lists directly, and hooks answer or record what the model would ask
 * of or tell the rest of the game.
 */
#include "GameLogic/Model/GameModel.h"

#include "GameLogic/Model/GameConfig_Play.h"
#include "engine/core/Ptr.h"
#include "tests/support/WritableFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameModelTest : public testing::Test
{
protected:
    // The file goes below game_cfg while the model is given the bare name, so the model has to
    // supply the folder itself. The result is the model's own verdict on the file.
    bool load(const std::string& json)
    {
        folder.write("game_cfg/game.cfg", json);
        return model->onLoadCfg("game.cfg");
    }

    // Declared before the model, so it exists before the model is made and is destroyed after the
    // model's pointer.
    test::WritableFolder folder;
    engine::Ptr<GameModel> model = engine::make<GameModel>();
};

TEST_F(GameModelTest, AConfigurationWithOnlyAMapKeepsEveryOtherDefault)
{
    // The new model is the shared instance without any further call.
    EXPECT_EQ(GameModel::csp_instance, model.get());
    ASSERT_TRUE(load(R"({"map": {"count": 3}})"));
    EXPECT_EQ(model->m_nMapCount, 3);
    EXPECT_EQ(model->m_nMaxMapId, 1);
    EXPECT_EQ(model->m_nMapDir, 0);
    EXPECT_THAT(model->m_vBossPercent, IsEmpty());
    EXPECT_EQ(model->m_nAniItemCount, 12);
    EXPECT_EQ(model->m_nEffectItemCount, 12);
    EXPECT_EQ(model->m_nBgAniItemCount, 7);
    EXPECT_EQ(model->m_strResVersion, "1.024");
}

TEST_F(GameModelTest, WithoutAMapNothingIsRead)
{
    // The map object is the condition for reading anything: both values here are well formed, yet
    // the defaults stay.
    EXPECT_FALSE(load(R"({"ani_item_count": 20, "resVersion": "2.0"})"));
    EXPECT_EQ(model->m_nAniItemCount, 12);
    EXPECT_EQ(model->m_strResVersion, "1.024");
    EXPECT_FALSE(load("not json"));
    EXPECT_FALSE(model->onLoadCfg("absent.cfg"));
}

TEST_F(GameModelTest, ListsAreReplacedAndOddElementsReadAsZero)
{
    ASSERT_TRUE(load(R"({"map": {}, "boss": [10, "x", 30], "map_bg_id": 5, "ani_item_count": "many",
                         "bg_ani_item_count": 9, "resVersion": "1.5"})"));
    // An empty map object is enough to have the other keys read. An odd element becomes 0 and
    // keeps its place, a number in place of a list gives an empty list, and text in place of a
    // number leaves the default.
    EXPECT_EQ(model->m_nMapCount, 1);
    EXPECT_THAT(model->m_vBossPercent, ElementsAre(10, 0, 30));
    EXPECT_THAT(model->m_vMapBgId, IsEmpty());
    EXPECT_EQ(model->m_nAniItemCount, 12);
    EXPECT_EQ(model->m_nBgAniItemCount, 9);
    EXPECT_EQ(model->m_strResVersion, "1.5");
}

TEST_F(GameModelTest, PairsGiveTheValueOfTheFirstRangeThatHoldsTheMap)
{
    // Numbers alternate between a highest map and its value: maps up to 10 give 1, 11 to 25 give
    // 3, 26 to 60 give 2, and a map past the last range gets 1.
    model->m_vMapBgId = {10, 1, 25, 3, 60, 2};
    for (const auto& [map, background] : std::vector<std::pair<int, int>>{{7, 1}, {10, 1}, {11, 3}, {60, 2}, {61, 1}})
        EXPECT_EQ(model->getPlayBgId_By_MapID(map), background) << "map " << map;
    // A number without its pair is never read.
    model->m_vMapBossId = {5, 2, 9};
    // Map 5 is the last one the pair 5, 2 covers. Map 6 lies past it, and the lone 9 does not
    // count as a range, so the answer is 1.
    EXPECT_EQ(model->getBossId_By_MapID(5), 2);
    EXPECT_EQ(model->getBossId_By_MapID(6), 1);
}

TEST_F(GameModelTest, BossTypesGoThroughTheirMapPointOnceTheLogicCanTell)
{
    // Without a hook, type 3 gives 1, while type 0 gives 0.
    EXPECT_EQ(model->getBossId_By_BossType(3), 1);
    EXPECT_EQ(model->getBossId_By_BossType(0), 0);
    model->m_vMapBossId = {7, 4, 20, 5};
    model->setHooks({.mapIdOfBoss = [](int boss) { return boss == 2 ? 12 : 0; }});
    // The hook puts type 2 on map 12, which is past 7 and within 20, so the second pair answers
    // with 5.
    EXPECT_EQ(model->getBossId_By_BossType(2), 5);
}

TEST_F(GameModelTest, TheSlotMachinesStateIsReadOnlyWithItsRules)
{
    GameModel_Lottery saved;
    saved.lotteryCount = 4;
    saved.store();
    model->onLoadGameRecord();
    EXPECT_EQ(model->m_lottery.lotteryCount, 0u) << "no rules, no state";

    // Written after the first model has loaded, so the count of 4 stored above shows up in the
    // next model, which finds rules.
    folder.write("slots.xml", R"(<r><Slots lv="0" require_count="5"><none id="1" drop="1000"/></Slots></r>)");
    engine::Ptr<GameModel> next = engine::make<GameModel>();
    next->onLoadGameRecord();
    EXPECT_EQ(next->m_lottery.levels.size(), 1u);
    EXPECT_EQ(next->m_lottery.lotteryCount, 4u);
}

TEST_F(GameModelTest, TheLanguageChoosesTheFont)
{
    struct Case
    {
        const char* code;
        bool systemFont;
        const char* font;
    };
    // Japanese appears with both settings, which shows that the second argument changes the font
    // and not just the language.
    for (const Case& c :
         {Case{"th", true, "tahoma.ttf"}, Case{"vi", false, "tahoma.ttf"}, Case{"ja", true, "DroidSansFallback.ttf"},
          Case{"ja", false, "ja.ttf"}, Case{"zh-Hant", false, "huakanghaibao_fan.ttf"}, Case{"fr", false, "Hobo.ttf"}})
        EXPECT_EQ(GameModel::fontFor(c.code, c.systemFont), c.font) << c.code << " " << c.systemFont;
}

TEST_F(GameModelTest, TheFontSwitchOfPlayDecidesTheFontOfALanguageSwitch)
{
    std::vector<std::string> fonts;
    // Checks the language at the moment of the call and collects the fonts in order, one for each
    // switch below.
    model->setHooks({.fontChosen = [&](const std::string& font, const std::string& language) {
        EXPECT_EQ(language, model->getLocalLang());
        fonts.push_back(font);
    }});
    const bool before = GameConfig_Play::s_bIsSysFont;
    EXPECT_TRUE(before) << "system fonts from the start";
    GameConfig_Play::s_bIsSysFont = false;
    model->onSwitchLangeuage(model->getLocalLang());
    GameConfig_Play::s_bIsSysFont = true;
    model->onSwitchLangeuage(model->getLocalLang());
    // The switch is static, so its value is put back for the cases that run later.
    GameConfig_Play::s_bIsSysFont = before;
    EXPECT_THAT(fonts, ElementsAre(GameModel::fontFor(model->getLocalLang(), false), "DroidSansFallback.ttf"));
    // In a language with the same font for both settings, the list above would pass without
    // showing that the switch matters.
    EXPECT_NE(fonts[0], fonts[1]);
}

} // namespace
