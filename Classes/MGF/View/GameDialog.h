/*
 * Declares a dialog that is filled through setters and then shown. The setters store their part
 * without touching the scene, and the first onEnter gathers the stored parts into a container, so
 * backgrounds, texts, icon and buttons belong before that moment.
 */
#pragma once

#include "MGF/View/GamePopupLayer.h"
#include "engine/core/Ptr.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"

#include <string>

/// A popup with a background, a title, a text with an optional icon and a row of picture buttons, laid out and
/// popped in when it first enters the screen. Any button reports itself to the callback and closes the dialog.
class GameDialog : public GamePopupLayer
{
public:
    static GameDialog* createWithColor(engine::Color4B colour);
    GameDialog();
    ~GameDialog() override;

    bool init() override;
    bool initWithColor(engine::Color4B colour) override;
    void onEnter() override;
    void onExit() override;

    void setBG(const std::string& file);
    void setBG9(const std::string& file, engine::Size size);
    engine::Label* setTitleText(const std::string& text, float size);
    // Call after any setIcon, since the wrap width depends on the icon held at that time. The
    // returned label can be styled further by the caller.
    engine::Label* setContentText(const std::string& text, float size, const std::string& iconFile);
    bool addButton(const std::string& normalImage, const std::string& selectedImage, const std::string& title, int tag);
    void doCallBack(engine::Object* sender);

    virtual engine::ui::Menu* getMenuButton() const { return m_pMenuButton.get(); }
    // This and the setters below only swap the held reference. Once layout has run, the container
    // keeps the old node as its child and the new one isn't shown.
    virtual void setMenuButton(engine::ui::Menu* menu) { m_pMenuButton = menu; }
    virtual engine::Sprite* getSpriteBackGround() const { return m_pSpriteBackGround.get(); }
    virtual void setSpriteBackGround(engine::Sprite* sprite) { m_pSpriteBackGround = sprite; }
    virtual engine::NineSliceSprite* getSprite9BackGround() const { return m_pSprite9BackGround.get(); }
    virtual void setSprite9BackGround(engine::NineSliceSprite* sprite) { m_pSprite9BackGround = sprite; }
    virtual engine::Label* getLabelTitle() const { return m_pLabelTitle.get(); }
    virtual void setLabelTitle(engine::Label* label) { m_pLabelTitle = label; }
    virtual engine::Label* getLabelContentText() const { return m_pLabelContentText.get(); }
    virtual void setLabelContentText(engine::Label* label) { m_pLabelContentText = label; }
    virtual engine::Sprite* getIcon() const { return m_pIcon.get(); }
    virtual void setIcon(engine::Sprite* icon) { m_pIcon = icon; }

    engine::Node* getContainer() const { return m_pContainer.get(); }
    // Read during the first layout only, so clear it before the dialog enters the scene.
    bool m_bPopAnimation = true;

private:
    void layOut();
    // Needs the container to have its final width, which the background gives it.
    void layOutButtons();

    engine::Ptr<engine::ui::Menu> m_pMenuButton;
    engine::Ptr<engine::Sprite> m_pSpriteBackGround;
    engine::Ptr<engine::NineSliceSprite> m_pSprite9BackGround;
    engine::Ptr<engine::Label> m_pLabelTitle;
    engine::Ptr<engine::Label> m_pLabelContentText;
    engine::Ptr<engine::Sprite> m_pIcon;
    // Null until the first onEnter, and so is what getContainer returns.
    engine::Ptr<engine::Node> m_pContainer;
};
