/*
 * Asks SDL for the program's folder, the save folder and the preferred locale, and copies each
 * answer before its buffer is freed.
 */
#include "engine/platform/Folders.h"

#include <filesystem>

#include "engine/platform/Sdl.h"

namespace engine {

std::string ShippedFolder(const std::string& name) {
    const sdl::Ptr<char, SDL_free> base(sdl::Check(SDL_GetBasePath(), "cannot find the program's folder"));
    const std::filesystem::path program = base.get();
    const bool isBeside = std::filesystem::exists(program / name);
    // The installed path is returned without a check that it exists.
    return (isBeside ? program / name : program / INSTALLED_DATA_FROM_PROGRAM / name).lexically_normal();
}

std::string UserDataFolder(const std::string& game) {
    return sdl::Ptr<char, SDL_free>(sdl::Check(SDL_GetPrefPath("", game.c_str()), "cannot make the save folder")).get();
}

std::string SystemLocale() {
    const sdl::Ptr<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    // Without a known language the answer is "en_US"; a language without a country stands alone,
    // as in "en".
    if (!locales || !locales->language) return "en_US";
    return std::string(locales->language) + (locales->country ? std::string("_") + locales->country : "");
}

}  // namespace engine
