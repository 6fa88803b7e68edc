#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>
#include <vector>

namespace engine::ui {
class EditBox;
}

/// A tuning panel over the play settings: one row per timing with its title and a numeric box, written
/// straight into the setting when an edit is confirmed. Whoever wants it adds it over a screen and lays it out.
class GameWidget_Debug : public engine::Node, public engine::ui::EditBoxDelegate
{
public:
    static constexpr float kRowHeight = 144;

    static GameWidget_Debug* create();
    bool init() override;

    /// Builds the panel afresh for a size, showing the values current now.
    void relayout(engine::Size size);
    void putCfg(engine::Node* parent, const std::string& title, float* setting, float rowHeight);
    void cbBtn_back(engine::Object* sender, int touchEvent);

    void editBoxEditingDidBegin(engine::ui::EditBox*) override {}
    void editBoxEditingDidEnd(engine::ui::EditBox*) override {}
    void editBoxTextChanged(engine::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(engine::ui::EditBox* editBox) override;
    /// The same rule for a text field that lost its input method (event 1).
    void textFieldEvent(engine::Node* sender, int eventType);

    size_t rowCount() const { return m_vecCfgValues.size(); }

private:
    void applyRow(int row, const std::string& text);

    std::vector<float*> m_vecCfgValues;
};
