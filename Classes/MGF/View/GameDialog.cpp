/*
 * Collects the parts of a dialog and puts them together only when it first enters the scene. Until
 * then the setters merely hold the background, labels, icon and buttons; layOut then hangs them in
 * one container whose size comes from the background. A button press runs the popup's callback
 * first and then asks the root layer to remove the dialog. Text widths are fixed when a text is
 * set, so the dialog's size and icon must be settled before that.
 */
#include "MGF/View/GameDialog.h"

#include "MGF/App/MGF_App.h"
#include "MGF/View/MGF_GameLayer.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

namespace {

constexpr const char* kDialogFont = "hobo.fnt";
/// Bitmap text is drawn at 50 points; sizes are given against that.
constexpr float kFontPoints = 50;
constexpr float kNineSliceBorder = 12;
constexpr float kContainerRaise = 100;
constexpr float kTitleFromTop = 32;
constexpr float kButtonTitleScale = 0.8f;

engine::Label* dialogLabel(const std::string& text, float size, float width)
{
    engine::Label* label = engine::Label::createWithBitmapFont(kDialogFont, text, engine::TextAlign::Left,
                                                               static_cast<float>(static_cast<int>(width)));
    // The font's 50 points are scale 1, so a size of 25 gives a scale of 0.5.
    if (label)
        label->setScale(size / kFontPoints);
    return label;
}

} // namespace

GameDialog* GameDialog::createWithColor(engine::Color4B colour)
{
    engine::Ptr<GameDialog> dialog = engine::make<GameDialog>();
    if (!dialog->initWithColor(colour))
        return nullptr;
    return engine::autoreleased(std::move(dialog));
}

GameDialog::GameDialog()
{
    // The menu exists from construction, so buttons can be added long before the dialog is laid
    // out.
    m_pMenuButton = engine::ui::Menu::create();
}

GameDialog::~GameDialog() = default;

bool GameDialog::init()
{
    return GamePopupLayer::init();
}

bool GameDialog::initWithColor(engine::Color4B colour)
{
    return GamePopupLayer::initWithColor(colour);
}

void GameDialog::setBG(const std::string& file)
{
    setSpriteBackGround(engine::Sprite::create(file));
}

void GameDialog::setBG9(const std::string& file, engine::Size size)
{
    engine::NineSliceSprite* picture = engine::NineSliceSprite::create(file);
    if (!picture)
        return;
    // The outer 12 units on each side keep their shape while the middle stretches to the requested
    // size.
    picture->setCapInsets({kNineSliceBorder, kNineSliceBorder, kNineSliceBorder, kNineSliceBorder});
    picture->setContentSize(size);
    setSprite9BackGround(picture);
}

engine::Label* GameDialog::setTitleText(const std::string& text, float size)
{
    engine::Label* label = dialogLabel(text, size, getContentSize().width * 0.85f);
    setLabelTitle(label);
    return label;
}

engine::Label* GameDialog::setContentText(const std::string& text, float size, const std::string& iconFile)
{
    // With an empty name or a picture that can't be created, an icon set earlier stays and still
    // narrows the text below.
    if (!iconFile.empty())
        if (engine::Sprite* icon = engine::Sprite::create(iconFile))
            setIcon(icon);
    const float width = getContentSize().width;
    float margin = width * 0.1f;
    // At a width of 640 the text gets 576 - 64 = 512 units; a 64 wide icon raises the margin to
    // 136 and leaves 440. An icon set after this call doesn't narrow the label again.
    if (m_pIcon)
        margin += m_pIcon->getContentSize().width + 8;
    engine::Label* label = dialogLabel(text, size, width * 0.9f - margin);
    setLabelContentText(label);
    return label;
}

bool GameDialog::addButton(const std::string& normalImage, const std::string& selectedImage, const std::string& title,
                           int tag)
{
    engine::ui::MenuItemImage* item = engine::ui::MenuItemImage::create(normalImage, selectedImage);
    if (!item)
        return true;
    // The dialog may be gone by the time an old press arrives.
    const engine::WeakPtr<GameDialog> self = this;
    item->setCallback([self](engine::Object* sender) {
        if (const auto dialog = self.lock())
            dialog->doCallBack(sender);
    });
    if (engine::Label* label = engine::Label::createWithBitmapFont(kDialogFont, title)) {
        label->setScale(kButtonTitleScale);
        label->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
        item->addChild(label);
    }
    // The tag travels with the item that is passed to the callback, which can tell the buttons
    // apart by it.
    item->setTag(tag);
    m_pMenuButton->addItem(item);
    return true;
}

