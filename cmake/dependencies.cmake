find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Links a group of pkg-config libraries without their -D flags, which would rule out the shared precompiled header.
function(add_libraries name)
    pkg_check_modules(${name} REQUIRED ${ARGN})
    add_library(${name} INTERFACE)
    target_include_directories(${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

add_libraries(engine_libraries sdl2 glesv2 bullet openal freetype2 fontconfig stb sqlite3 yaml-cpp spdlog)
add_libraries(protocol_libraries libenet libcrypto)
add_libraries(platform_libraries libcurl)
add_libraries(server_libraries cpp-httplib sqlite3 libssl libcrypto)
add_libraries(game_libraries pugixml)

# What every target is compiled with.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)
target_link_libraries(common INTERFACE glm::glm fmt::fmt Threads::Threads)

set(precompiled_headers <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled STATIC ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})
