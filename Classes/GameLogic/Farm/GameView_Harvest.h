#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "GameLogic/Farm/HarvestType.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class ListView;
}

/// What the player has just received: a row for each gain of a harvest, a theft or an invitation, with a close and
/// a continue button. It grants nothing: the gains are the player's before it opens.
///
/// The opener fills it with `addHarvest` right after `createMe`, while the panel is still coming in.
class GameView_Harvest : public Abs_GameDialog
{
public:
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);

    explicit GameView_Harvest(const std::string& param);
    bool init() override;
    void onKeyBack() override;
    void doQuitEvent() override { doRemoveAnimation(); }
    /// "addHarvest" with the kind, the count, the separator flag and the tool id as text: how openers that know the
    /// list only by name add a row.
    void doCommand(const std::string& command, const std::vector<std::string>& arguments) override;

    /// A row of `kind`; a tool row shows its tool's icon and always the count 1. An unknown kind or tool adds
    /// nothing.
    void addHarvest(HarvestType kind, int count, bool separate, int toolId);
    void doRemoveAnimation();
    engine::ui::ListView* getListView() const;

    /// Runs once the panel has left, before the list goes.
    std::function<void()> m_fnCloseCallback;

protected:
    /// Builds the common part, the continue button in the player's language.
    /// The dialog's frame, title and buttons; the continue button's text is translated unless told otherwise.
    bool initHarvest(bool translateContinue = true);
    /// The size a row gets: the list's width, and a fifth of its height with a little to spare.
    engine::Size rowSize() const;
    /// Sets the basket of crops in the paper that the rows leave free below them, as large as that room allows.
    void fitBasket();
    void onClosed() override;

private:
    void translateContinueButton();

    int m_nParam = 0;
};
