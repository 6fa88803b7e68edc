#pragma once

#include "engine/core/Locale.h"

#include <string>

/// The device's language, as the engine reports it.
class MGF_Language
{
public:
    MGF_Language() = delete;

    /// The two-letter code ("en", "zh").
    static std::string getCurrentLanguageCode();
    /// The device's language; `code` takes no part.
    static engine::locale::Language getCurrentLanguage(const std::string& code);
};
