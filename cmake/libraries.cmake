find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(packaged REQUIRED IMPORTED_TARGET
  sdl2 librsvg-2.0 pangocairo openal sndfile box2d pugixml libcurl libcrypto)

find_path(RECAST_INCLUDE_DIR DetourCrowd.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)

# What only the engine may include.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE
  PkgConfig::packaged nlohmann_json::nlohmann_json Threads::Threads
  ${RECAST_LIBRARY} ${DETOUR_LIBRARY} ${DETOUR_CROWD_LIBRARY})
