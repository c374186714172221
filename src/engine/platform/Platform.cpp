#include "engine/platform/Platform.h"

#include "engine/platform/detail/PlatformState.h"

#include <SDL.h>

namespace engine {

detail::PlatformState& detail::GetPlatformState() {
    static PlatformState state;
    return state;
}

std::string Platform::LanguageTag(std::string_view language, std::string_view country) {
    // The C and POSIX locales name no language at all.
    if (language.empty() || language == "C" || language == "POSIX") return "en";
    std::string tag(language);
    if (!country.empty()) {
        tag += '-';
        tag += country;
    }
    return tag;
}

std::string Platform::DeviceLanguage() {
    std::string tag = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The list ends with an entry whose language is null.
        if (locales[0].language)
            tag = LanguageTag(locales[0].language, locales[0].country ? locales[0].country : "");
        SDL_free(locales);
    }
    return tag;
}

const std::string& Platform::RequestedScene() {
    return detail::GetPlatformState().requestedScene;
}

}  // namespace engine
