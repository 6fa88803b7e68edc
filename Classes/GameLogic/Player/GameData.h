#pragma once

#include "GameLogic/Player/ADReward.h"
#include "GameLogic/Player/CheckpointResult.h"
#include "GameLogic/Player/FarmData.h"
#include "GameLogic/Player/FriendMessage.h"
#include "GameLogic/Player/GameDataHooks.h"
#include "GameLogic/Player/HarvestDrop.h"
#include "GameLogic/Player/Reward.h"
#include "GameLogic/Player/SeedDrop.h"
#include "GameLogic/Player/ShopGoodsConfig.h"
#include "GameLogic/Player/SlotsReward.h"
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
#include <optional>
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
    static constexpr float kNetTimeout = 10;

    /// The instance the game uses, made on first call and kept until the game ends.
    static GameData* getInstance();
    /// Ends the instance's part in the game: its timer and listeners go, and the next start makes a new one. The
    /// host may start the game again in the same process, and that game must not see this one's player.
    static void releaseInstance();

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

    // Social login and friends -------------------------------------------------------------------------------------

    bool isFBLogined() const;
    void FBLogin();
    void CB_FBLogin(const SocialUserData* user, bool ok);
    void getFBServerData();
    void FBLoginToServer(const SocialUserData* user);
    void NET_FBLogin(bool ok, const std::string& text);
    /// The one-time reward for connecting the social account; true when paid now.
    bool getFBReward();
    void FBLogout();
    void CB_FB_getFriendList(const std::vector<SocialUserData>& list, bool ok);
    void CB_FB_getInviteFriendList(const std::vector<SocialUserData>& list, bool ok);
    void NET_getFriendData(bool ok, const std::string& text);
    Friend* getFriendByUUID(const std::string& id) const;
    std::shared_ptr<CheckPoint> createFriendCheckpoint(const std::string& text) const;
    /// The ranking of one level among the friends and the player, best first.
    void getFriendCheckpointData(int id, std::vector<CheckpointResult>& rows) const;
    static bool SortByScore(const CheckpointResult& a, const CheckpointResult& b);
    bool isFriendDataLoaded() const { return friendDataLoaded; }
    bool isInviteFriendsLoaded() const { return inviteFriendsLoaded; }

    // Friends lists and invitations; the filters append to `out`.
    void getGameFriendList(std::vector<Friend*>& out) const;
    void getOtherFriendList(std::vector<Friend*>& out) const;
    void getAskLifeFriendList(std::vector<Friend*>& out) const;
    void getCanSendLifeFriendList(std::vector<Friend*>& out) const;
    void getHelpBlockFriendList(std::vector<Friend*>& out) const;
    Friend* getFriendByUserName(const std::string& name) const;
    /// A share of a friend of the list, for a screen that keeps it while a reply rebuilds the list; null when the
    /// friend is not in the list.
    std::shared_ptr<Friend> sharedFriend(const Friend* f) const;
    void getCanInviteList(std::vector<Friend*>& out);
    void NET_getInviteList(bool ok, const std::string& text);
    void inviteFriend(const std::vector<Friend*>& friends);
    void CB_FB_inviteFriend(bool ok, const std::vector<std::string>& ids);
    void NET_inviteFriend(bool ok, const std::string& text);
    int getInviteListSize() const { return static_cast<int>(inviteList.size()); }

    // Messages between friends -------------------------------------------------------------------------------------

    bool askLifeToFriend(const std::vector<Friend*>& friends);
    bool sendLifeToFriend(const std::vector<Friend*>& friends);
    void sendHelpMessage(const std::vector<Friend*>& friends);
    void sendBlockMessage(const std::string& name);
    void NET_askLife(bool ok, const std::string& text);
    void NET_sendLife(bool ok, const std::string& text);
    void NET_getHelpMessage(bool ok, const std::string& text);
    void NET_getBlockMessage(bool ok, const std::string& text);
    void getSendMessage();
    void NET_getSendMessage(bool ok, const std::string& text);
    void getReceiveMessage();
    void NET_getReceiveMessage(bool ok, const std::string& text);
    /// The mailbox, appended to `out`.
    void getSendedMessageList(std::vector<FriendMessage*>& out) const;
    void acceptMessage(const FriendMessage* message);
    void refuseMessage(const FriendMessage* message);
    void NET_acceptMessage(bool ok, const std::string& text);
    void NET_refuseMessage(bool ok, const std::string& text);

    // Farm --------------------------------------------------------------------------------------------------------

    FarmData* getFarmData() { return &farmData; }
    /// Kind 0 loads the farm to show it; any other kind asks only whether something is ripe.
    void getFarmDataByUserName(const std::string& owner, int kind);
    void NET_getFarmData(bool ok, const std::string& text);
    void NET_getFarmState(bool ok, const std::string& text);
    int getPlantPhase(int plantId, int remainTime) const;
    Plant* getPlantById(int plantId) const;
    Plant* startPlant(int plantId);
    void NET_startPlant(bool ok, const std::string& text);
    /// Diamonds that stand in for the water and sun the player lacks.
    int getNeedMoneyForNutriment(int plantId) const;
    bool useNutriment(int plantId, int water, int sun);
    void NET_useNutriment(bool ok, const std::string& text);
    bool plantGrowUp(int plantId);
    int getFreePlantNum() const;
    /// Seconds until the player's next plant ripens; 0 for none.
    int getFastestPlantTime() const;
    bool isMyFarm() const;

    // Harvest and theft
    void loadSeedDropXml(const char* fileName);
    bool harvestPlant(int plantId, HarvestDrop& drop);
    void NET_harvestPlant(bool ok, const std::string& text);
    bool stealPlant(const std::vector<Plant*>& plants, const std::string& friendName, int plantId);
    void NET_stealPlant(bool ok, const std::string& text);
    /// One fruit turned into a gain, credited and noted in `drop`.
    void getGainsItem(int plantId, HarvestDrop& drop);
    bool getStealList();
    void NET_getStealList(bool ok, const std::string& text);
    void clearFriendHarvestState();

    // Bosses and tutorials
    bool reduceBeanByBoss(int bossId, int price);
    bool setGuideIndex(int guideId);
    void addGuideTool(int toolId);

    // Diamond purchases -------------------------------------------------------------------------------------------

    /// Starts buying a diamond pack through the host; false for a pack with no product.
    bool buyCoin(int packType, int payChannel);
    std::string getBuyCoinType(int packType) const;
    int getBuyCoinNum(int packType) const;
    /// The pack a diamond amount belongs to; 0 for none.
    int buyCoinType(int diamonds) const;
    float getCoinNeedMoney(int packType) const;
    std::string getCoinNeedMoneyStr(int packType) const;
    /// Applies the host's purchase result.
    void APP_buyCoin(bool ok, const std::string& text);
    void APP_buyShopCoin(bool ok, int diamonds, int packType);
    bool getFirstChargeReward(int diamonds);
    bool getCommentReward();

    // Pending purchases
    void addPaymentRecord(const std::string& record);
    void savePayment();
    void loadPaymentRecord();
    void startUpdatePayment();
    void updatePaymentRecord();
    void NET_buyCoin(bool ok, const std::string& text);
    void sendErrorPayment(const std::string& record);
    void NET_sendErrorPayment(bool ok, const std::string& text);
    void paymentVertify(bool ok, const std::string& payload);
    void NET_paymentVertify(bool ok, const std::string& text);
    void getServerMoney(const std::string& order);
    void NET_getServerMoney(bool ok, const std::string& text);
    const std::vector<std::string>& getPaymentRecords() const { return paymentRecords; }

    // Beans and the discount shop
    bool buyBean(int type);
    int getBuyBeanNeedCoin(int type) const;
    void loadShopXml(const char* fileName);
    void loadShopGoods();
    void initShopGoods();
    void saveShopGoods();
    const ShopGoodsConfig* getShopGoodsByLvId(int group, int id) const;
    bool isShopBuyJewel(int id) const;
    /// 1 bought, 0 not bought (or a real-money purchase started), -1 the lives are full already.
    int buyShopGoods(int id, int payChannel);
    bool buyShopCoin(int packType, int amount, int payChannel);
    std::vector<const ShopGoodsConfig*> getShopGoodsList() const;

    // Ads -------------------------------------------------------------------------------------------------------

    void initVideoAD();
    void playVideoADHandle(const std::string& payload);
    /// A rewarded video still pays today.
    bool playVideoAD() const;
    int getVideoADId() const { return videoADCount; }
    /// 0 for no interstitial now, else the kind to show.
    int isNeedPlayAd();

    // Publisher platform and the move to another application
    float getNetTimeout() const;
    void setPlatUserId(const std::string& payload);
    void PlatLogin(const std::string& id, const std::string& name);
    void PlatLoginToServer();
    void NET_PlatLoginToServer(bool ok, const std::string& text);
    void userTransferBefore(const std::string& newAppName, const std::string& bundle, const std::string& className,
                            const std::string& url);
    void NET_userTransfer(bool ok, const std::string& text);
    void userTransferAfter() {}
    void userTransferAddMoney();

    // Slot machine
    bool slotsUseBean(int beans);
    void getSlotsReward(const SlotsReward& reward);
    void slotsEnd();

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
    /// The height the map's view showed at that scroll, in the map's units.
    float mapShownHeight = 0;
    bool mapUnlockShown = false;
    bool firstBuyShown = false;
    bool slotsShown = false;
    /// The way back to an unfinished farm tutorial has been shown, or the farm itself has been on screen, in this run.
    bool farmWayShown = false;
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
    // Analytics, each a no-op until the application installs its reporter.
    void created(const std::string& item, const std::string& source, int count) const;
    void created(const std::string& item, const std::string& source, const std::string& count) const;
    void used(const std::string& item, const std::string& source, int count) const;
    void purchased(const std::string& item, int count, int price) const;
    void event(const std::string& name) const;
    void eventCount(const std::string& name, int count) const;
    /// Sends a request built in `requestDoc`; the custom route carries the money and payment actions.
    void send(const std::string& action, void (GameData::*handler)(bool, const std::string&), bool custom = false);
    /// Starts `requestDoc` as a request about one of the player's plants.
    void newPlantRequest(int plantId);
    /// The plant a farm reply is about, read into `reply`; null when the request failed or names no plant.
    Plant* plantOfReply(bool ok, const std::string& text, rapidjson::Document& reply);
    int now() const;
    /// The back-end channel of this build, which also names its edition.
    static int netChannel();

    void writeSave();
    /// False when the bytes end early or a count promises more than they hold.
    bool readSave(SaveReader& in);
    /// Moves the save about to be replaced out of the way; where it cannot be moved, nothing is saved over it.
    void setAsideSave(const char* why);
    void addMissingTools();
    void addOfflineLives();

    void openNextPoint();
    void openedPointBox(int id);
    void dropSeed(const ScenePoint& point, Reward& reward);
    /// Appends the back-end's passed levels and, after them, the level that follows.
    void appendLevels(const rapidjson::Value& list);

    void applyLoginLevels(const rapidjson::Value& reply, int status);
    static bool isPlatLoginReply(const std::string& text, rapidjson::Document& reply);
    /// The balances and levels of a platform login's "userData", by the reply's status.
    void takePlatformUser(const rapidjson::Value& user);
    bool wasMessaged(const Friend& f, int type) const;
    bool readInviteList(bool ok, const std::string& text);
    void sendFriendMessage(const std::vector<std::string>& recipients, int type,
                           void (GameData::*handler)(bool, const std::string&), bool wait);
    static std::vector<std::string> userNamesOf(const std::vector<Friend*>& friends);
    std::vector<std::shared_ptr<FriendMessage>> readMessageMap(const std::string& text, const char* key) const;
    static int leadingNumber(const std::string& text);
    void deleteMessage(const FriendMessage* message, void (GameData::*handler)(bool, const std::string&));
    void handleDeleted(bool ok, const std::string& text, bool accepted);
    void applyMessage(const FriendMessage& message);

    void credit(const std::string& kind, int amount, HarvestDrop& drop, const std::string& source);
    void fallbackGain(int plantId, HarvestDrop& drop);
    enum class FarmReply
    {
        /// Lost in transport or not an answer at all.
        Unusable,
        Refused,
        Accepted,
    };
    /// Removes the wait, reads `reply` and tells the farm screen of a refusal or a lost request.
    FarmReply readFarmReply(bool ok, const std::string& text, const char* netError, rapidjson::Document& reply);

    /// The diamonds a store result credits, or nothing when it was a discount-shop offer.
    std::optional<int> storeResult(const rapidjson::Value& result, const std::string& text);
    int bluePayResult(rapidjson::Document& result);
    int fortumoResult(const rapidjson::Value& result);
    /// An order number for the analytics: the time in seconds plus a draw of the player's generator.
    std::string purchaseOrder();
    /// Tells the analytics of a purchase, asked and then booked.
    void bookPurchase(const std::string& order, const std::string& item, double price, const std::string& currency,
                      int amount, const std::string& payment) const;
    void creditPurchase(int amount);
    std::shared_ptr<ShopGoodsConfig> findShopGoods(int group, int id) const;
    bool payShopPrice(int price, bool beansAllowed);
    void showChangeAppDialog() const;
    void askPlatformUser() const;
    void onUpdatePayment(const std::string&) { startUpdatePayment(); }

    std::string toolState(int id) const;
    const ToolConfigData* toolConfig(int id) const;
    /// Diamonds for a price above 0, beans for one below.
    bool payForTool(int price);
    void reportToolPurchase(int id, ToolPhase phase, int price, int amount) const;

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
    std::vector<std::string> paymentRecords;
    std::vector<std::shared_ptr<ShopGoodsConfig>> shopGoods;
    std::map<int, std::vector<std::shared_ptr<ShopGoodsConfig>>> shopGoodsByLevel;
    std::vector<ADReward> adRewards;
    std::string platId;
    std::string platName;
    std::string transferAppName;
    std::string transferBundle;
    std::string transferClassName;
    std::string transferUrl;
    int m_transferRetries = 0;
    FarmData farmData;
    std::map<int, std::vector<SeedDrop>> seedDrops;
    std::vector<std::shared_ptr<FriendMessage>> sendMessages;
    std::vector<std::shared_ptr<FriendMessage>> receiveMessages;
    std::vector<std::string> inviteList;
    bool inviteFriendsLoaded = false;
    bool inviteListLoaded = false;
    bool sendListLoaded = false;
    bool friendDataLoaded = false;
    int friendRequestCount = 0;
    int friendReplyCount = 0;
    bool userRecordLoaded = false;
    bool m_lifeTimer = false;
    int m_loginRetries = 0;
    /// Its game has ended: answers still on their way, from the back-end or the social service, reach nothing, so
    /// none writes this player over the next.
    bool m_ended = false;
    /// The save on the disk could not be read nor kept aside: this run writes nothing over it.
    bool m_saveHeld = false;
    unsigned short m_randomState[3] = {0, 0, 0};
};
