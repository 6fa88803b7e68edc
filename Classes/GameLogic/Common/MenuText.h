#pragma once

#include "GameLogic/Common/GameUtils.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"

#include <string>

/// The localized texts of the menu screens.
namespace MenuText {

/// The text of a key; empty when there is none or no model yet.
inline std::string get(const char* section, const char* key)
{
    return GameUtils::localText(section, key);
}

/// Layouts are written in English and keep their own texts in it.
inline bool isEnglish()
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    return !model || model->getLocalLang() == "en";
}

inline std::string language()
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    return model ? model->getLocalLang() : "en";
}

} // namespace MenuText
