/*
 * Shows gains as rows in a dialog and closes it again. The view's init runs initHarvest, which
 * loads the picture sheets, builds the dialog and binds its buttons; rows then come in through
 * addHarvest, called directly or as text through doCommand. Each row added takes room from the
 * basket picture below, so fitBasket runs again after it. Buttons, back key and quit event all
 * meet in doRemoveAnimation, and onClosed hands control back to the opener through
 * m_fnCloseCallback.
 */
#include "GameLogic/Farm/GameView_Harvest.h"

#include "GameLogic/BoardView/GameMgr_Asset.h"
#include "GameLogic/Common/GameArt.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Farm/FarmView_HarvestCell.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ListView.h"

#include <algorithm>
#include <utility>

MGF_REGISTER_VIEW(GameView_Harvest)

namespace {

constexpr float kTitleScale = 1.2f;
// The translated continue text may take at most this share of its parent's width.
constexpr float kLabelShare = 0.7f;
constexpr int kRowsInList = 5, kRowSpare = 8;
constexpr const char* kOpenSound = "fx_7";
constexpr std::size_t kRowArguments = 4;
/// The basket fills this share of the room below the rows, between these scales; with less room it is not shown.
constexpr float kBasketRoomShare = 0.8f, kBasketSmallest = 0.6f, kBasketLargest = 1.6f;
// The list and its rows draw from shared sheets that the screen under it may not have loaded: the invite dialog opens
// it over the menu. A frame of each stands for its sheet, one that no other sheet brings: the friends' sheet has a
// divider of its own, and with it loaded the divider would vouch for a sheet that holds the tray and the basket.
constexpr std::pair<const char*, const char*> kSheets[] = {
    {"bean.png", "map.plist"}, {"booster_plus_one.png", "tools.plist"}, {"harvest_tray.png", "ui.plist"}};

// A tool also gets the diamond here; addHarvest replaces it with the tool's own frame before a row
// is made.
const char* frameOf(HarvestType kind)
{
    return kind == HARVEST_BEAN ? "bean.png" : "diamond_1.png";
}

// The tool table names an icon; a tool whose icon has no frame shows its booster picture.
std::string toolFrame(const ToolConfigData& tool)
{
    std::string frame = tool.icon + ".png";
    if (engine::SpriteFrameCache::instance().hasSpriteFrame(frame))
        return frame;
    return GameMgr_Asset::getPropIconPathByID(tool.id);
}

} // namespace

Abs_MGF_UI_View* GameView_Harvest::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_Harvest>(param, "GameView_Harvest");
}

GameView_Harvest::GameView_Harvest(const std::string& param) : m_nParam(MGF_Helper::string_atoi(param, 0)) {}

bool GameView_Harvest::init()
{
    return initHarvest();
}

bool GameView_Harvest::initHarvest(bool translateContinue)
{
    // Whatever callback was set before this point is dropped, so an opener has to set its own
    // after init has run.
    m_fnCloseCallback = nullptr;
    for (const auto& [frame, sheet] : kSheets)
        GameArt::ensureFrame(frame, sheet);
    if (!initDialog("FarmHarvest.json"))
        return false;
    GameUtils::addTitleFormConf(getLayout(), "TitleBar", "dlg_harvest", "title", kTitleScale);
    onTap("CloseButton", [this] { doRemoveAnimation(); });
    onTap("ContinueButton", [this] { doRemoveAnimation(); });
    if (translateContinue)
        translateContinueButton();
    // With no rows yet, the basket is fitted to the whole height of the list.
    fitBasket();
    MGF_App::getInstance()->effect_play(kOpenSound, false);
    return true;
}

// English keeps the text of the layout. Other languages get theirs first and are measured after,
// because the width depends on the new text. The label only ever shrinks: in a button 300 wide the
// room is 210, so a text 280 wide is scaled to 0.75.
void GameView_Harvest::translateContinueButton()
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    engine::ui::Widget* label = find("ButtonLabel");
    if (!model || model->getLocalLang() == "en" || !label || !label->getParent())
        return;
    GameUtils::setLabelString(label, model->getStringRes("farm", "btn_continue", ""));
    const float room = kLabelShare * label->getParent()->getContentSize().width;
    const float width = label->getContentSize().width;
    if (width > room)
        label->setScale(room / width);
}

// Null when the layout has no such widget or it is of another type; callers have to check.
engine::ui::ListView* GameView_Harvest::getListView() const
{
    return dynamic_cast<engine::ui::ListView*>(find("ListView"));
}

