#pragma once

#include "engine/core/Ptr.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace engine::ui {
class Widget;
}

/// One tab page of the market: a layout of packs, each pack widget answered by a pack node that the page holds
/// for as long as it lives. The nodes are never drawn; the widgets are.
class MarketPage : public engine::Layer
{
public:
    engine::ui::Widget* getRoot() const { return m_pRoot; }
    const std::vector<engine::Ptr<engine::Node>>& getNodes() const { return m_vNodes; }

protected:
    enum class Packs
    {
        Beans,
        Diamonds,
    };

    /// Reads the layout and binds the widgets `pattern` 1 to `count` ("bean_%d" gives "bean_1" ...).
    bool initPage(const std::string& layoutFile, const std::string& pattern, int count, Packs packs);

private:
    engine::ui::Widget* m_pRoot = nullptr;
    std::vector<engine::Ptr<engine::Node>> m_vNodes;
};
