#pragma once

#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/UserData.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/View/MGF_GameLayer.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Text.h"
#include "tests/GameLogic/Play/PlayFixture.h"

#include <string>
#include <vector>

namespace test {

/// Hears a dialog close, and notes whether the success dialog was up by then.
class CloseWatcher : public engine::Node
{
public:
    void closed(engine::Node*)
    {
        ++calls;
        successShown = MGF_Mgr_DynamicView::getViewWithViewType("GameView_BuySuccess") != nullptr;
    }
    int calls = 0;
    bool successShown = false;
};

/// The application with the game's content, its English texts and tables, on a clock that stands still unless a
/// test moves it, and a store that writes down every purchase the player data starts.
class ShopFixture : public PlayFixture
{
protected:
    static constexpr double kNow = 1767225600;

    ShopFixture()
    {
        engine::clock::setManual(kNow);
        for (const char* sheet : {"map.plist", "ui.plist", "ui1.plist", "shop.plist", "tools.plist"})
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        app().m_pModel->loadGameCfg(0, 0);
        ConfigData::getInstance()->initConfig();
        GameDataHooks hooks;
        hooks.payToBuyCoin = [this](const std::string& request) { purchases.push_back(request); };
        GameData::getInstance()->setHooks(hooks);
        data().firstPurchaseDone = false;
        data().firstBuyShown = false;
    }
    ~ShopFixture() override
    {
        GameData::getInstance()->setHooks({});
        engine::clock::useSystemClock();
    }

    static GameData& data() { return *GameData::getInstance(); }
    static UserData& user() { return *GameData::getInstance()->GetUserData(); }

    /// The view opened by name as a dialog of the root layer, settled.
    template <typename T = Abs_MGF_UI_View>
    T* open(const std::string& name, const std::string& parameter)
    {
        auto* view = dynamic_cast<T*>(app().m_pRootLayer->addDialogWithViewClass(name, parameter, 0));
        advance(0.5f);
        return view;
    }
    /// The last view of that class on the screen, or null.
    static Abs_MGF_UI_View* onScreen(const std::string& name) { return MGF_Mgr_DynamicView::getViewWithViewType(name); }

    static std::string textOf(engine::Node* root, const std::string& name)
    {
        auto* text = dynamic_cast<engine::ui::Text*>(engine::ui::Widget::findIfPresent(root, name));
        return text ? text->getString() : "<none>";
    }

    std::vector<std::string> purchases;
};

} // namespace test
