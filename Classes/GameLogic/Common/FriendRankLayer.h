#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
class ListView;
} // namespace ui
} // namespace engine

/// A strip with the friends who have played one level, best score first, the player among them once the level is
/// passed. Without a social login it offers the login instead, with the reward mark while the one-time reward is
/// still to be had; a login that succeeds turns the strip into the list at once. The owner sizes and places the
/// strip, then calls `resetPos`, and again after every change of size; the strip follows the orientation of the
/// screen, a row of friends across the bottom or a column at the side.
class FriendRankLayer : public engine::Layer
{
public:
    static FriendRankLayer* create();
    ~FriendRankLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// The map point of the level; call before the first `resetPos`.
    void setCheckId(int pointId) { m_nCheckId = pointId; }
    int getCheckId() const { return m_nCheckId; }
    /// Lays the strip out for its size, the orientation and the language, and fills it. `scale` is not used.
    void resetPos(float scale);
    /// Sizes and places the strip in its owner of `size`: a band of `band` along the bottom when `portrait`,
    /// otherwise a column of that width at the right edge, a little past it; then lays it out.
    void placeIn(const engine::Size& size, bool portrait, float band);

    void fbConnectCallBack(const std::string& payload);

    engine::Layer* getConnectPanel() const { return m_pConnectPanel; }
    engine::ui::ListView* getList() const { return m_pList; }
    engine::ui::Button* getConnectButton() const { return m_pConnectButton; }
    engine::Sprite* getRewardMark() const { return m_pRewardMark; }
    engine::Label* getTitleLabel() const { return m_pTitleLabel; }
    engine::Label* getTipsLabel() const { return m_pTipsLabel; }
    engine::Sprite* getBackground() const { return m_pBg; }

private:
    void addConnectPanel();
    void layOutPortrait(float width, float height);
    void layOutLandscape(float width, float height);
    void showTexts(const char* titleKey, const char* tipsKey);
    void initPanel();
    void initFriendList();
    void showNotice(int type);

    engine::Layer* m_pConnectPanel = nullptr;
    engine::Sprite* m_pTitleHolder = nullptr;
    engine::Sprite* m_pTipsHolder = nullptr;
    engine::Label* m_pTitleLabel = nullptr;
    engine::Label* m_pTipsLabel = nullptr;
    engine::Sprite* m_pRewardMark = nullptr;
    engine::ui::Button* m_pConnectButton = nullptr;
    engine::Sprite* m_pBg = nullptr;
    engine::ui::ListView* m_pList = nullptr;
    int m_nCheckId = 1;
};
