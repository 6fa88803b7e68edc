/*
 * Shows a gate that may be passed and, on Continue, closes, opens the gate in the player data and
 * tells the map to play the progress. init builds the picture slots before it fills them, and a
 * friends notification fills them again while the dialog is on stage. Closing by the other button
 * changes no progress.
 */
#include "GameLogic/MapScene/GameView_RoadBlockPop.h"

#include "GameLogic/Common/GameUiDesign.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/GameWidget_Avatar.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/MapScene/RoadBlockFriends.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kLayout = "RoadBlockPop.json";
constexpr const char* kTexts = "dlg_friendHelp";
constexpr float kTitleScale = 0.8f;

} // namespace

MGF_REGISTER_VIEW(GameView_RoadBlockPop)

Abs_MGF_UI_View* GameView_RoadBlockPop::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_RoadBlockPop>(param, "GameView_RoadBlockPop");
}

GameView_RoadBlockPop::GameView_RoadBlockPop(const std::string& param)
    : m_nBlockId(param.empty() ? 1 : MGF_Helper::string_atoi(param, 1))
{}

GameView_RoadBlockPop::~GameView_RoadBlockPop() = default;

bool GameView_RoadBlockPop::init()
{
    if (!initDialog(kLayout, "popPanel"))
        return false;
    if (engine::Node* title = GameUtils::updateLabelFormConf(getPanel(), "title", kTexts, "title"))
        title->setScale(kTitleScale);
    // Only slots that yield a picture are kept, so the vector may hold fewer than kSlots.
    for (int n = 1; n <= RoadBlockFriends::kSlots; ++n) {
        engine::ui::Widget* slot = engine::ui::Widget::findIfPresent(getPanel(), "friend_" + std::to_string(n));
        if (GameWidget_Avatar* picture = RoadBlockFriends::addSlotPicture(slot))
            m_vFriendPictures.emplace_back(picture);
    }
    GameUtils::updateLabelFormConf(getPanel(), "txt", kTexts, "btn_continue");
    GameUtils::anchorAtMiddle(find("continueBtn"));
    onTap("continueBtn", [this] { proceed(); });
    onTap("closeBtn", [this] { close(); });
    initFriendList();
    return true;
}

void GameView_RoadBlockPop::onEnter()
{
    Abs_GameDialog::onEnter();
    MGF_App::getInstance()->addNotifyListener("notify_get_friend", this, &GameView_RoadBlockPop::getFriendCallBack);
}

void GameView_RoadBlockPop::onExit()
{
    // Removal goes by target, so it must name the same object that onEnter registered.
    MGF_App::getInstance()->removeNotifyListener(this);
    Abs_GameDialog::onExit();
}

void GameView_RoadBlockPop::initFriendList()
{
    RoadBlockFriends::show(GameData::getInstance()->getCheckpointFromUserData(m_nBlockId), m_vFriendPictures);
}

void GameView_RoadBlockPop::getFriendCallBack(const std::string&)
{
    initFriendList();
}

// The player data opens only the gate the player stands at, and only once it may open; the map then plays
// whatever progress there is.
void GameView_RoadBlockPop::proceed()
{
    // Copied, so that the callback does not need the dialog after it has closed.
    const int id = m_nBlockId;
    close([id] {
        // The data changes first, because the map's move is based on the progress it finds there.
        // With no live map, getInstace gives null and the gate is still opened.
        GameData::getInstance()->unlockBlock(id);
        if (MapScene* map = MapScene::getInstace())
            map->resetUnlockPos();
    });
}

float GameView_RoadBlockPop::panelScale(float width, float height) const
{
    // In landscape the panel shrinks or grows with the height: half of g_uiBgHeight gives 0.5.
    // Portrait and square screens keep 1.
    return width > height ? height / g_uiBgHeight : 1.0f;
}
