/*
 * Loads the slot machine's rule tables from XML, saves and restores its running state, and tells
 * which table serves a level and whether a spin is free today. init_rule fills `levels` and
 * `reward`; load and store pass the counter, last spin time, pool and history through a data
 * stream in one fixed order. Attributes missing from the XML are inherited from earlier elements,
 * so the order of elements in the file matters.
 */
#include "GameLogic/Model/GameModel_Lottery.h"

#include "MGF/Storage/MGF_Ext_DataStream.h"
#include "MGF/Storage/MGF_IO.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

#include <tinyxml2.h>

#include <string_view>

namespace {

constexpr const char* kRulesFile = "slots.xml";
constexpr const char* kStateFile = "slot.db";

/// An attribute the element leaves out keeps `kept`; one that is there but does not begin with a number reads as 0.
int readInt(const tinyxml2::XMLElement& element, const char* name, int kept)
{
    if (!element.Attribute(name))
        return kept;
    int value = 0;
    element.QueryIntAttribute(name, &value);
    return value;
}

/// Reads one item into the scratch item: an attribute the element leaves out keeps the value of the item before.
void readItem(const tinyxml2::XMLElement& element, GameModel_LotteryItem& item)
{
    item.name = element.Name();
    item.id = static_cast<std::int8_t>(readInt(element, "id", item.id));
    item.count = readInt(element, "count", item.count);
    item.drop = static_cast<std::uint16_t>(readInt(element, "drop", item.drop));
    item.type = static_cast<std::int8_t>(readInt(element, "type", item.type));
    // Built last, once name and type are settled: a "pea" of type 0 gets the key "pea0 ".
    item.key = engine::format("%s%d ", item.name.c_str(), item.type);
}

void readItems(const tinyxml2::XMLElement& parent, GameModel_LotteryItem& scratch,
               std::vector<GameModel_LotteryItem>& items)
{
    for (const auto* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        readItem(*child, scratch);
        items.push_back(scratch);
    }
}

} // namespace

bool GameModel_Lottery::init_rule()
{
    const std::string text = MGF_IO::file_get_contents(kRulesFile, 0, -1);
    if (text.empty()) {
        engine::log(" file [%s] is null", kRulesFile);
        return false;
    }
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        engine::log("parse file [%s] error", kRulesFile);
        return false;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    // A document that parses but has no root element counts as success and leaves the tables as
    // they were.
    if (!root)
        return true;
    // The table is written by hand: one scratch band and one scratch item carry left-out attributes forward.
    GameModel_LotteryLevelInfo band;
    // Shared by all the tables, so the first item of a band or of the reward can inherit from the
    // last item of the element before it. After an item with count 10 and drop 500, one that gives
    // only an id also gets count 10 and drop 500.
    GameModel_LotteryItem item;
    for (const auto* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string_view name = child->Name();
        if (name == "Slots") {
            band.lv = static_cast<std::uint32_t>(readInt(*child, "lv", static_cast<int>(band.lv)));
            band.require_count = readInt(*child, "require_count", band.require_count);
            if (const char* currency = child->Attribute("require_name"))
                band.require_name = currency;
            // Unlike the price and `lv`, items are not carried from band to band; each band lists
            // its own.
            band.items.clear();
            readItems(*child, item, band.items);
            // Bands keep the order of the file, and getRuleInfoByLevel needs that order to be
            // ascending in `lv`.
            levels.push_back(band);
        } else if (name == "Reward") {
            reward.slot_count =
                static_cast<std::uint32_t>(readInt(*child, "slot_count", static_cast<int>(reward.slot_count)));
            // A further "Reward" element replaces the items of the earlier one instead of adding
            // to them.
            reward.items.clear();
            readItems(*child, item, reward.items);
        }
    }
    return true;
}

bool GameModel_Lottery::load()
{
    MGF_Ext_DataStream stream;
    if (!stream.load(MGF_IO::file_get_writePath(kStateFile), true))
        return true;
    // The reads must mirror the writes in store, in order and width; a field added to one has to
    // be added to the other at the same place.
    lotteryCount = static_cast<std::uint32_t>(stream.read_int32());
    lastSpinTime = stream.read_int64();
    pool = stream.read_int32();
    stream.read(history);
    return true;
}

void GameModel_Lottery::store()
{
    MGF_Ext_DataStream stream;
    stream.write_int32(static_cast<std::int32_t>(lotteryCount));
    stream.write_int64(lastSpinTime);
    stream.write_int32(pool);
    stream.write(history);
    stream.save(MGF_IO::file_get_writePath(kStateFile), true);
}

GameModel_LotteryLevelInfo* GameModel_Lottery::getRuleInfoByLevel(std::uint32_t level)
{
    GameModel_LotteryLevelInfo* walked = nullptr;
    for (GameModel_LotteryLevelInfo& band : levels) {
        // Strictly below: with bands at 0, 10 and 20, level 10 still gets band 0, level 11 gets
        // band 10, and level 0 gets null. The pointer returned leads into `levels` and holds only
        // while that vector is unchanged.
        if (band.lv >= level)
            return walked;
        walked = &band;
    }
    return walked;
}

bool GameModel_Lottery::canFreeSpin() const
{
    if (lastSpinTime == 0)
        return true;
    const std::time_t now = MGF_Helper::time_now();
    const auto last = static_cast<std::time_t>(static_cast<std::int32_t>(lastSpinTime));
    // Compares calendar days, not 24 hours: after a spin at 23:59 the next is free at midnight.
    // newSpin stamps the time on paid spins too, so a paid spin also uses up the day's free one.
    return !MGF_Helper::time_isSameDay(&now, &last);
}

void GameModel_Lottery::getLotteryReward(std::vector<int>& out) const
{
    out.clear();
    out.push_back(static_cast<int>(lotteryCount));
    out.push_back(static_cast<int>(reward.slot_count));
}

void GameModel_Lottery::resetLotteryCount()
{
    lotteryCount = 0;
    // Saved at once, so that a restart does not bring the old count back.
    store();
}