void GameDialog::doCallBack(engine::Object* sender)
{
    // Removal may drop the last other reference to the dialog, so this one keeps it alive until
    // the function returns.
    const engine::Ptr<GameDialog> keep = this;
    // The callback runs while the dialog is still in place, so it can still read the dialog's
    // parts.
    GamePopupLayer::doCallBack(sender);
    if (MGF_App* app = MGF_App::peekInstance(); app && app->m_pRootLayer)
        app->m_pRootLayer->removeDialog(this);
}

void GameDialog::onEnter()
{
    GamePopupLayer::onEnter();
    // The container doubles as the mark that layout is done: entering again neither adds the parts
    // twice nor replays the pop.
    if (!m_pContainer)
        layOut();
}

void GameDialog::onExit()
{
    GamePopupLayer::onExit();
}

void GameDialog::layOut()
{
    m_pContainer = engine::Node::create();
    m_pContainer->setAnchorPoint(MGF_UI_Anchor::CENTER);
    m_pContainer->setPosition(getContentSize().width / 2, getContentSize().height / 2 + kContainerRaise);

    // Runs before everything else because the rest is placed by the container's size. If both
    // backgrounds are set, the nine-slice one comes second, so its size wins.
    for (engine::Node* background : {static_cast<engine::Node*>(m_pSpriteBackGround.get()),
                                     static_cast<engine::Node*>(m_pSprite9BackGround.get())})
        if (background) {
            background->setAnchorPoint(MGF_UI_Anchor::LEFT_BOTTOM);
            background->setPosition(0, 0);
            m_pContainer->setContentSize(background->getContentSize());
            m_pContainer->addChild(background);
        }
    if (m_pMenuButton)
        layOutButtons();

    const engine::Size box = m_pContainer->getContentSize();
    if (m_pLabelTitle) {
        m_pLabelTitle->setAnchorPoint(MGF_UI_Anchor::TOP_MIDDLE);
        m_pLabelTitle->setPosition(box.width / 2, box.height - kTitleFromTop);
        m_pContainer->addChild(m_pLabelTitle);
    }
    if (m_pIcon) {
        m_pIcon->setAnchorPoint(MGF_UI_Anchor::LEFT_MIDDLE);
        m_pIcon->setPosition(box.width * 0.1f, box.height * 0.54f);
        m_pContainer->addChild(m_pIcon);
        if (m_pLabelContentText) {
            // The text hangs from its right edge, at 380 in a box 400 wide, while the icon starts
            // at 40; the margin taken in setContentText keeps the two apart.
            m_pLabelContentText->setAnchorPoint(MGF_UI_Anchor::RIGHT_MIDDLE);
            m_pLabelContentText->setPosition(box.width * 0.95f, box.height * 0.54f);
            m_pContainer->addChild(m_pLabelContentText);
        }
    } else if (m_pLabelContentText) {
        m_pLabelContentText->setAnchorPoint(MGF_UI_Anchor::CENTER);
        m_pLabelContentText->setPosition(box.width / 2, box.height * 0.54f);
        m_pContainer->addChild(m_pLabelContentText);
    }

    // Scaled to nothing before it joins the scene, so the dialog doesn't show at full size first.
    // It then grows to 1.25 in 0.15 seconds and settles at 1 in another 0.1.
    if (m_bPopAnimation)
        m_pContainer->setScale(0);
    addChild(m_pContainer);
    if (m_bPopAnimation)
        m_pContainer->runAction(
            engine::Sequence::create(engine::ScaleTo::create(0.15f, 1.25f), engine::ScaleTo::create(0.1f, 1.0f)));
}

void GameDialog::layOutButtons()
{
    m_pMenuButton->setPosition(0, 0);
    const auto& buttons = m_pMenuButton->getChildren();
    // An empty menu is still added, but has no count to divide the free width by.
    if (!buttons.empty()) {
        float total = 0;
        for (const auto& button : buttons)
            total += button->getContentSize().width;
        // Each button gets an equal share of the free width, half on either side. Two buttons of
        // 100 in a box of 400 give a gap of 100 and left edges at 50 and 250. Buttons wider in
        // total than the box make the gap negative and overlap.
        const float gap = (m_pContainer->getContentSize().width - total) / static_cast<float>(buttons.size());
        float left = gap / 2;
        for (const auto& button : buttons) {
            button->setAnchorPoint(MGF_UI_Anchor::LEFT_BOTTOM);
            button->setPosition(left, button->getContentSize().height / 2);
            left += button->getContentSize().width + gap;
        }
    }
    m_pContainer->addChild(m_pMenuButton);
}
