# The browser build's executable: starsums.js and starsums.wasm, started by web/index.html once the
# content packages and the stored progress are in its file system.
set_target_properties(starsums PROPERTIES SUFFIX ".js")
target_link_options(starsums PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web
    "-sEXPORTED_FUNCTIONS=['_main','_starsums_run_line']"
    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','addRunDependency','removeRunDependency']")
# clang 14 crashes optimising this one file at -O2; -O1 builds it.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/effects/Effect.cpp PROPERTIES COMPILE_OPTIONS -O1)
