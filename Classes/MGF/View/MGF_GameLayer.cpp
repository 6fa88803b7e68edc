/*
 * Keeps content, dialogs and system dialogs on three layers and fills them with views that
 * `MGF_Mgr_DynamicView` creates by name. Screen changes and later overlays are queued with a delay
 * and carried out in `update`, while dialogs are added at once. A screen change also starts
 * background loads of its pictures, and `update` holds the change back until they report or a time
 * limit passes. Replacing the screen removes the open dialogs but leaves the system dialogs. The
 * back key goes to the topmost dialog, else to the content, and does nothing while a system dialog
 * is open.
 */
#include "MGF/View/MGF_GameLayer.h"

#include "MGF/App/MGF_App.h"
#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/GamePopupLayer.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/core/Log.h"
#include "engine/core/WeakPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kSystemDialogZ = 32;
/// A screen whose pictures take longer than this is built without them, and loads them itself.
constexpr float kMostPreloadWait = 1.0f;

} // namespace

MGF_GameLayer* MGF_GameLayer::create()
{
    return engine::createAutoreleased<MGF_GameLayer>();
}

MGF_GameLayer::MGF_GameLayer()
{
    const auto make = [this](engine::Color4B colour, int z) {
        engine::LayerColor* layer = engine::LayerColor::create(colour);
        // The layers' own fill is no tint: what they hold keeps its colours.
        layer->setCascadeColorEnabled(false);
        addChild(layer, z);
        return layer;
    };
    m_pContentLayer = make({0, 0, 0, 0}, 0);
    m_pContentLayer->setAnchorPoint(MGF_UI_Anchor::LEFT_BOTTOM);
    m_pContentLayer->setPosition(0, 0);
    // Has the same z as the content layer, so its place above it rests on being added later.
    m_pDialogLayer = make({192, 192, 192, 0}, 0);
    m_pDialogLayer->setVisible(false);
    m_pSystemDialogLayer = make({192, 192, 192, 0}, kSystemDialogZ);
    m_pSystemDialogLayer->setVisible(false);
}

bool MGF_GameLayer::init()
{
    if (!engine::Layer::init())
        return false;
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
    // The queues and the system dialog timeout advance in `update`, so without this no queued view
    // would ever appear.
    scheduleUpdate();
    return true;
}

void MGF_GameLayer::addView(const std::string& name, const std::string& parameter, float delay)
{
    setContentView(name, parameter, delay);
}

void MGF_GameLayer::setContentView(const std::string& name, const std::string& parameter, float delay)
{
    m_vSwitchQueue.push_back({name, parameter, {}, delay});
    preload(name, parameter);
}

void MGF_GameLayer::preload(const std::string& name, const std::string& parameter)
{
    for (const std::string& file : MGF_Mgr_DynamicView::picturesOf(name, parameter)) {
        if (m_nPreloading == 0)
            m_fPreloadWait = 0;
        // Counted before the load is requested, so that an answer given during the call itself
        // still finds its own count to take off.
        ++m_nPreloading;
        engine::TextureCache::instance().addImageAsync(
            file, [weak = engine::WeakPtr<MGF_GameLayer>(this), round = m_nPreloadRound](engine::Texture* texture) {
                const auto layer = weak.lock();
                // One that comes after its screen stopped waiting neither holds its picture nor counts for the next.
                if (!layer || round != layer->m_nPreloadRound)
                    return;
                if (texture)
                    layer->m_vPreloaded.emplace_back(texture);
                layer->m_nPreloading = std::max(0, layer->m_nPreloading - 1);
            });
    }
}

bool MGF_GameLayer::preloading(float dt)
{
    if (m_nPreloading == 0)
        return false;
    // A load whose answer a director reset dropped never reports: the screen comes all the same.
    m_fPreloadWait += dt;
    // With frames of 0.25 s the first three calls return true; the fourth reaches 1.0 and gives
    // up. The new round number then makes late answers fall through in the callback, so they
    // cannot lower the count of the next batch.
    if (m_fPreloadWait < kMostPreloadWait)
        return true;
    m_nPreloading = 0;
    ++m_nPreloadRound;
    return false;
}

void MGF_GameLayer::addContentView(const std::string& name, const std::string& parameter, float delay)
{
    if (m_pContentLayer->getChildrenCount() == 0)
        addView(MGF_Mgr_DynamicView::createView(name, parameter));
    else
        m_vOverlayQueue.push_back({name, parameter, {}, delay});
}

