#pragma once

#include "engine/scene/Layer.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Armature;
class Label;
class Sprite;
namespace ui {
class Button;
class ImageView;
enum class TouchEventType;
class LoadingBar;
} // namespace ui
} // namespace engine

/// One plot of the farm: the plant as an animation on its soil, a countdown bar while it grows, fruits and a turning
/// glow once it is ripe. The plot number is also the kind of plant, so one id picks the plant table's row, the plot
/// record, the animation and the fruit.
///
/// The widget only shows: the farm screen hands it the phase and the time left that the back-end gave, ticks it once
/// a second, and decides what a tap means.
class FarmPlant : public engine::Layer
{
public:
    using SelectCallback = std::function<void(FarmPlant*)>;

    static FarmPlant* create();
    /// A plot of that plant laid out over `size`; null when the plant table has no such plant.
    static FarmPlant* createPlant(int plantId, engine::Size size);
    bool init() override;
    ~FarmPlant() override;

    void configLayer();
    void setSelectCallBack(SelectCallback callback) { m_fnSelect = std::move(callback); }
    /// Shows `phase`; `milliseconds` is the back-end's time left, and a negative time keeps the countdown running.
    void changePhase(int phase, long milliseconds);
    /// The one-second tick.
    void updatePlant();
    /// One fruit on a ripe plant for every fruit its plot record carries.
    void refreshFruitCount();
    void showMatrueAni(bool show);
    static std::string getTimeStr(long seconds);

    int getPlantId() const { return m_nPlantId; }
    int getPhase() const { return m_nPhase; }
    long getSecondsLeft() const { return m_lSecondsLeft; }
    engine::Node* getSeedButton() const { return m_pSeedNode; }
    engine::ui::ImageView* getProgressBar() const { return m_pProgressFrame; }
    engine::Armature* getPlantAnimation() const { return m_pAnimation; }
    engine::ui::Button* getTouchArea() const { return m_pTouchArea; }
    engine::Label* getTimeLabel() const { return m_pTimeLabel; }
    engine::ui::LoadingBar* getLoadingBar() const { return m_pLoadingBar; }
    engine::Sprite* getGlow() const { return m_pGlow; }
    const std::vector<engine::Sprite*>& getFruits() const { return m_vFruits; }

private:
    std::string animationName(const char* pattern) const;
    void play(const char* pattern);
    /// The animation and sound of moving from the phase last shown to `phase`.
    void showTransition(int phase);
    void after(float seconds, std::function<void()> step);
    void onTouch(engine::ui::TouchEventType type);
    void addTouchArea(engine::Size size);
    void addAnimation(engine::Size size);
    void addProgress();

    SelectCallback m_fnSelect;
    int m_nPlantId = 0;
    int m_nPhase = 0;
    int m_nPrevPhase = 0;
    long m_lSecondsLeft = 0;
    engine::ui::Button* m_pTouchArea = nullptr;
    engine::Node* m_pSeedNode = nullptr;
    engine::Sprite* m_pSoil = nullptr;
    engine::ui::ImageView* m_pProgressFrame = nullptr;
    std::vector<engine::Sprite*> m_vFruits;
    engine::Label* m_pTimeLabel = nullptr;
    engine::ui::LoadingBar* m_pLoadingBar = nullptr;
    engine::Armature* m_pAnimation = nullptr;
    int m_nGrowSeconds = 0;
    engine::Sprite* m_pGlow = nullptr;
    bool m_bClickLock = false;
    std::string m_strArmatureFile;
};
