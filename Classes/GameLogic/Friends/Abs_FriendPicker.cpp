/*
 * Runs a dialog in which friends are ticked in a list and sent a request. A derived dialog calls
 * initPicker first, then initPanel to show either the connect button or the list, and
 * initFriendList to turn the friends from fillFriends into rows. sendCallBack gathers the ticked
 * rows, asks maySend and passes them to sendTo; setSendItem then marks them. m_bSelAll is both the
 * state of the select-all tick and the start state of new rows, while m_bRebuild is only recorded
 * here for derived dialogs to test.
 */
#include "GameLogic/Friends/Abs_FriendPicker.h"

#include "GameLogic/Common/AlertPanel.h"
#include "GameLogic/Common/GameArt.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/MenuText.h"
#include "GameLogic/Friends/GameView_FriendNode.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

constexpr const char* kButtonText = "ButTxt";
constexpr const char* kPanel = "FriendPanel";
/// The connect text takes at most this share of its button.
constexpr float kConnectShare = 0.6f;
/// The select-all text is drawn larger, unless that makes it take more than this share of its button; then it drops
/// to the dialog's small scale.
constexpr float kSelectAllGrowth = 1.3f, kSelectAllShare = 0.7f;
const engine::Color4B kTipColour{45, 80, 182, 255};
constexpr float kTipHeight = 200;

// A null parent gives null, so lookups can be nested without a check at each level.
engine::ui::Widget* child(engine::ui::Widget* parent, const char* name)
{
    return parent ? engine::ui::Widget::findIfPresent(parent, name) : nullptr;
}

// Touch follows visibility, so that a hidden button takes no taps.
void show(engine::ui::Widget* widget, bool shown)
{
    if (!widget)
        return;
    widget->setVisible(shown);
    widget->setTouchEnabled(shown);
}

} // namespace

bool Abs_FriendPicker::initPicker(const std::string& layoutFile, const std::string& textSection,
                                  const std::string& textKey, float textWidth, Look look)
{
    // The layout draws from the friends' sheet, so it has to be there first.
    GameArt::loadFriendsSheet();
    if (!initDialog(layoutFile, kPanel))
        return false;
    m_bRebuild = true;
    m_pInfoPanel = find("infoPanel");
    if (auto* tip = dynamic_cast<engine::ui::Text*>(find("txt"))) {
        tip->setTextColor(kTipColour);
        // Dividing by the scale cancels it on screen: a width of 720 at scale 0.5 makes a box of
        // 1440 that shows 720 wide. Undivided, the same box would show 360 wide.
        tip->setContentSize({look.tipWidthShown ? textWidth / tip->getScaleX() : textWidth, kTipHeight});
        tip->setTextVerticalAlignment(engine::TextVerticalAlign::Middle);
        tip->setString(MenuText::get(textSection.c_str(), textKey.c_str()));
    }
    m_pFBBtn = find("btnFB");
    m_pSelBtn = find("btnSel");
    m_pSendBtn = find("btnSend");
    m_pDiamond = child(m_pFBBtn, "zuan");
    m_pSelTick = child(child(m_pSelBtn, "btnPanel"), "gou");
    m_pList = dynamic_cast<engine::ui::ListView*>(find("FriendList"));
    fitButtonTexts(look);
    // Without tickAtStart the tick stays hidden until showSelTick runs, which initFriendList does
    // at its end.
    if (m_pSelTick)
        m_pSelTick->setVisible(look.tickAtStart && m_bSelAll);
    onTap("btnClose", [this] { close(); });
    // The outcome arrives later as "notify_fb_connect" and is handled in fbConnectCallBack.
    onTap("btnFB", [] { GameData::getInstance()->FBLogin(); });
    onTap("btnSel", [this] { selCallBack(); });
    onTap("btnSend", [this] { sendCallBack(); });
    // The list is the one widget a picker cannot do without: initFriendList uses it unchecked. The
    // others may be missing from the layout.
    return m_pList != nullptr;
}

void Abs_FriendPicker::fitButtonTexts(const Look& look)
{
    const bool connected = GameData::getInstance()->isFBLogined();
    if (engine::ui::Widget* text = child(m_pFBBtn, kButtonText)) {
        GameUtils::setLabelString(text, MenuText::get("dlg_setting", connected ? "disconnnect" : "connnect"));
        // A button 400 wide leaves 240, so a text 300 wide is scaled to 0.8; a text that fits
        // keeps the layout's scale.
        const float room = kConnectShare * m_pFBBtn->getContentSize().width;
        if (const float width = text->getContentSize().width; width > room)
            text->setScale(room / width);
    }
    if (engine::ui::Widget* text = child(m_pSelBtn, kButtonText)) {
        GameUtils::setLabelString(text, MenuText::get("dlg_sendLife", "btn_selectAll"));
        // This multiplies the scale from the layout, so a second run on the same text would
        // enlarge it again. With a layout scale of 0.5 the text goes to 0.65; 400 wide, it then
        // takes 260, and in an unscaled button 300 wide, with room for 210, it falls back to
        // narrowSelectAll.
        text->setScale(text->getScale() * kSelectAllGrowth);
        const float room = kSelectAllShare * m_pSelBtn->getContentSize().width * m_pSelBtn->getScale();
        if (text->getContentSize().width * text->getScale() > room)
            text->setScale(look.narrowSelectAll);
    }
    GameUtils::setLabelString(child(m_pSendBtn, kButtonText), MenuText::get("dlg_sendLife", "btn_send"));
}

