find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(Threads REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf glesv2 glu openal vorbisfile)

# Every target compiles against the same set, which lets them all share one precompiled header.
add_library(libraries INTERFACE)
target_include_directories(libraries INTERFACE src tools)
target_link_libraries(libraries INTERFACE
    PkgConfig::media box2d::box2d fmt::fmt glm::glm nlohmann_json::nlohmann_json SQLiteCpp Threads::Threads yaml-cpp)
