# Gives a target the one precompiled header, which holds only headers that never change.
function(klomb_precompile target)
    if(target STREQUAL base)
        target_precompile_headers(base PRIVATE
            <algorithm> <array> <coroutine> <filesystem> <functional> <map> <memory> <optional>
            <span> <string> <unordered_map> <variant> <vector>
            <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
    else()
        target_precompile_headers(${target} REUSE_FROM base)
    endif()
endfunction()

# A static library made of everything in one folder but its main.cpp. Its include path holds
# nothing but a link to that folder, so an include that points up a layer does not compile.
function(klomb_layer name folder)
    set(folder ${PROJECT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} ${ARGN})
    klomb_precompile(${name})

    set(view ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${folder} ${view}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${view})
endfunction()

# The program made of a folder's main.cpp and that folder's layer.
function(klomb_program name folder layer)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${layer})
    klomb_precompile(${name})
endfunction()