void MGF_GameLayer::addView(Abs_MGF_UI_View* view)
{
    // `createView` gives null for an unregistered name; the old screen and its dialogs then stay
    // as they are.
    if (!view)
        return;
    // The view may already be a child of the content layer, and removing the children could
    // otherwise destroy it before it is added again.
    const engine::Ptr<Abs_MGF_UI_View> keep = view;
    MGF_App* app = MGF_App::peekInstance();
    for (const auto& child : engine::Ptr<engine::Node>(m_pContentLayer)->getChildren())
        if (app)
            app->removeNotifyListener(child.get());
    m_pContentLayer->removeAllChildren();
    m_pContentLayer->addChild(view);
    removeAllDialog();
}

void MGF_GameLayer::centre(engine::Node* popup, const engine::Node* layer)
{
    popup->setAnchorPoint(MGF_UI_Anchor::CENTER);
    const engine::Size outer = layer->getContentSize(), inner = popup->getContentSize();
    popup->setPosition((outer.width - inner.width) / 2, (outer.height - inner.height) / 2);
}

void MGF_GameLayer::addDialog(GamePopupLayer* popup, bool centred)
{
    if (!m_pDialogLayer || !popup)
        return;
    m_pDialogLayer->addChild(popup);
    m_pDialogLayer->setVisible(true);
    // Centring comes before `changeSize`, so it works with the size the popup was made with.
    if (centred)
        centre(popup, m_pDialogLayer);
    popup->changeSize(Abs_MGF_UI_View::m_csVisibleArea.width, Abs_MGF_UI_View::m_csVisibleArea.height);
}

Abs_MGF_UI_View* MGF_GameLayer::addDialogWithViewClass(const std::string& name, const std::string& parameter,
                                                       float delay)
{
    Abs_MGF_UI_View* view = MGF_Mgr_DynamicView::createView(name, parameter);
    if (!view || !m_pDialogLayer)
        return view;
    // Must be read before the view is added, while a count of zero still means that it will be the
    // only dialog.
    const bool alone = m_pDialogLayer->getChildrenCount() == 0;
    m_pDialogLayer->addChild(view);
    if (delay > 0) {
        // Shown only after the delay: the whole dialog layer when this is its only dialog, else the view itself.
        engine::Node* shown = alone ? static_cast<engine::Node*>(m_pDialogLayer) : view;
        shown->runAction(engine::Sequence::create(
            {engine::Hide::create(), engine::DelayTime::create(delay), engine::Show::create()}));
    } else {
        m_pDialogLayer->setVisible(true);
    }
    return view;
}

void MGF_GameLayer::removeDialog(engine::Node* popup)
{
    if (!m_pDialogLayer || !popup)
        return;
    m_pDialogLayer->removeChild(popup, true);
    if (m_pDialogLayer->getChildrenCount() == 0)
        m_pDialogLayer->setVisible(false);
}

void MGF_GameLayer::removeAllDialog()
{
    m_pDialogLayer->removeAllChildren();
    m_pDialogLayer->setVisible(false);
}

void MGF_GameLayer::addSystemDialog(GamePopupLayer* popup, float timeout, bool centred)
{
    if (m_pSystemDialogLayer && popup) {
        m_pSystemDialogLayer->addChild(popup);
        m_pSystemDialogLayer->setVisible(true);
        if (centred)
            centre(popup, m_pSystemDialogLayer);
        popup->changeSize(Abs_MGF_UI_View::m_csVisibleArea.width, Abs_MGF_UI_View::m_csVisibleArea.height);
    }
    // One countdown serves the whole layer, and the latest call sets it, even one with a null
    // popup. A popup added with 10 and then another with 3 both go after about 3 s; a timeout of
    // zero or less stops the countdown and leaves them until they are removed.
    m_fSystemDialogTimeout = timeout;
}

void MGF_GameLayer::removeSystemDialog()
{
    m_pSystemDialogLayer->removeAllChildren();
    m_pSystemDialogLayer->setVisible(false);
}

void MGF_GameLayer::changeSize(int width, int height)
{
    for (engine::LayerColor* layer : {m_pDialogLayer, m_pSystemDialogLayer}) {
        // A copy, so that a popup which adds or removes dialogs while it resizes does not upset
        // the loop.
        const auto children = layer->getChildren();
        for (const auto& child : children)
            if (auto* popup = dynamic_cast<GamePopupLayer*>(child.get()))
                popup->changeSize(static_cast<float>(width), static_cast<float>(height));
    }
}

