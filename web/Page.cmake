# The browser build's executable: starsums.js and starsums.wasm, started by web/index.html once the
# content packages and the stored progress are in its file system.
set_target_properties(starsums PROPERTIES SUFFIX ".js")
target_link_options(starsums PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sENVIRONMENT=web
    "-sEXPORTED_FUNCTIONS=['_main','_starsums_run_line','_starsums_frame_times']"
    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','addRunDependency','removeRunDependency']"
    # SDL's audio resumes the page's audio at the first gesture through these (its own port links them).
    # (listed in a file: their names begin with "$", which the build tools would escape)
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json)
# clang 14 crashes optimising this one file at -O2; -O1 builds it.
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/effects/Effect.cpp PROPERTIES COMPILE_OPTIONS -O1)