// Both sides are cut to whole numbers because changeCellSize takes ints; fitBasket thus reckons
// with the very height the rows got. A list 503 high gives 503 / 5 + 8 = 108.6, so 108. Without a
// list the size is zero.
engine::Size GameView_Harvest::rowSize() const
{
    engine::ui::ListView* list = getListView();
    if (!list)
        return {};
    const engine::Size size = list->getContentSize();
    return {static_cast<float>(static_cast<int>(size.width)),
            static_cast<float>(static_cast<int>(size.height / kRowsInList + kRowSpare))};
}

void GameView_Harvest::addHarvest(HarvestType kind, int count, bool separate, int toolId)
{
    engine::ui::ListView* list = getListView();
    // doCommand casts whatever number it was sent to the enum, with -1 as its fallback, so the
    // range is checked before the kind is used.
    if (!list || kind < HARVEST_BEAN || kind > HARVEST_TOOL)
        return;
    std::string frame = frameOf(kind);
    if (kind == HARVEST_TOOL) {
        const ToolConfigData* tool = ConfigData::getInstance()->getToolById(toolId);
        // The tool is looked up before the row is created, so an unknown id leaves the list as it
        // was.
        if (!tool)
            return;
        frame = toolFrame(*tool);
        count = 1;
    }
    FarmView_HarvestCell* row = FarmView_HarvestCell::create();
    const engine::Size size = rowSize();
    row->changeCellSize(static_cast<int>(size.width), static_cast<int>(size.height));
    row->setHarvestData(frame, count, separate);
    list->pushBackCustomItem(row);
    if (separate)
        list->refreshView();
    fitBasket();
}

// Take a list 500 high, rows of 108 and a basket 200 high. Two rows leave 284, and 0.8 * 284 / 200
// gives a scale of about 1.14. Four rows leave 68, which gives 0.27, below the smallest scale, so
// the basket is hidden. An empty list would give 2.0 and is held at 1.6.
void GameView_Harvest::fitBasket()
{
    engine::ui::Widget* basket = find("HarvestBasket");
    const engine::ui::ListView* list = getListView();
    // The basket is placed with the list's bounding box, which is in the coordinates of the list's
    // parent, so both must share that parent. The height is a divisor below and may not be zero.
    if (!basket || !list || basket->getParent() != list->getParent() || basket->getContentSize().height <= 0)
        return;
    const engine::Rect box = list->getBoundingBox();
    // Reckoned from the number of items, each taken to be rowSize high; an item of another height
    // in the list would put the basket in the wrong place.
    const float rows = static_cast<float>(list->getItems().size()) * rowSize().height;
    // Rows that overflow the list leave a room of 0 instead of a negative one, which hides the
    // basket.
    const float room = std::max(box.size.height - rows, 0.f);
    const float scale = std::min(kBasketRoomShare * room / basket->getContentSize().height, kBasketLargest);
    basket->setVisible(scale >= kBasketSmallest);
    if (!basket->isVisible())
        return;
    basket->setScale(scale);
    // Makes up for the anchor so that the basket's middle lands in the middle of the free room.
    // With the anchor at the bottom (0), height 200 and scale 1 the lift is -100.
    const float lift = (basket->getAnchorPoint().y - 0.5f) * basket->getContentSize().height * scale;
    basket->setPosition(basket->getPositionX(), box.minY() + room / 2 + lift);
}

void GameView_Harvest::doCommand(const std::string& command, const std::vector<std::string>& arguments)
{
    // A call with fewer than four arguments goes to the base class like any unknown command;
    // arguments after the fourth are ignored.
    if (command != "addHarvest" || arguments.size() < kRowArguments) {
        Abs_GameDialog::doCommand(command, arguments);
        return;
    }
    addHarvest(static_cast<HarvestType>(MGF_Helper::string_atoi(arguments[0], -1)),
               MGF_Helper::string_atoi(arguments[1], 0), MGF_Helper::string_atob(arguments[2]),
               MGF_Helper::string_atoi(arguments[3], 0));
}

void GameView_Harvest::onKeyBack()
{
    // During the guide the back key does nothing; the two buttons still close the dialog and so
    // move the guide on.
    if (!GameData::getInstance()->inGuide)
        doRemoveAnimation();
}

void GameView_Harvest::doRemoveAnimation()
{
    // The guide flag is read when close runs this action, not when the button is tapped. The
    // action captures nothing, so it does not depend on the view.
    close([] {
        if (GameData::getInstance()->inGuide)
            MGF_App::getInstance()->postNotify("notify_guide_step_change", "", true);
    });
}

void GameView_Harvest::onClosed()
{
    if (m_fnCloseCallback)
        std::exchange(m_fnCloseCallback, nullptr)();
}
