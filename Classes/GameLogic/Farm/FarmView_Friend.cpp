/*
 * Shows either the list of friends or a connect button, chosen in init by whether the player is
 * logged in. Three notifications keep it current: a successful connect switches to the list, while
 * a friends or steal-list answer rebuilds the rows. Every rebuild empties the list, makes a row
 * for each friend with a user name, lays the rows out and then shrinks names that are too long. A
 * tap on a row closes the panel first and afterwards passes the friend's user name to the visit
 * callback.
 */
#include "GameLogic/Farm/FarmView_Friend.h"

#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Farm/FarmView_FriendsCell.h"
#include "GameLogic/Player/Friend.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/actions/CallFunc.h"
#include "engine/ui/ListView.h"

#include <vector>

MGF_REGISTER_VIEW(FarmView_Friend)

namespace {

constexpr float kTitleScale = 0.9f;
constexpr float kConnectLabelShare = 0.6f;
constexpr float kShakeDelay = 0.2f;
constexpr float kPulse = 0.02f;
// How far before the cut a shrunk name ends.
constexpr float kNameMargin = 8;

// No model counts as English; callers then keep the texts that the layout already carries.
bool isEnglish()
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    return !model || model->getLocalLang() == "en";
}

} // namespace

Abs_MGF_UI_View* FarmView_Friend::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<FarmView_Friend>(param, "FarmView_Friend");
}

FarmView_Friend::~FarmView_Friend()
{
    // The listeners were registered with this object, so they have to go before it does, or a
    // later notification would call into a destroyed panel.
    MGF_App::getInstance()->removeNotifyListener(this);
}

bool FarmView_Friend::init()
{
    if (!initDialog("FarmFriends.json"))
        return false;
    GameUtils::addTitleFormConf(getLayout(), "TitleBar", "dlg_getLife", "titile_farmFriends", kTitleScale);
    if (!isEnglish())
        setText("InfoLabel", GameUtils::localText("farm", "tips_farmFriends"));
    m_pListView = dynamic_cast<engine::ui::ListView*>(find("FriendsListView"));
    onTap("CloseButton", [this] { doRemoveAnimation(); });
    onTap("FacebookButton", [] { GameData::getInstance()->FBLogin(); });
    GameData* data = GameData::getInstance();
    if (data->isFBLogined())
        showList();
    else
        showConnectButton();
    // The reward picture is an offer, so it shows only until the reward has been received.
    if (engine::ui::Widget* reward = find("FBRewardImage"))
        reward->setVisible(!data->socialRewardGot);
    MGF_App* app = MGF_App::getInstance();
    app->addNotifyListener("notify_fb_connect", this, &FarmView_Friend::fbConnectCallBack);
    app->addNotifyListener("notify_get_friend", this, &FarmView_Friend::getFriendsCallBack);
    app->addNotifyListener("notify_steal_list", this, &FarmView_Friend::getFriendsCallBack);
    return true;
}

void FarmView_Friend::showConnectButton()
{
    engine::ui::Widget* button = find("FacebookButton");
    if (!button)
        return;
    if (engine::ui::Widget* label = find("FacebookLabel"); label && !isEnglish()) {
        GameUtils::setLabelString(label, GameUtils::localText("dlg_setting", "connnect"));
        // The translated label may take 0.6 of the button. On a button 300 wide that is 180, so a
        // label 240 wide is scaled to 0.75.
        const float room = kConnectLabelShare * button->getContentSize().width;
        if (label->getContentSize().width > room)
            label->setScale(room / label->getContentSize().width);
    }
    if (m_pListView)
        m_pListView->setVisible(false);
    button->setVisible(true);
    // After a shake the button keeps pulsing until the player connects.
    GameHelper::doShakeAnimation(button, kShakeDelay, engine::CallFunc::create([weak = engine::WeakPtr(button)] {
                                     if (const auto held = weak.lock())
                                         GameHelper::doZoomAnimation(held.get(), kPulse);
                                 }));
}

void FarmView_Friend::showList()
{
    if (engine::ui::Widget* button = find("FacebookButton")) {
        // The shake or the endless pulse from showConnectButton may still be running and is ended
        // before the button is hidden.
        button->stopAllActions();
        button->setVisible(false);
    }
    if (m_pListView)
        m_pListView->setVisible(true);
    configFriendListView();
}

void FarmView_Friend::configFriendListView()
{
    if (!m_pListView)
        return;
    // This runs again on every answer, so the old rows are dropped first, or each friend would
    // appear twice.
    m_pListView->removeAllItems();
    std::vector<Friend*> friends;
    GameData::getInstance()->getGameFriendList(friends);
    for (std::size_t i = 0; i < friends.size(); ++i) {
        Friend* person = friends[i];
        // The user name is what the visit callback needs, so a friend without one gets no row. The
        // index still counts them: if the second of three is left out, the rows carry 0 and 2.
        if (!person || !person->friendData || person->friendData->friendName.empty())
            continue;
        FarmView_FriendsCell* row = FarmView_FriendsCell::create();
        row->initFriendData(person, static_cast<int>(i));
        row->m_fnSelectCallback = [this](Friend* chosen) { jumpToFriendsFarm(chosen); };
        m_pListView->pushBackCustomItem(row);
    }
    // The rows need their final places before fitNames, which converts the cut's position into
    // each row's own space.
    m_pListView->refreshView();
    fitNames();
}

// The list is wider than the paper it lies on, and what stands past the paper is cut: a long name is drawn smaller to
// end a little before that edge, rather than be cut through a letter.
void FarmView_Friend::fitNames()
{
    const engine::Node* clip = m_pListView->getParent();
    if (!clip)
        return;
    // The edge goes through world space because the rows sit in the list and not directly in the
    // clip. In a clip 600 wide, names have to end at 592.
    const engine::Vec2 edge = clip->convertToWorldSpace({clip->getContentSize().width - kNameMargin, 0});
    for (const auto& item : m_pListView->getItems())
        if (auto* row = dynamic_cast<FarmView_FriendsCell*>(item.get()))
            row->fitName(row->convertToNodeSpace(edge).x);
}

void FarmView_Friend::jumpToFriendsFarm(Friend* person)
{
    // The name is copied now: the friend list may be rebuilt while the panel leaves.
    const std::string name = person && person->friendData ? person->friendData->friendName : std::string();
    // The closing callback runs when the panel is on its way out, so it holds copies of the visit
    // callback and the name and does not touch the panel. With an empty name, as for a null
    // friend, the panel closes without a visit.
    auto visit = m_fnVisitCallback;
    close([visit, name] {
        if (visit && !name.empty())
            visit(name);
    });
}

void FarmView_Friend::doRemoveAnimation()
{
    close();
}

void FarmView_Friend::onKeyBack()
{
    // The back key does nothing during the guide, so the player cannot leave the step that way.
    if (!GameData::getInstance()->inGuide)
        doRemoveAnimation();
}

void FarmView_Friend::fbConnectCallBack(const std::string& param)
{
    // A failed connect changes nothing: the connect button stays for another try.
    if (MGF_Helper::string_atob(param))
        showList();
}

void FarmView_Friend::getFriendsCallBack(const std::string&)
{
    configFriendListView();
}
