/*
 * Shows the quit question from its layout, fits its texts to the local language and reports the
 * choice as a notification. init loads the layout first, since configurePanel looks its widgets up
 * by name. A tap closes the dialog, and the close callback posts "1" for leaving or "2" for
 * staying.
 */
#include "GameLogic/Play/QuitLevelDialog.h"

#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kLayout = "QuitLevelDialog.json";
constexpr const char* kShowPause = "notify_chessboard_show_pause";
constexpr const char* kLeave = "1";
constexpr const char* kStay = "2";
constexpr const char* kTexts = "dlg_quitlevel";
/// German runs long: the explanation sits lower and the button labels shrink.
constexpr float kGermanDrop = 20;
constexpr float kGermanLabelShare = 0.8f;

void answer(const char* choice)
{
    MGF_App::getInstance()->postNotify(kShowPause, choice, false);
}

} // namespace

MGF_REGISTER_VIEW(QuitLevelDialog)

Abs_MGF_UI_View* QuitLevelDialog::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<QuitLevelDialog>(param, "QuitLevelDialog");
}

bool QuitLevelDialog::init()
{
    if (!initDialog(kLayout))
        return false;
    configurePanel();
    return true;
}

void QuitLevelDialog::configurePanel()
{
    // The inner lambda captures nothing, so it does not depend on the dialog still being there.
    onTap("OKButton", [this] { close([] { answer(kLeave); }); });
    onTap("CancelButton", [this] { close([] { answer(kStay); }); });
    const auto& model = MGF_App::getInstance()->m_pModel;
    // Without a model the language counts as "en", so the return below comes before any use of the
    // null pointer.
    const std::string lang = model ? model->getLocalLang() : "en";
    // English keeps the layout's own words.
    if (lang == "en")
        return;
    setText("Title_1", model->getStringRes(kTexts, "title", ""));
    setText("Title_2", model->getStringRes(kTexts, "tips", ""));
    setText("title_ok", model->getStringRes(kTexts, "btn_yes", ""));
    setText("title_cancel", model->getStringRes(kTexts, "btn_cancel", ""));
    if (lang != "de")
        return;
    if (engine::ui::Widget* tips = find("Title_2"))
        tips->setPositionY(tips->getPositionY() - kGermanDrop);
    for (const char* name : {"title_ok", "title_cancel"}) {
        // Scales from the present value: a label at 1.0 goes to 0.8, and a second pass would take
        // it to 0.64.
        if (engine::ui::Widget* label = find(name))
            label->setScale(label->getScaleX() * kGermanLabelShare);
    }
}
