#pragma once

#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <string>
#include <vector>

namespace test {

/// Stands for the harvest list, under its registered name, and writes down the rows it is given.
class HarvestRecord : public Abs_MGF_UI_View
{
public:
    explicit HarvestRecord(const std::string&) {}
    void doCommand(const std::string& command, const std::vector<std::string>& arguments) override
    {
        std::string line = command;
        for (const auto& argument : arguments)
            line += " " + argument;
        rows().push_back(line);
    }
    static std::vector<std::string>& rows()
    {
        static std::vector<std::string> record;
        return record;
    }
    static Abs_MGF_UI_View* createMe(const std::string& param)
    {
        return MGF_Mgr_DynamicView::make<HarvestRecord>(param, "GameView_Harvest");
    }
    /// Takes the harvest list's name for the rest of the process.
    static void install()
    {
        MGF_Mgr_DynamicView::create("GameView_Harvest", &createMe);
        rows().clear();
    }
};

} // namespace test
