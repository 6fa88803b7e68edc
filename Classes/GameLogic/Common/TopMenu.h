#pragma once

#include "engine/ui/Widget.h"

#include <string>

class UserData;
class buttonAni;
namespace engine {
class Label;
}

/// The bar across the top of a screen: lives with the time to the next one, beans and diamonds, each with a plus
/// button that opens where more can be had. Every screen that shows the resources makes its own; dialogs that the
/// bar opens go next to it, into its parent.
class TopMenu : public engine::ui::Widget
{
public:
    enum ButtonTag
    {
        kLifeTag = 0,
        kBeanTag = 1,
        kDiamondTag = 2,
    };

    static TopMenu* create();
    ~TopMenu() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void updateMoney(const std::string& unused = "");
    void updateBean(const std::string& unused = "");
    void updateLife(const std::string& unused = "");
    void startSchedule();
    void endSchedule();
    void updateTime(float dt);
    /// Minutes and seconds, two digits each at least: 605 seconds are "10:05", an hour and more stays in minutes.
    static std::string getTimeStr(int seconds);
    void buttonCallback(engine::Node* sender);
    void setMenuTouchEnable(bool enable);
    /// Asks every view among the bar's children to quit.
    void doQuitEvent();
    /// At rest along the top of a dialog of that size, centred, and scaled down when the dialog is narrower.
    void placeAtTopOf(engine::Size size);

    engine::Label* getBeanObj() const { return m_pBeanLabel; }
    engine::Label* getDiamondObj() const { return m_pDiamondLabel; }
    engine::Label* getLifeLabel() const { return m_pLifeLabel; }
    engine::Label* getLifeTimeLabel() const { return m_pLifeTimeLabel; }
    buttonAni* getButton(ButtonTag tag) const;
    int getLifeTime() const { return m_nLifeTime; }

private:
    void addLabels(float height);
    void addIcon(const char* frame, engine::Vec2 at, float scale);
    buttonAni* addPlusButton(ButtonTag tag, engine::Vec2 at, float scale);
    void adaptToLanguage();
    void showFullText();
    void openBeside(engine::Node* view, int z);
    bool livesFull() const;
    static int now();

    buttonAni* m_pLifeBtn = nullptr;
    buttonAni* m_pBeanBtn = nullptr;
    buttonAni* m_pDiamondBtn = nullptr;
    engine::Label* m_pLifeLabel = nullptr;
    engine::Label* m_pLifeTimeLabel = nullptr;
    engine::Label* m_pBeanLabel = nullptr;
    engine::Label* m_pDiamondLabel = nullptr;
    UserData* m_pUserData = nullptr;
    int m_nLifeTime = 0;
    bool m_bMenuTouchEnable = true;
};
