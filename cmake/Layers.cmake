# The folders of src/, lowest first. Each is one target and may use only those before it.
set(GAMEHOST_LAYERS
    base
    engine/core
    engine/scene
    engine/device
    engine/net
    engine/assets
    engine/input
    engine/render
    engine/gui
    engine/barcode
    engine/text
    engine/ui
    engine/skeleton
    engine/physics
    engine/particles
    engine/animation
    engine/tween
    engine/audio
    engine/video
    lua
    host/core
    host/resources
    host/net
    host/i18n
    host/audio
    host/sdk
    host/ui
    host/effects
    host/tools
    host/update
    host/boot
    bindings
    app)

# gamehost_layer([PACKAGES pkg-config names...] [LIBRARIES libraries...] [APART subfolders...])
#
# Makes the library of the calling folder from every source in and below it, but those in the subfolders set
# APART, and links it to the layer beneath.
function(gamehost_layer)
    cmake_parse_arguments(ARG "" "" "PACKAGES;LIBRARIES;APART" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" target ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    foreach(apart IN LISTS ARG_APART)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${apart}/")
    endforeach()

    add_library(${target} STATIC ${sources})
    get_property(beneath GLOBAL PROPERTY GAMEHOST_TOP_LAYER)
    target_link_libraries(${target} PUBLIC ${beneath} PRIVATE ${ARG_LIBRARIES})
    if(ARG_PACKAGES)
        pkg_check_modules(${target}_packages REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARG_PACKAGES})
        target_link_libraries(${target} PRIVATE PkgConfig::${target}_packages)
    endif()
    set_property(GLOBAL PROPERTY GAMEHOST_TOP_LAYER ${target})
endfunction()
