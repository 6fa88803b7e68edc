#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// A row of the harvest list: a gain's icon and its count, under a dotted line.
class FarmView_HarvestCell : public engine::ui::Widget
{
public:
    static FarmView_HarvestCell* create();
    bool init() override;

    void changeCellSize(int width, int height);
    /// Shows the frame `icon` with "x<count>"; `separate` draws one more line just below the row.
    void setHarvestData(const std::string& icon, int count, bool separate);
    /// Fits the icon into the row's left half, never blowing a small icon up by half again or more.
    void refresh_icon();

    engine::Sprite* getIcon() const { return m_pIcon; }
    const std::string& getIconName() const { return m_strIcon; }
    engine::Label* getCountLabel() const { return m_pCount; }

protected:
    /// The count's look.
    virtual engine::Label* makeCountLabel() const;
    /// How far below the row's middle the count sits.
    virtual float countDrop() const { return 0; }

private:
    engine::Sprite* m_pIcon = nullptr;
    engine::Label* m_pCount = nullptr;
    engine::Sprite* m_pSeparator = nullptr;
    std::string m_strIcon;
};
