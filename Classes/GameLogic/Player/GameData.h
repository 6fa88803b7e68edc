#pragma once

#include "GameLogic/Player/GameDataHooks.h"
#include "GameLogic/Player/Reward.h"
#include "GameLogic/Player/ToolPhase.h"
#include "GameLogic/Player/UserData.h"
#include "MGF/Storage/MGF_Ext_DataStream.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

class SaveReader;
struct ScenePoint;
struct ToolConfigData;

/// The one owner of the player's state. Screens read it here and change it only through these operations, each of
/// which changes the record, writes the save file, posts its notification and, where the back-end keeps a copy,
/// uploads it. Everything runs on the main thread.
class GameData : public engine::Object
{
public:
    static constexpr int kMaxLives = 5;
    static constexpr int kLifeSeconds = 900;
    static constexpr int kLifePrice = 12;
    /// Amounts stay below this.
    static constexpr unsigned kAmountCeiling = 99999999;
    static constexpr int kMaxToolCount = 99;
    /// From this level on, boosters recover by themselves only for players who have bought something.
    static constexpr int kFreeRecoveryLevels = 62;
    static constexpr const char* kSaveFile = "userData.txt";
    static constexpr const char* kDataVersion = "1.49";
    /// Logins sent again in a row after replies that name no user.
    static constexpr int kLoginRetries = 3;

    /// The instance the game uses, made on first call and kept for the life of the process.
    static GameData* getInstance();

    GameData();
    ~GameData() override;

    void setHooks(GameDataHooks hooks) { m_hooks = std::move(hooks); }

    UserData* GetUserData() const { return userData.get(); }
    std::string getUserName() const { return userName; }
    std::string getFBId() const { return socialId; }
    std::string getFBIcon() const { return socialPicture; }
    const std::vector<int>& getGuideIndex() const { return guideIndex; }

    // Requests ------------------------------------------------------------------------------------------------------

    /// The document as compact JSON; the text stays valid until the next call.
    const char* JsonGetString(rapidjson::Document& document);
    void showWaitDlg(float seconds);
    void removeWaitDlg();
    /// From `low` to `high`, both included.
    int getRandomInt(int low, int high);
    void seedRandom(long seed);

    // Start-up and login --------------------------------------------------------------------------------------------

    void InitGameData();
    void userLogin();
    void gameStartNumHandle();
    void loginToServer();
    void NET_getServerUserData(bool ok, const std::string& text);

    // Save file -----------------------------------------------------------------------------------------------------

    void saveUserDataLocal();
    void loadLocalUserData();
    static std::string getDataVersion();
    static bool isCurrentVersion(const std::string& text);
    void createNewDataFile();
    void initUserData();
    void test_ResetUserData() { createNewDataFile(); }

    // Lives ---------------------------------------------------------------------------------------------------------

    bool isCanAddLife(unsigned n) const;
    bool AddLife(unsigned n);
    bool ReduceLife(unsigned n);
    bool useLife();
    bool recoverLife();
    void buyLife(const std::function<void(bool)>& done);
    int getFullLifeTime() const;
    void resetLifeRecoverTime();
    void startSchedule();
    void scheduleUpdate(float dt);
    void stopSchedule();
    bool isLifeTimerRunning() const;

    // Wallet --------------------------------------------------------------------------------------------------------

    bool AddMoney(unsigned n, bool notify);
    bool AddBean(unsigned n, bool notify);
    bool ReduceMoney(unsigned n);
    bool ReduceBean(unsigned n);
    bool AddSun(int n);
    bool ReduceSun(int n);
    bool AddWater(int n);
    bool ReduceWater(int n);
    bool AddSeed(int id);
    const std::vector<int>& getSeeds() const { return seeds; }
    void updateMoneyToServer();
    void NET_updateMoneyToServer(bool ok, const std::string& text);
    void test_addMoney() { AddMoney(100, true); }

    // Boosters ------------------------------------------------------------------------------------------------------

    Tool* getToolFromUserData(int id) const;
    bool AddTool(int id, unsigned n);
    bool ReduceTool(int id, unsigned n);
    bool buyTool(int id, ToolPhase phase);
    bool useTool(int id);
    bool canUseTool(int id, std::string& state) const;
    /// Refreshes the recovery of every kind and lists (id, count) of the unlocked ones.
    void getUseToolList(std::vector<int>& out);
    int getToolRecoveryTimePer(int id) const;
    int getToolRecoveryTime(int id) const;
    bool isToolRecovery() const;
    bool isToolUnlock(int id) const;
    bool isCanAddTool(int id, unsigned n) const;

    // Level progress -----------------------------------------------------------------------------------------------

