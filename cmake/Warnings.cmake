# Warnings and sanitizers for the project's own targets.
function(brickfire_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                           -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
    # GCC 12 reports false overlaps inside std::string concatenation at -O2 (its bug 105329).
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
    if(BRICKFIRE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

if(BRICKFIRE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