void MGF_GameLayer::update(float dt)
{
    // Comes before the texture clean-up: this list may hold the last reference to the replaced
    // screen, and its pictures count as used until that view is destroyed.
    MGF_Mgr_DynamicView::autoDeleteView();
    if (std::exchange(m_bDropUnusedTextures, false))
        engine::TextureCache::instance().removeUnusedTextures();
    if (!m_vSwitchQueue.empty()) {
        // Overlays queued while a switch is pending are dropped, so they do not turn up on the
        // screen that replaces the one they were meant for.
        m_vOverlayQueue.clear();
        // Newest first, so that of several due at once the oldest stays on screen. Requests made meanwhile are
        // appended behind the walk and wait for the next frame. The old screen stays, live, while the new one's
        // pictures are decoded.
        const bool waiting = preloading(dt);
        for (std::size_t i = m_vSwitchQueue.size(); i-- > 0;) {
            if (i >= m_vSwitchQueue.size())
                continue;
            // The delay keeps running during the picture wait, so the two overlap: a delay of 0.5
            // s with pictures ready after 0.3 s switches at about 0.5 s, not 0.8 s.
            m_vSwitchQueue[i].m_fDelay -= dt;
            if (m_vSwitchQueue[i].m_fDelay <= 0 && !waiting) {
                // Copied and erased before the view is created, because creating it may queue
                // further requests and move the vector's elements.
                const MGF_UI_ViewInfo due = m_vSwitchQueue[i];
                m_vSwitchQueue.erase(m_vSwitchQueue.begin() + static_cast<std::ptrdiff_t>(i));
                addView(MGF_Mgr_DynamicView::createView(due.m_strClassName, due.m_strParameter));
                m_bDropUnusedTextures = true;
                m_vPreloaded.clear();
            }
        }
        // Overlay delays and the system dialog timeout stand still in a frame that began with a
        // switch queued.
        return;
    }
    // Also walked from the back: of two overlays due in one frame the newer is added first, so the
    // older ends up on top.
    for (std::size_t i = m_vOverlayQueue.size(); i-- > 0;) {
        if (i >= m_vOverlayQueue.size())
            continue;
        m_vOverlayQueue[i].m_fDelay -= dt;
        if (m_vOverlayQueue[i].m_fDelay <= 0) {
            const MGF_UI_ViewInfo due = m_vOverlayQueue[i];
            m_vOverlayQueue.erase(m_vOverlayQueue.begin() + static_cast<std::ptrdiff_t>(i));
            if (Abs_MGF_UI_View* view = MGF_Mgr_DynamicView::createView(due.m_strClassName, due.m_strParameter))
                m_pContentLayer->addChild(view);
        }
    }
    if (m_fSystemDialogTimeout > 0) {
        m_fSystemDialogTimeout -= dt;
        if (m_fSystemDialogTimeout <= 0)
            removeSystemDialog();
    }
}

void MGF_GameLayer::onKeyReleased(engine::KeyCode key, engine::Event*)
{
    engine::log("on key back: %d", static_cast<int>(key));
    if (key != engine::KeyCode::Back)
        return;
    if (m_pSystemDialogLayer->getChildrenCount() > 0)
        return;
    engine::log("on key back: %d", static_cast<int>(key));
    if (m_pDialogLayer->getChildrenCount() > 0)
        closeTopDialog();
    else
        backToContent();
}

void MGF_GameLayer::closeTopDialog()
{
    // Needs at least one dialog, which `onKeyReleased` has checked, since `back()` on an empty
    // list is undefined. The pointer keeps the dialog alive through its removal.
    const engine::Ptr<engine::Node> top = m_pDialogLayer->getChildren().back();
    if (dynamic_cast<GamePopupLayer*>(top.get())) {
        engine::log("on key back: dlg");
        removeDialog(top);
        return;
    }
    m_pDialogLayer->removeChild(top, true);
    if (m_pDialogLayer->getChildrenCount() == 0)
        m_pDialogLayer->setVisible(false);
}

void MGF_GameLayer::backToContent()
{
    const auto& children = m_pContentLayer->getChildren();
    if (children.empty())
        return;
    // Held because `onKeyBack` may take the view off the layer while it is still running.
    const engine::Ptr<engine::Node> top = children.back();
    auto* view = dynamic_cast<Abs_MGF_UI_View*>(top.get());
    // The last remaining child is the screen itself: it is told of the key but not removed here,
    // so the content layer is not left empty by this method.
    if (children.size() == 1) {
        if (view) {
            engine::log("on key back: this view");
            view->onKeyBack();
        }
        return;
    }
    if (view) {
        engine::log("on key back: other view: %s", view->m_strViewType.c_str());
        view->onKeyBack();
    } else {
        m_pContentLayer->removeChild(top, true);
    }
}
