# Everything here comes from the packages in packages.txt; nothing is copied into the repository.
find_package(PkgConfig REQUIRED)
pkg_check_modules(System REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer egl glesv2 glm stb freetype2 harfbuzz libunibreak
    nlohmann_json pugixml fmt sqlite3 libzip libcurl libcrypto)

add_library(dependencies INTERFACE)
target_link_libraries(dependencies INTERFACE PkgConfig::System)
target_include_directories(dependencies INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(dependencies INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
