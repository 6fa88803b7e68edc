#include "MGF/View/MGF_UI_Mgr_SpriteFrameSet.h"

MGF_UI_Mgr_SpriteFrameSet::~MGF_UI_Mgr_SpriteFrameSet()
{
    cleanAll();
}

void MGF_UI_Mgr_SpriteFrameSet::add(MGF_UI_SpriteFrameSet* set)
{
    if (!set)
        return;
    // A set handed in twice is ours already: deleting it to make room for itself would leave its slot dangling.
    for (const auto& slot : m_vSets)
        if (slot.get() == set)
            return;
    std::unique_ptr<MGF_UI_SpriteFrameSet> owned(set);
    for (auto& slot : m_vSets) {
        if (slot && slot->getSetID() == set->getSetID()) {
            slot = std::move(owned);
            return;
        }
    }
    m_vSets.push_back(std::move(owned));
}

MGF_UI_SpriteFrameSet* MGF_UI_Mgr_SpriteFrameSet::getGameAniFrameSet(int id) const
{
    for (const auto& slot : m_vSets)
        if (slot && slot->getSetID() == id)
            return slot.get();
    return nullptr;
}

void MGF_UI_Mgr_SpriteFrameSet::cleanAll()
{
    for (auto& slot : m_vSets)
        slot.reset();
}
