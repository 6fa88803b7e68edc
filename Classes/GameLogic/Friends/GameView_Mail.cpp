/*
 * Lists the messages friends sent and keeps a counter, an empty-box text and a scroll indicator in
 * step with the rows. Opening draws what the player data already holds; onEnter() then asks for
 * the mail, and the notice that answers redraws the list. A tap goes from the row to the player
 * data and comes back here as an accept or refuse notice, which findRow() matches to a row. Code
 * that adds or removes rows has to call updateCounter() afterwards.
 */
#include "GameLogic/Friends/GameView_Mail.h"

#include "GameLogic/Common/GameArt.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/MenuText.h"
#include "GameLogic/Friends/MailNode.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"

#include <cmath>

MGF_REGISTER_VIEW(GameView_Mail)

namespace {

constexpr const char* kPanel = "mailPanel";
constexpr float kTitleScale = 0.8f;
constexpr float kFullSlider = 100;

} // namespace

Abs_MGF_UI_View* GameView_Mail::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_Mail>(param, "GameView_Mail");
}

bool GameView_Mail::init()
{
    GameArt::loadFriendsSheet();
    if (!initDialog("Mail.json", kPanel))
        return false;
    GameUtils::addTitleFormConf(getPanel(), "titleBg", "dlg_yourMessage", "title", kTitleScale);
    m_pList = dynamic_cast<engine::ui::ListView*>(find("mailList"));
    m_pSlider = dynamic_cast<engine::ui::Slider*>(find("Slider"));
    m_pCounter = find("txtRequests");
    // An empty box says so, rather than showing a bare sheet of paper.
    m_pNoMail = find("txtNoMail");
    GameUtils::setLabelString(m_pNoMail, MenuText::get("dlg_yourMessage", "tips_empty"));
    // The list is the one widget the dialog cannot do without: later methods use m_pList
    // unchecked, while a layout without the slider still works.
    if (!m_pList)
        return false;
    // Without bounce the content stops at its ends, which keeps the percentage from
    // listViewCallBack() within 0 to 100.
    m_pList->setBounceEnabled(false);
    if (m_pSlider)
        m_pSlider->setTouchEnabled(false);
    updateCounter();
    onTap("btnClose", [this] { close(); });
    m_pList->addEventListener(
        [this](engine::Object* sender, engine::ui::ScrollView::Event event) { listViewCallBack(sender, event); });
    initMail();
    return true;
}

void GameView_Mail::onEnter()
{
    Abs_GameDialog::onEnter();
    MGF_App* app = MGF_App::getInstance();
    app->addNotifyListener("notify_get_message_accept", this, &GameView_Mail::messageAcceptCallBack);
    app->addNotifyListener("notify_get_message_refuse", this, &GameView_Mail::messageRefuseCallBack);
    app->addNotifyListener("notify_get_message", this, &GameView_Mail::messageCallBack);
    // Asked for only once the listeners are in place, so that even an immediate answer is heard.
    GameData::getInstance()->getReceiveMessage();
}

void GameView_Mail::messageCallBack(const std::string& param)
{
    if (MGF_Helper::string_atob(param))
        initMail();
}

// The pointers are borrowed from the list, in its order, and hold only until rows are removed or
// the mail is redrawn.
std::vector<MailNode*> GameView_Mail::getRows() const
{
    std::vector<MailNode*> rows;
    for (const auto& item : m_pList->getItems())
        if (auto* row = dynamic_cast<MailNode*>(item.get()))
            rows.push_back(row);
    return rows;
}

// Builds every row anew. The accepted mark lives in the row alone, so a redraw starts all rows
// without it.
void GameView_Mail::initMail()
{
    m_pList->removeAllItems();
    std::vector<FriendMessage*> messages;
    GameData::getInstance()->getSendedMessageList(messages);
    for (FriendMessage* message : messages) {
        MailNode* row = MailNode::create();
        if (!row)
            continue;
        row->initData(message);
        m_pList->pushBackCustomItem(row);
    }
    m_pList->refreshView();
    showSlider();
    engine::log("msg:%s", MenuText::get("dlg_yourMessage", "tips_num").c_str());
    updateCounter();
}

void GameView_Mail::showSlider()
{
    if (!m_pSlider)
        return;
    m_pSlider->setVisible(!m_pList->getItems().empty());
    m_pSlider->setPercent(0);
}

void GameView_Mail::updateCounter()
{
    // A copy of the translated text is filled in: with three rows, "%d" becomes "3". Accepted rows
    // stay in the list and still count.
    std::string text = MenuText::get("dlg_yourMessage", "tips_num");
    MGF_Helper::string_replace_int(text, m_pList ? static_cast<int>(m_pList->getItems().size()) : 0, "%d");
    GameUtils::setLabelString(m_pCounter, text);
    if (m_pNoMail)
        m_pNoMail->setVisible(!m_pList || m_pList->getItems().empty());
}

// The notice is "<shown name>_<type>"; a shown name may hold "_" itself, the type never does.
MailNode* GameView_Mail::findRow(const std::string& param) const
{
    // Cut at the last "_": "Ann_Lee_2" gives the name "Ann_Lee" and the type 2.
    const size_t cut = param.rfind('_');
    if (cut == std::string::npos)
        return nullptr;
    const std::string name = param.substr(0, cut);
    const int type = MGF_Helper::string_atoi(param.substr(cut + 1), 0);
    for (MailNode* row : getRows())
        if (row->getName() == name && row->getType() == type)
            return row;
    return nullptr;
}

void GameView_Mail::messageAcceptCallBack(const std::string& param)
{
    if (MailNode* row = findRow(param)) {
        row->setAppcet(true);
        updateCounter();
    }
}

void GameView_Mail::messageRefuseCallBack(const std::string& param)
{
    delItem(findRow(param));
}

void GameView_Mail::delItem(MailNode* row)
{
    if (!row)
        return;
    const int index = m_pList->getIndex(row);
    // A negative index means the row is not in this list; cast to an unsigned type it would become
    // a huge position.
    if (index < 0)
        return;
    m_pList->removeItem(static_cast<std::size_t>(index));
    m_pList->refreshView();
    showSlider();
    updateCounter();
}

// The indicator stands at 0 at the top of the list and at 100 at its bottom. Rows that all fit leave nothing to
// scroll, and it stays at the top.
void GameView_Mail::listViewCallBack(engine::Object*, engine::ui::ScrollView::Event event)
{
    if (event != engine::ui::ScrollView::Event::Scrolling || !m_pSlider)
        return;
    const float y = m_pList->getInnerContainer()->getPositionY();
    const float travel = m_pList->getInnerContainerSize().height - m_pList->getContentSize().height;
    // Leaving here also keeps the division below from a zero travel.
    if (travel <= 0) {
        m_pSlider->setPercent(0);
        return;
    }
    // The container's y runs from -travel at the top to 0 at the bottom, hence the subtraction
    // below. With content 900 high in a view of 600, travel is 300; at y -100, done is 33 and the
    // slider shows 67.
    const float scrolled = std::trunc(-y);
    const float done = std::trunc(kFullSlider * scrolled / travel);
    m_pSlider->setPercent(kFullSlider - done);
}
