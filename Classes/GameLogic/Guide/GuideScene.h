#pragma once

#include "GameLogic/Common/GuideObjEnum.h"
#include "GameLogic/Guide/Guide.h"
#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/core/WeakPtr.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Armature;
class EventListenerTouchOneByOne;
class Event;
class Label;
class Layer;
class LayerColor;
class Node;
class StencilClipNode;
struct Touch;
namespace ui {
class Button;
}
} // namespace engine
namespace tinyxml2 {
class XMLElement;
}

/// The tutorial overlay: it dims the screen, cuts holes over the widgets a step is about, shows the step's text and
/// pictures, and lets touches through only where the step allows. Screens start guides on themselves; the overlay
/// asks them where their widgets are through `getGuideRect` and moves on whenever "notify_guide_step_change" comes.
/// Made once at start-up and kept for the life of the process.
class GuideScene : public Abs_MGF_UI_View
{
public:
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);

    explicit GuideScene(const std::string&) {}
    ~GuideScene() override;

    /// Null until start-up has made the overlay; the starters below then do nothing.
    static GuideScene* getInstance();
    /// Starts screen guide `id` on `view`; true when it started.
    static bool showGuideScene(engine::Node* view, int id, GuideObjEnum kind);
    /// Starts screen guide `id` on `view` even when it has been seen to its end, for a way the player must be shown
    /// once more; its other conditions hold as ever. True when it started.
    static bool showGuideSceneAgain(engine::Node* view, int id, GuideObjEnum kind);
    /// Starts the battle guide of level `mapId` on the play screen `view`; true when it started.
    static bool showGuideSceneOnBattle(engine::Node* view, int mapId);
    /// Ends the running guide unfinished; it runs again the next time its screen asks for it.
    static void hideGuideScene();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    void changeSize(float width, float height, bool landscape, float scale) override;

    bool isCanGuide(int id);
    bool isCanGuideOnBattle(int mapId);
    void showGuide(engine::Node* view, GuideObjEnum kind);
    bool showPanel();
    void removeGuide();
    void hideGuide(const std::string& param);
    void changeStepGuide(const std::string& param);
    void stepGuide();
    void overWriteData(const std::string& param);
    void farmError(const std::string& param);
    bool isHaveId(int id) const;
    int getGuideId() const { return m_nGuideId; }
    int getStep() const { return m_nStep; }
    GuideObjEnum getKind() const { return m_eKind; }
    void setTouchEnable(bool on) { m_bTouchEnable = on; }
    bool isTouchEnable() const { return m_bTouchEnable; }
    bool isHolesPass() const { return m_bHolesPass; }
    bool isLandscape() const { return m_bLandscape; }
    /// The booster gift of a level's battle guide, given as the level starts; true when given.
    bool addGuideTools(engine::Node* view, int mapId);

    // The table.
    void initXml();
    /// Reads a table from text in place of the one held; the same rules as the packaged file.
    void readXml(const std::string& text);
    const Guide* getGuideById(int id) const;
    const Guide* getGuideByMapId(int mapId) const;
    const Guide_Node* getGuideNode(const Guide* guide, int step) const;
    const Guide_Node* getGuideNode(int id, int step) const;
    int getGuideStepCount(int id) const;

    // The step on screen.
    bool initPanel();
    void addMaskView(const engine::Rect& worldRect, const std::string& maskImage);
    void addGuideTxt(const Guide_Text* text);
    void addPanelLabel(const std::string& words);
    void addGuideImage(const Guide_Image* image);
    engine::Rect getImageRect(const Guide_Image* image);
    void updatePos();

    engine::Node* getStencilLayer() const { return m_pStencilLayer.get(); }
    engine::Layer* getContentLayer() const { return m_pContentLayer; }
    engine::ui::Button* getButton() const { return m_pButton; }
    engine::Label* getTextLabel() const { return m_pLabel; }

private:
    void buildMask();
    bool startChecked(const Guide* guide, bool again = false);
    void endGuide();
    void addBoardHoles(const Guide_Node& node);
    void askHole(const std::string& key, const std::string& maskImage);
    void addPig();
    void onPigDone();
    void showButton();
    void onButton();
    bool addButton(const std::string& title);
    bool targetAlive() const;
    std::unique_ptr<Guide> readGuide(const tinyxml2::XMLElement& element) const;
    std::unique_ptr<Guide_Node> readNode(const tinyxml2::XMLElement& element, const std::string& type) const;
    std::unique_ptr<Guide_Text> readText(const tinyxml2::XMLElement& element) const;
    std::unique_ptr<Guide_Image> readImage(const tinyxml2::XMLElement& element, int type) const;

    static inline GuideScene* s_pInstance = nullptr;

    std::vector<std::unique_ptr<Guide>> m_vGuides;
    std::vector<int> m_vFinished;
    int m_nGuideId = 1;
    int m_nStep = 1;
    engine::WeakPtr<engine::Node> m_pTarget;
    bool m_bHasTarget = false;
    GuideObjEnum m_eKind = GUIDE_OBJ_NONE;
    bool m_bTouchEnable = false;
    bool m_bHolesPass = true;
    bool m_bLandscape = false;
    bool m_bButtonPressed = false;

    engine::StencilClipNode* m_pClip = nullptr;
    engine::LayerColor* m_pDark = nullptr;
    engine::Ptr<engine::Node> m_pStencilLayer;
    engine::Layer* m_pContentLayer = nullptr;
    engine::Layer* m_pTextPanel = nullptr;
    engine::Node* m_pPanelBar = nullptr;
    engine::ui::Button* m_pButton = nullptr;
    engine::Label* m_pButtonTitle = nullptr;
    engine::Label* m_pLabel = nullptr;
    engine::EventListenerTouchOneByOne* m_pListener = nullptr;
};
