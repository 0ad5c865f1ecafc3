# packages.txt lists the Debian packages that provide these.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(PkgConfig REQUIRED)
pkg_check_modules(libraries REQUIRED IMPORTED_TARGET
  sdl2 glesv2 freetype2 harfbuzz libwebp libpng openal vorbisfile theoradec ogg yaml-cpp libpcre2-8 icu-uc)
find_package(nlohmann_json REQUIRED)
find_library(BOX2D box2d REQUIRED)

set(engine_libraries PkgConfig::libraries nlohmann_json::nlohmann_json ${BOX2D})
