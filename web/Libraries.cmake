# The libraries of the browser build: built to WebAssembly by scripts/web-libs.sh into one prefix
# (STARSUMS_WEB_PREFIX), given here the same target names the native build finds on the system.
if(NOT STARSUMS_WEB_PREFIX OR NOT EXISTS ${STARSUMS_WEB_PREFIX}/lib/libSDL2.a)
    message(FATAL_ERROR "STARSUMS_WEB_PREFIX must name the folder scripts/web-libs.sh built")
endif()
set(prefix ${STARSUMS_WEB_PREFIX})

function(starsums_web_library target)
    cmake_parse_arguments(arg "" "" "LIBS;INCLUDES;DEPENDS" ${ARGN})
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    set(files)
    foreach(lib IN LISTS arg_LIBS)
        list(APPEND files ${prefix}/lib/lib${lib}.a)
    endforeach()
    target_link_libraries(${target} INTERFACE ${files} ${arg_DEPENDS})
    target_include_directories(${target} SYSTEM INTERFACE ${prefix}/include ${arg_INCLUDES})
endfunction()

starsums_web_library(ZLIB::ZLIB LIBS z)
starsums_web_library(PNG::PNG LIBS png16 DEPENDS ZLIB::ZLIB)
starsums_web_library(SQLite::SQLite3 LIBS sqlite3)
starsums_web_library(nlohmann_json::nlohmann_json)
starsums_web_library(SDL2::SDL2 LIBS SDL2 INCLUDES ${prefix}/include/SDL2)
starsums_web_library(Freetype::Freetype LIBS freetype INCLUDES ${prefix}/include/freetype2 DEPENDS ZLIB::ZLIB)
starsums_web_library(SDL2_ttf::SDL2_ttf LIBS SDL2_ttf DEPENDS Freetype::Freetype SDL2::SDL2)
starsums_web_library(Ogg::Ogg LIBS ogg)
starsums_web_library(PkgConfig::OPUSFILE LIBS opusfile opus INCLUDES ${prefix}/include/opus DEPENDS Ogg::Ogg)
starsums_web_library(JPEG::JPEG LIBS jpeg)
# No ICU (its data alone would be larger than the game): plural forms come from the rules the
# content build writes beside each language's captions (ui/CldrPluralRules).
add_library(PkgConfig::ICU INTERFACE IMPORTED GLOBAL)
add_compile_definitions(STARSUMS_NO_ICU)
set(BOX2D_INCLUDE_DIR ${prefix}/include)
set(BOX2D_LIB ${prefix}/lib/libbox2d.a)

# No worker threads: the page then needs no cross-origin isolation headers from its server.
set(STARSUMS_WORKER_THREADS OFF CACHE BOOL "" FORCE)
# Exceptions are caught where data is checked (a damaged JSON file); the toolchain's prebuilt runtime
# has them in the JavaScript-assisted kind only.
add_compile_options(-fexceptions)
# Its libc++ keeps the coroutine machinery in std::experimental (see platform/core/Coroutine.h).
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
# Inline page script (EM_ASM) names its arguments $0, $1, ...
add_compile_options(-Wno-dollar-in-identifier-extension)
add_link_options(-fexceptions)
