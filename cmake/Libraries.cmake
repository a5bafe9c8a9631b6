# Everything comes from the system; tools/packages.sh lists the Debian packages.

find_package(CLI11 REQUIRED)
find_package(date REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(UNIBREAK REQUIRED IMPORTED_TARGET libunibreak)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)

set(font_folders /usr/share/fonts /usr/local/share/fonts)
find_file(MAIN_FONT Comfortaa-Bold.ttf PATHS ${font_folders} PATH_SUFFIXES truetype/comfortaa TTF REQUIRED)
find_file(FALLBACK_FONT wqy-microhei.ttc PATHS ${font_folders} PATH_SUFFIXES truetype/wqy wenquanyi/wqy-microhei REQUIRED)

if(BARBERSHOP_TESTS)
  find_package(benchmark REQUIRED)
  find_package(GTest REQUIRED)
endif()
