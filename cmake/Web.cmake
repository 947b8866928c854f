# The browser build (emscripten): the libraries come from BRICKFIRE_WEB_DEPS, where
# scripts/web-libraries builds them for WebAssembly from Debian's sources. The satellites of
# SDL install no pkg-config files for a static build, so each library is named here under
# the target name the desktop build gets from pkg-config.
set(BRICKFIRE_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/current" CACHE PATH
    "The libraries built for WebAssembly (scripts/web-libraries)")
if(NOT EXISTS "${BRICKFIRE_WEB_DEPS}/lib/libSDL2.a")
    message(FATAL_ERROR "no WebAssembly libraries in ${BRICKFIRE_WEB_DEPS}: run scripts/web-libraries")
endif()

# Emscripten's own SDL 1 headers stay out of the way of SDL2's.
add_compile_options(-sUSE_SDL=0)

function(brickfire_web_library target)
    add_library(${target} INTERFACE IMPORTED)
    set(files)
    foreach(name ${ARGN})
        list(APPEND files "${BRICKFIRE_WEB_DEPS}/lib/lib${name}.a")
    endforeach()
    target_include_directories(${target} INTERFACE "${BRICKFIRE_WEB_DEPS}/include"
                                                   "${BRICKFIRE_WEB_DEPS}/include/SDL2")
    target_link_libraries(${target} INTERFACE ${files})
endfunction()

brickfire_web_library(PkgConfig::SDL2 SDL2)
brickfire_web_library(PkgConfig::SDL2_MIXER SDL2_mixer)
brickfire_web_library(PkgConfig::SDL2_TTF SDL2_ttf freetype)
brickfire_web_library(PkgConfig::SPNG spng_static z)
brickfire_web_library(pugixml::pugixml pugixml)
brickfire_web_library(PkgConfig::NETTLE nettle)

# The page's persistent storage and the pacing of frames wait on the browser: the game's
# own loop yields to it through asyncify, so it needs no rewrite as a callback.
set(BRICKFIRE_WEB_LINK_OPTIONS
    -sUSE_SDL=0 -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576 -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
    -sEXIT_RUNTIME=0 -lidbfs.js -lGL
    # SDL built outside emscripten's own ports calls these helpers of its JavaScript side
    # (named in a file: their names begin with a $, which the build tools would expand).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/sdl-helpers.txt
    "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString']")