    /// The level the player is at, the last one reached; -1 before any.
    int getCurrentCheckpointId() const;
    /// The map point after the current one, or -1 at the end of the map.
    int getNextCheckpointId() const;
    CheckPoint* getCheckpointFromUserData(int id) const;
    /// A record for a map point, not yet in the list; null when the id is no map point.
    std::shared_ptr<CheckPoint> createNewCheckpoint(int id, int score, int stars, bool passed) const;
    /// Records a won level, pays it, opens the next map point, uploads and saves. False for a road block or an id
    /// that is no map point.
    bool cleanCheckPoint(int id, int score, int stars, Reward& reward);
    void checkpointReward(const CheckPoint& level, Reward& reward, int previousStars);
    int getRewardBean(int fromStars, int toStars) const;
    int getDropNum(int chance, int min, int max);
    /// "jewel", "pea" or "item_" and a booster id.
    void getCheckpointBox(const std::string& kind, int count);
    void updateCheckpointToServer();
    void NET_updateCheckpoint(bool ok, const std::string& text);
    /// Takes the back-end's list of passed levels when it is ahead, else only the better scores and stars.
    void mergeCheckpointData(const rapidjson::Value& list);
    void overwriteCheckpointData(const rapidjson::Value& list);
    bool clearGuideData();

    // Road blocks ---------------------------------------------------------------------------------------------------

    /// Three friends have helped, or the wait is over.
    bool isCanUnlockBlock(int levelId) const;
    /// Opens the road block the player stands at, when it may open, and reaches the point behind it.
    bool unlockBlock(int levelId);
    /// Pays for a road block that cannot open yet; `done` learns whether it was bought.
    void buyBlock(int levelId, const std::function<void(bool)>& done);
    /// A friend's help on the current road block; one friend counts once.
    bool helpUnlockBlock(const std::string& helperUserName);

    // Server user records ------------------------------------------------------------------------------------------

    bool getUserRecord(int showWait);
    void NET_getUserRecord(bool ok, const std::string& text);
    void setUserRecord(const std::string& recordId, const std::string& recordData);
    void NET_setUserRecord(bool ok, const std::string& text);
    void handleUserRecord(const std::string& recordId, const std::string& recordData);
    bool getRecord(const std::vector<std::string>& ids, std::vector<std::string>& out);
    void getSystemReward(std::map<std::string, std::string>& out);
    void googlePlusAddOne() { setUserRecord("1", "1"); }
    void googleShare() { setUserRecord("2", "1"); }
    void googleFollow() { setUserRecord("3", "1"); }
    void facebookLike() { setUserRecord("4", "1"); }
    bool isUserRecordLoaded() const { return userRecordLoaded; }

    // Remote switches, written by the start-up screen from the version reply.
    int rateOpen = 0;
    int farmOpen = 1;
    int shopOpen = 1;
    std::string gameVersion;
    int forceUpdate = 0;
    // Interstitial periods by level range, and the split between the two kinds.
    int ad1 = 3;
    int ad2 = 2;
    int ad3 = 1;
    int adPercent = 0;
    int showTask = 0;

    int startGameNum = 0;
    int adCheckCount = 0;
    int NeedUpdate = 0;
    int platLoginStatus = 0;
    int fbLoginStatus = 0;
    /// Beans for the first, second and third star of a level.
    std::array<int, 3> starBeans{50, 50, 50};
    int messageNum = 0;
    int videoADCount = 0;
    int videoADDay = 0;

    // Screen state kept between visits.
    float mapScrollY = 0;
    bool mapUnlockShown = false;
    bool firstBuyShown = false;
    bool slotsShown = false;
    bool mapMoveToNext = false;
    int mapLevelCount = 0;
    bool inGuide = false;

    // Saved flags.
    bool lifeNotifyOn = true;
    bool socialRewardGot = false;
    bool firstPurchaseDone = false;
    bool commentRewardGot = false;

private:
    void post(const std::string& name, const std::string& payload, bool immediate) const;
    /// Sends a request built in `requestDoc`; the custom route carries the money and payment actions.
    void send(const std::string& action, void (GameData::*handler)(bool, const std::string&), bool custom = false);
    int now() const;

    void writeSave();
    /// False when the bytes end early or a count promises more than they hold.
    bool readSave(SaveReader& in);
    void keepDamagedSave() const;
    void addMissingTools();
    void addOfflineLives();

    void openNextPoint();
    void openedPointBox(int id);
    void dropSeed(const ScenePoint& point, Reward& reward);
    /// Appends the back-end's passed levels and, after them, the level that follows.
    void appendLevels(const rapidjson::Value& list);

    std::string toolState(int id) const;
    const ToolConfigData* toolConfig(int id) const;
    /// Diamonds for a price above 0, beans for one below.
    bool payForTool(int price);

    GameDataHooks m_hooks;
    std::string userName;
    std::string socialId;
    std::string socialName;
    std::string socialPicture;
    rapidjson::Document requestDoc;
    rapidjson::StringBuffer requestText;
    MGF_Ext_DataStream saveStream;
    engine::Ptr<UserData> userData;
    std::vector<int> seeds;
    std::vector<int> guideIndex;
    std::map<std::string, std::string> userRecords;
    bool userRecordLoaded = false;
    bool m_lifeTimer = false;
    int m_loginRetries = 0;
    unsigned short m_randomState[3] = {0, 0, 0};
};
