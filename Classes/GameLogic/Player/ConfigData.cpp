/*
 * Fills six in-memory tables from comma-separated files and answers lookups over them. Each reader
 * passes its map, its file name and a lambda to readTable, which splits and checks the lines and
 * lets the lambda turn columns into a record. The tables are independent, so a file that fails
 * leaves only its own table empty. Before a table is read, lookups in it find nothing.
 */
#include "GameLogic/Player/ConfigData.h"

#include "MGF/Storage/MGF_IO.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

namespace {

// A header and at least two rows.
constexpr std::size_t kFewestLines = 3;

// Checks no bounds: `column` must be below fields.size(), which the width test in readTable
// ensures before a fill runs.
int number(const ConfigData::Fields& fields, std::size_t column)
{
    return MGF_Helper::string_atoi(fields[column], 0);
}

/// The columns a record needs; a table narrower than this takes no rows, so that no row is read past its end.
template <typename Record>
constexpr std::size_t kColumns = 0;
// The fill reads up to column 11, hence 12. A record type without a specialisation gets 0, which
// turns the guard off for it.
template <>
constexpr std::size_t kColumns<ToolConfigData> = 12;
template <>
constexpr std::size_t kColumns<InviteRewardData> = 3;
template <>
constexpr std::size_t kColumns<PlantConfigData> = 7;
template <>
constexpr std::size_t kColumns<BossConfigData> = 11;
template <>
constexpr std::size_t kColumns<BuyBeanConfig> = 6;
template <>
constexpr std::size_t kColumns<PaymentConfig> = 5;

} // namespace

template <typename Record>
void ConfigData::readTable(const std::string& file, Table<Record>& table,
                           const std::function<void(const Fields&, Record&)>& fill)
{
    // Cleared before the file is opened, so a failed read leaves an empty table, not the old rows.
    table.clear();
    std::vector<std::string> lines;
    if (!MGF_IO::file_get_lines(file, lines))
        return;
    const std::string error = file + " read error!";
    if (lines.size() < kFewestLines) {
        engine::log("%s", error.c_str());
        return;
    }
    Fields header;
    MGF_Helper::string_split(lines[0], header, ",");
    const std::size_t width = header.size();
    for (std::size_t line = 1; line < lines.size(); ++line) {
        Fields fields;
        MGF_Helper::string_split(lines[line], fields, ",");
        // With 12 header names, a row of 11 or 13 fields is skipped. If the header itself is too
        // narrow, such as 6 columns for plants where 7 are needed, no row gets in.
        if (fields.size() != width || width < kColumns<Record>) {
            engine::log("%s", error.c_str());
            continue;
        }
        auto record = std::make_unique<Record>();
        fill(fields, *record);
        const int key = number(fields, 0);
        table.try_emplace(key, std::move(record));
    }
}

void ConfigData::initConfig()
{
    ReadToolConfig();
    ReadInviteRewardConfig();
    ReadPlantConfig();
    ReadBossConfig();
    ReadBuyBeanConfig();
    ReadPaymentConfig();
}

void ConfigData::ReadToolConfig()
{
    ReadToolConfigFile(m_tools, "tool.txt");
}

void ConfigData::ReadInviteRewardConfig()
{
    ReadRewardConfigFile(m_inviteRewards, "inviteReward.txt");
}

void ConfigData::ReadPlantConfig()
{
    ReadPlantConfigFile(m_plants, "plant.txt");
}

void ConfigData::ReadBossConfig()
{
    ReadBossConfigFile(m_bosses, "boss.txt");
}

void ConfigData::ReadBuyBeanConfig()
{
    ReadBuyBeanConfigFile(m_buyBeans, "buyBean.txt");
}

void ConfigData::ReadPaymentConfig()
{
    ReadPaymentConfigFile(m_payments, "payment.txt");
}

void ConfigData::ReadToolConfigFile(Table<ToolConfigData>& table, const std::string& file)
{
    readTable<ToolConfigData>(file, table, [](const Fields& f, ToolConfigData& r) {
        // Filled by position, so this order must follow the struct's member order; swapping two
        // int columns would still compile.
        r = {number(f, 0), f[1],         number(f, 2), number(f, 3), number(f, 4), number(f, 5),
             number(f, 6), number(f, 7), number(f, 8), f[9],         f[10],        f[11]};
    });
}

void ConfigData::ReadRewardConfigFile(Table<InviteRewardData>& table, const std::string& file)
{
    readTable<InviteRewardData>(file, table, [](const Fields& f, InviteRewardData& r) {
        r = {number(f, 0), number(f, 1), number(f, 2)};
    });
}

void ConfigData::ReadPlantConfigFile(Table<PlantConfigData>& table, const std::string& file)
{
    readTable<PlantConfigData>(file, table, [](const Fields& f, PlantConfigData& r) {
        // The fourth member takes column 6 and the fifth column 5; columns 3 and 4 are not read.
        r = {number(f, 0), f[1], number(f, 2), number(f, 6), number(f, 5)};
    });
}

void ConfigData::ReadBossConfigFile(Table<BossConfigData>& table, const std::string& file)
{
    readTable<BossConfigData>(file, table, [](const Fields& f, BossConfigData& r) {
        r = {number(f, 0), f[1], number(f, 6), number(f, 7)};
    });
}

void ConfigData::ReadBuyBeanConfigFile(Table<BuyBeanConfig>& table, const std::string& file)
{
    readTable<BuyBeanConfig>(file, table, [](const Fields& f, BuyBeanConfig& r) {
        r = {number(f, 0), number(f, 1), number(f, 2), number(f, 3), number(f, 4)};
    });
}

void ConfigData::ReadPaymentConfigFile(Table<PaymentConfig>& table, const std::string& file)
{
    readTable<PaymentConfig>(file, table, [](const Fields& f, PaymentConfig& r) {
        r = {number(f, 0), f[1], number(f, 2), number(f, 3)};
    });
}

void ConfigData::getToolList(std::vector<const ToolConfigData*>& out) const
{
    out.clear();
    for (const auto& [id, tool] : m_tools)
        out.push_back(tool.get());
}

void ConfigData::getInviteReward(int before, int after, std::vector<int>& reward) const
{
    // A shorter vector is padded with zeros; amounts already there are kept and added to.
    if (reward.size() < 2)
        reward.resize(2, 0);
    for (const auto& [threshold, row] : m_inviteRewards) {
        // With thresholds 1, 3 and 5, going from 1 to 3 pays only the row for 3, so calls that
        // each start from the last `after` pay no row twice.
        if (threshold > before && threshold <= after) {
            reward[0] += row->beans;
            reward[1] += row->diamonds;
        }
    }
}
