#pragma once

#include <string>

namespace engine::ui {

class EditBox;

/// Told what happens to an edit box while it is being edited.
class EditBoxDelegate
{
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    /// The player confirmed the text.
    virtual void editBoxReturn(EditBox*) = 0;
};

} // namespace engine::ui
