find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(freetype REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(vorbis REQUIRED IMPORTED_TARGET vorbisfile)

set(font_folders /usr/share/fonts /usr/local/share/fonts $ENV{HOME}/.local/share/fonts)
find_path(KLOMB_TEXT_FONTS LeagueSpartan-Bold.otf REQUIRED
    PATHS ${font_folders} PATH_SUFFIXES opentype/league-spartan OTF)
find_file(KLOMB_ICON_FONT materialdesignicons-webfont.ttf REQUIRED
    PATHS ${font_folders} PATH_SUFFIXES truetype/materialdesignicons-webfont TTF)
set_source_files_properties(src/engine/graphics/font.cpp PROPERTIES COMPILE_DEFINITIONS
    "KLOMB_TEXT_FONTS=\"${KLOMB_TEXT_FONTS}\";KLOMB_ICON_FONT=\"${KLOMB_ICON_FONT}\"")
