/*
 * Forwards both language queries to the engine's locale on each call, caching nothing.
 */
#include "MGF/App/MGF_Language.h"

std::string MGF_Language::getCurrentLanguageCode()
{
    return engine::locale::languageCode();
}

engine::locale::Language MGF_Language::getCurrentLanguage(const std::string&)
{
    return engine::locale::language();
}