void Abs_FriendPicker::onEnter()
{
    // An override of onEnter has to call this one, or the dialog never hears how a login ended.
    Abs_GameDialog::onEnter();
    MGF_App::getInstance()->addNotifyListener("notify_fb_connect", this, &Abs_FriendPicker::fbConnectCallBack);
}

bool Abs_FriendPicker::acceptsFriend(const Friend& person) const
{
    // A friend without friend data, or with an empty name in it, gets no row.
    return person.friendData && !person.friendData->friendName.empty();
}

bool Abs_FriendPicker::maySend(const std::vector<Friend*>&) const
{
    // Rows are counted, not ticks: a send with nothing ticked still goes out.
    return m_pList && !m_pList->getItems().empty();
}

// The pointers are borrowed from the list's items. They must not be kept across initFriendList,
// which removes those items.
std::vector<GameView_FriendNode*> Abs_FriendPicker::getRows() const
{
    std::vector<GameView_FriendNode*> rows;
    if (m_pList)
        for (const auto& item : m_pList->getItems())
            if (auto* row = dynamic_cast<GameView_FriendNode*>(item.get()))
                rows.push_back(row);
    return rows;
}

int Abs_FriendPicker::getSelSize() const
{
    // A row that was sent keeps its tick flag and is still counted.
    int count = 0;
    for (const GameView_FriendNode* row : getRows())
        count += row->getSel() ? 1 : 0;
    return count;
}

void Abs_FriendPicker::showSelTick()
{
    if (m_pSelTick)
        m_pSelTick->setVisible(m_bSelAll);
}

// Every row is made anew, so ticks set by hand are lost and each row starts as m_bSelAll says.
void Abs_FriendPicker::initFriendList()
{
    m_pList->removeAllItems();
    std::vector<Friend*> friends;
    fillFriends(friends);
    for (std::size_t i = 0; i < friends.size(); ++i) {
        Friend* person = friends[i];
        if (!person || !acceptsFriend(*person))
            continue;
        GameView_FriendNode* row = GameView_FriendNode::create();
        if (!row)
            continue;
        row->setSel(m_bSelAll);
        // This has to come before initFriendData, which reads the flag when it decides whether to
        // show the friend's picture.
        row->setDefaultIcon(usesDefaultIcon());
        // The index is the place among the friends supplied, not among the rows: if the second of
        // three friends is refused, the two rows carry 0 and 2.
        row->initFriendData(person, static_cast<int>(i));
        m_pList->pushBackCustomItem(row);
    }
    m_pList->refreshView();
    // Nothing is left to select, so select-all goes off, and it stays off for the next build too.
    if (m_pList->getItems().empty())
        m_bSelAll = false;
    showSelTick();
}

void Abs_FriendPicker::initPanel()
{
    const bool connected = GameData::getInstance()->isFBLogined();
    // The diamond sits on the connect button and goes once the social reward has been received.
    // While connected it needs no handling, as the whole button is hidden.
    if (!connected && m_pDiamond && GameData::getInstance()->socialRewardGot)
        m_pDiamond->setVisible(false);
    show(m_pFBBtn, !connected);
    show(m_pSelBtn, connected);
    show(m_pSendBtn, connected);
    if (m_pList)
        m_pList->setVisible(connected);
}

void Abs_FriendPicker::selCallBack()
{
    // The flag flips whatever the single rows show. If it is on and the player has unticked one
    // row, the first tap unticks the rest and the second ticks them all. Sent rows are left out,
    // since setSel would bring their tick back.
    m_bSelAll = !m_bSelAll;
    showSelTick();
    for (GameView_FriendNode* row : getRows())
        if (!row->getSend())
            row->setSel(m_bSelAll);
}

void Abs_FriendPicker::sendCallBack()
{
    std::vector<Friend*> friends;
    // getFriend looks the friend up afresh and gives null for one no longer in the player data, so
    // such a row is passed over.
    for (const GameView_FriendNode* row : getRows())
        if (row->getSel() && !row->getSend() && row->getFriend())
            friends.push_back(row->getFriend());
    if (!maySend(friends))
        return;
    sendTo(friends);
    // Where this is false, the derived dialog has to call setSendItem itself once the request has
    // worked.
    if (marksAtOnce())
        setSendItem();
}

void Abs_FriendPicker::setSendItem()
{
    for (GameView_FriendNode* row : getRows())
        if (row->getSel())
            row->setSend(true);
    // initFriendList does not look at this flag; whoever calls it must test it first, or the sent
    // marks are lost with the old rows.
    m_bRebuild = false;
    // With select-all off, the next tap on it ticks the rows that are not yet sent.
    m_bSelAll = false;
    showSelTick();
}

void Abs_FriendPicker::fbConnectCallBack(const std::string& param)
{
    // An empty parameter tells no outcome, so neither notice is shown.
    if (param.empty())
        return;
    if (MGF_Helper::string_atob(param)) {
        // The panel is switched over first, so the notice opens over a dialog that already shows
        // the connected state.
        onConnected();
        AlertPanel::showAlertPanel(AlertType::Connected, this, 1, {});
    } else {
        AlertPanel::showAlertPanel(AlertType::NetworkError, this, 1, {});
    }
}
