#pragma once

#include "GameLogic/Farm/FarmView_HarvestCell.h"
#include "GameLogic/Farm/GameView_Harvest.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"

#include <string>
#include <vector>

namespace test {

/// The harvest lists that lie on `parent`, oldest first.
inline std::vector<GameView_Harvest*> harvestLists(const engine::Node* parent)
{
    std::vector<GameView_Harvest*> lists;
    for (const auto& child : parent->getChildren())
        if (auto* list = dynamic_cast<GameView_Harvest*>(child.get()))
            lists.push_back(list);
    return lists;
}

/// The rows of the newest harvest list on `parent` as the player reads them, such as "bean.png x20"; none when no
/// list is there.
inline std::vector<std::string> harvestRows(const engine::Node* parent)
{
    const auto lists = harvestLists(parent);
    std::vector<std::string> shown;
    if (lists.empty() || !lists.back()->getListView())
        return shown;
    for (const auto& item : lists.back()->getListView()->getItems())
        if (const auto* row = dynamic_cast<const FarmView_HarvestCell*>(item.get()))
            shown.push_back(row->getIconName() + " " + row->getCountLabel()->getString());
    return shown;
}

} // namespace test
