/*
 * Runs the farm on three tables: lands for the plots a user has opened, plots for what is growing,
 * and thefts for who took from which crop. Sowing writes a row with the time it ripens, harvesting
 * deletes that row, and stealing lowers its fruit count. No flag says that a plant is ripe; each
 * method compares the stored time with the clock. Plots are numbered from 1 on the wire and in the
 * tables, and only the growth and fruit arrays count from 0.
 */
#include "backend/Actions.h"

#include "backend/StandInFriends.h"

#include <algorithm>
#include <array>

namespace backend {
namespace {

constexpr int kPlots = 8;
// Stored times and the clock are in seconds, while the remaining and growing times sent to the
// game are in milliseconds. The matureTime fields go out as stored, in seconds.
constexpr std::int64_t kMilliseconds = 1000;
// Growth in seconds and fruits borne, plot by plot, as the game's plant table has them.
constexpr std::array<std::int64_t, kPlots> kGrowSeconds{600, 1800, 3600, 7200, 14400, 21600, 28800, 43200};
constexpr std::array<std::int64_t, kPlots> kFruits{3, 3, 4, 4, 5, 5, 6, 6};
// Thieves leave the owner at least one fruit.
constexpr std::int64_t kLeftForOwner = 1;
constexpr int kStandInPlots = 4;
// One fewer than the open plots, so the fourth plot starts open but empty.
constexpr int kStandInRipePlots = 3;
constexpr std::int64_t kStandInFruits = 6;
// What the plot states say on the wire.
constexpr std::int64_t kEmpty = -1;
// The plot is not open at all, whereas -1 is an open plot with nothing sown.
constexpr std::int64_t kUnavailable = -2;

// Also keeps plot - 1 within the arrays above, from 0 to 7.
bool isPlot(std::int64_t plot)
{
    return plot >= 1 && plot <= kPlots;
}

// A refusal travels as status 200 with ret 0, so the caller has to read ret to tell it from
// success.
Reply refused(const std::string& message)
{
    return {200, "{\"ret\":0,\"message\":" + quoted(message) + "}"};
}

} // namespace

void Actions::seedStandInFarms()
{
    for (const auto& f : kStandInFriends) {
        for (int plot = 1; plot <= kStandInPlots; ++plot)
            m_db.run("INSERT OR IGNORE INTO lands (user, plot) VALUES (?, ?)", {std::string(f.userName), plot});
        // A ripening time of 0 lies in the past, so these plants are ripe from the start. Rows
        // already there are left alone, which keeps the fruit count that thefts have lowered.
        for (int plot = 1; plot <= kStandInRipePlots; ++plot)
            m_db.run("INSERT OR IGNORE INTO plots (user, plot, ripe_at, gains) VALUES (?, ?, 0, ?)",
                     {std::string(f.userName), plot, kStandInFruits});
    }
}

// Column 0 is the ripening time and column 1 the fruits left; no row means that nothing is sown.
std::optional<Row> Actions::plotOf(const std::string& user, std::int64_t plot)
{
    return m_db.first("SELECT ripe_at, gains FROM plots WHERE user = ? AND plot = ?", {user, plot});
}

Reply Actions::getFarmData(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    const auto lands = body.FindMember("landList");
    if (!name || lands == body.MemberEnd() || !lands->value.IsArray())
        return badRequest("userName and landList");
    // The whole list is checked before the first insert, so one bad entry opens no plot.
    for (const auto& land : lands->value.GetArray())
        if (!land.IsInt64() || !isPlot(land.GetInt64()))
            return badRequest("landList holds plots 1 to 8");
    // The owner's seeds decide which plots are open; a visitor sends none and sees what the owner last opened.
    for (const auto& land : lands->value.GetArray())
        m_db.run("INSERT OR IGNORE INTO lands (user, plot) VALUES (?, ?)", {*name, land.GetInt64()});
    // Read once, so that all eight plots are measured against the same moment.
    const std::int64_t now = m_clock();
    std::string reply = "{\"userName\":" + quoted(*name);
    for (std::int64_t plot = 1; plot <= kPlots; ++plot) {
        std::int64_t state = kUnavailable;
        std::int64_t gains = 0;
        std::int64_t ripeAt = 0;
        if (m_db.first("SELECT 1 FROM lands WHERE user = ? AND plot = ?", {*name, plot})) {
            const auto sown = plotOf(*name, plot);
            // A plant that ripens at 1600 with the clock at 1000 gives 600 s, sent as 600000. Once
            // it is ripe the difference is held at 0, since a negative number would be mistaken
            // for one of the plot states.
            state = sown ? std::max<std::int64_t>(number((*sown)[0]) - now, 0) * kMilliseconds : kEmpty;
            gains = sown ? number((*sown)[1]) : 0;
            ripeAt = sown ? number((*sown)[0]) : 0;
        }
        const std::string n = std::to_string(plot);
        // Plot 1 yields the keys farm1, gains1 and matureTime1, and so on up to 8.
        reply.append(",\"farm").append(n).append("\":").append(std::to_string(state));
        reply.append(",\"gains").append(n).append("\":").append(std::to_string(gains));
        reply.append(",\"matureTime").append(n).append("\":").append(std::to_string(ripeAt));
    }
    return {200, reply + "}"};
}

Reply Actions::startPlant(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    const auto plot = intMember(body, "plantId");
    if (!name || !plot || !isPlot(*plot))
        return badRequest("userName and a plantId of 1 to 8");
    // The plot must be open and bare. A ripe plant still holds its row, so it has to be harvested
    // before the plot can be sown again.
    if (!m_db.first("SELECT 1 FROM lands WHERE user = ? AND plot = ?", {*name, *plot}) || plotOf(*name, *plot))
        return {409, "{\"error\":\"the plot is not free\"}"};
    // Plot 3 uses index 2: 3600 seconds of growth and 4 fruits.
    const auto index = static_cast<std::size_t>(*plot - 1);
    m_db.run("INSERT INTO plots (user, plot, ripe_at, gains) VALUES (?, ?, ?, ?)",
             {*name, *plot, m_clock() + kGrowSeconds[index], kFruits[index]});
    return {200, "{\"plantId\":" + std::to_string(*plot) +
                     ",\"time\":" + std::to_string(kGrowSeconds[index] * kMilliseconds) +
                     ",\"gains\":" + std::to_string(kFruits[index]) + "}"};
}

// Only a plant that is still growing gets a new ripening time. One already ripe keeps its own,
// which matters because thefts are matched by that value.
Reply Actions::useNutriment(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    const auto plot = intMember(body, "plantId");
    const auto money = intMember(body, "money");
    if (!name || !plot || !money || !isPlot(*plot) || *money < 0)
        return badRequest("userName, plantId and money");
    const auto sown = plotOf(*name, *plot);
    if (!sown)
        return {409, "{\"error\":\"nothing grows there\"}"};
    // Water and sun ripen a plant at once.
    m_db.run("UPDATE plots SET ripe_at = ? WHERE user = ? AND plot = ? AND ripe_at > ?",
             {m_clock(), *name, *plot, m_clock()});
    return {200, "{\"plantId\":" + std::to_string(*plot) + ",\"time\":0}"};
}

Reply Actions::harvestPlant(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    const auto plot = intMember(body, "plantId");
    if (!name || !plot || !isPlot(*plot))
        return badRequest("userName and a plantId of 1 to 8");
    const auto sown = plotOf(*name, *plot);
    // A plant counts as ripe from the very second stored, since only a later time is refused.
    if (!sown || number((*sown)[0]) > m_clock())
        return refused("not_ripe");
    // Deleting the row frees the plot for sowing. The fruit count in the reply comes from the copy
    // read before.
    m_db.run("DELETE FROM plots WHERE user = ? AND plot = ?", {*name, *plot});
    return {200, "{\"ret\":1,\"plantId\":" + std::to_string(*plot) +
                     ",\"gains\":" + std::to_string(number((*sown)[1])) + "}"};
}

bool Actions::canSteal(const std::string& thief, const std::string& owner, std::int64_t plot)
{
    const auto sown = plotOf(owner, plot);
    // With 2 fruits a theft is still possible and leaves 1; with 1 it is refused.
    if (!sown || number((*sown)[0]) > m_clock() || number((*sown)[1]) <= kLeftForOwner)
        return false;
    // The ripening time stands for the crop: a thief gets one fruit from each, and a plot sown
    // again with a new time is open to the same thief once more.
    return !m_db.first("SELECT 1 FROM thefts WHERE thief = ? AND owner = ? AND plot = ? AND ripe_at = ?",
                       {thief, owner, plot, number((*sown)[0])});
}

Reply Actions::stealPlant(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    const auto owner = stringMember(body, "friendName");
    const auto plot = intMember(body, "plantId");
    if (!name || !owner || !plot || !isPlot(*plot))
        return badRequest("userName, friendName and plantId");
    // Users cannot steal from themselves, and every other reason for refusal gives the same
    // message.
    if (*name == *owner || !canSteal(*name, *owner, *plot))
        return refused("steal_limit");
    const auto sown = plotOf(*owner, *plot);
    // This is what stays on the plant, and the reply reports it as gains, not the one fruit taken.
    const std::int64_t left = number((*sown)[1]) - 1;
    // The lower count and the theft record belong together: without the record, the same thief
    // could take from this crop again.
    m_db.transaction([&] {
        m_db.run("UPDATE plots SET gains = ? WHERE user = ? AND plot = ?", {left, *owner, *plot});
        return m_db.run("INSERT INTO thefts (thief, owner, plot, ripe_at) VALUES (?, ?, ?, ?)",
                        {*name, *owner, *plot, number((*sown)[0])});
    });
    return {200, "{\"ret\":1,\"plantId\":" + std::to_string(*plot) + ",\"gains\":" + std::to_string(left) + "}"};
}

Reply Actions::getStealList(const rapidjson::Value& body)
{
    const auto names = body.FindMember("userNameList");
    if (names == body.MemberEnd() || !names->value.IsArray())
        return badRequest("userNameList");
    std::string list;
    for (const auto& entry : names->value.GetArray()) {
        // A single entry that is no string rejects the whole request.
        if (!entry.IsString())
            return badRequest("userNameList holds user names");
        // One ripe plot with more than the owner's share is enough. The request names no thief, so
        // earlier thefts are not considered and stealPlant can still refuse a listed user.
        const auto ripe = m_db.first("SELECT 1 FROM plots WHERE user = ? AND ripe_at <= ? AND gains > ?",
                                     {std::string(entry.GetString()), m_clock(), kLeftForOwner});
        // The comma goes before every name but the first. Names keep the order of the request, and
        // one sent twice is listed twice.
        if (ripe)
            list += (list.empty() ? "" : ",") + quoted(entry.GetString());
    }
    return {200, "{\"stealList\":[" + list + "]}"};
}

} // namespace backend
