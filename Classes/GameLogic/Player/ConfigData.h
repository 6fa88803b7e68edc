#pragma once

#include "GameLogic/Player/BossConfigData.h"
#include "GameLogic/Player/BuyBeanConfig.h"
#include "GameLogic/Player/InviteRewardData.h"
#include "GameLogic/Player/PaymentConfig.h"
#include "GameLogic/Player/PlantConfigData.h"
#include "GameLogic/Player/ToolConfigData.h"
#include "MGF/App/MGF_Singleton.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// The read-only tables of the game's economy: boosters, invitation rewards, plants, bosses, bean packs and diamond
/// packs, each a comma-separated file with a header line, keyed by its first column.
///
/// The tables are read once at start-up. Lookups hand out plain pointers that stay valid until the tables are read
/// again, which the game never does; a missing row is null, and callers treat it as nothing for sale.
class ConfigData : public MGF_Singleton<ConfigData>
{
public:
    template <typename Record>
    using Table = std::map<int, std::unique_ptr<Record>>;
    using Fields = std::vector<std::string>;

    bool onInit() override { return true; }

    /// Reads all six tables, in a fixed order; what they held before is dropped.
    void initConfig();

    void ReadToolConfig();
    void ReadInviteRewardConfig();
    void ReadPlantConfig();
    void ReadBossConfig();
    void ReadBuyBeanConfig();
    void ReadPaymentConfig();

    const ToolConfigData* getToolById(int id) const { return find(m_tools, id); }
    const PlantConfigData* getPlantById(int id) const { return find(m_plants, id); }
    const BossConfigData* getBossById(int id) const { return find(m_bosses, id); }
    const PaymentConfig* getPaymentByType(int type) const { return find(m_payments, type); }
    const BuyBeanConfig* getBuyBeanByType(int type) const { return find(m_buyBeans, type); }

    /// Every booster, by ascending id; `out` is emptied first.
    void getToolList(std::vector<const ToolConfigData*>& out) const;
    /// Adds to reward[0] and reward[1] the beans and diamonds of every threshold t with before < t <= after.
    void getInviteReward(int before, int after, std::vector<int>& reward) const;

    const Table<InviteRewardData>& inviteRewards() const { return m_inviteRewards; }
    const Table<PlantConfigData>& plants() const { return m_plants; }
    const Table<PaymentConfig>& payments() const { return m_payments; }
    const Table<BuyBeanConfig>& buyBeans() const { return m_buyBeans; }

private:
    template <typename Record>
    static const Record* find(const Table<Record>& table, int key)
    {
        const auto row = table.find(key);
        return row == table.end() ? nullptr : row->second.get();
    }

    // Each table's own reading: its record's fields from a row's columns, over the steps every table shares.
    static void ReadToolConfigFile(Table<ToolConfigData>& table, const std::string& file);
    static void ReadRewardConfigFile(Table<InviteRewardData>& table, const std::string& file);
    static void ReadPlantConfigFile(Table<PlantConfigData>& table, const std::string& file);
    static void ReadBossConfigFile(Table<BossConfigData>& table, const std::string& file);
    static void ReadBuyBeanConfigFile(Table<BuyBeanConfig>& table, const std::string& file);
    static void ReadPaymentConfigFile(Table<PaymentConfig>& table, const std::string& file);

    /// The steps every table shares: a header that fixes the width, then one row a line. Rows of another width are
    /// skipped, a repeated key keeps its first row, and a table with fewer than two rows stays empty.
    template <typename Record>
    static void readTable(const std::string& file, Table<Record>& table,
                          const std::function<void(const Fields&, Record&)>& fill);

    Table<ToolConfigData> m_tools;
    Table<InviteRewardData> m_inviteRewards;
    Table<PlantConfigData> m_plants;
    Table<BossConfigData> m_bosses;
    Table<PaymentConfig> m_payments;
    Table<BuyBeanConfig> m_buyBeans;
};
