# `cmake --install BUILD --prefix GAMEFOLDER` puts the program into a game folder and lays
# out the data directory "Korvan". A user's selection, journal and releases are never
# replaced: those files are installed only where they are missing.
if(TARGET korvan)
    install(TARGETS korvan RUNTIME DESTINATION .)
endif()
install(TARGETS korvan-cli RUNTIME DESTINATION .)

set(KORVAN_DATA_SRC ${CMAKE_SOURCE_DIR}/data)
install(CODE "
    set(data_src \"${KORVAN_DATA_SRC}\")
    set(data_dst \"\${CMAKE_INSTALL_PREFIX}/Korvan\")
    file(GLOB_RECURSE entries RELATIVE \"\${data_src}\" \"\${data_src}/*\")
    foreach(rel \${entries})
        set(dst \"\${data_dst}/\${rel}\")
        # The program's own data (help, about text, modifier resources) is refreshed;
        # what belongs to the user is only ever created.
        string(REGEX MATCH \"^(KVN-Sel|KVN-Changes|TC-|AI-|Map-|Unit-)\" userOwned \"\${rel}\")
        if(userOwned AND EXISTS \"\${dst}\")
            continue()
        endif()
        get_filename_component(dir \"\${dst}\" DIRECTORY)
        file(MAKE_DIRECTORY \"\${dir}\")
        file(COPY_FILE \"\${data_src}/\${rel}\" \"\${dst}\")
        message(STATUS \"Installing: \${dst}\")
    endforeach()
    foreach(d TC-Cavedog\\ TA AI-Cavedog\\ AI Map-Misc Unit-Misc KVN-Sel KVN-Changes KVN-Help KVN-Misc KVN-zoXM)
        file(MAKE_DIRECTORY \"\${data_dst}/\${d}\")
    endforeach()
")

# The icon, for the desktop entry that scripts/install-desktop-entry makes for this folder.
install(FILES ${CMAKE_SOURCE_DIR}/desktop/korvan.svg DESTINATION Korvan/KVN-Misc)

# What `cmake --install` puts into a game folder, built without the tests and benchmarks
# (scripts/demo builds this target).
add_custom_target(korvan_programs DEPENDS korvan-cli korvan_menumod_art)
if(TARGET korvan)
    add_dependencies(korvan_programs korvan)
endif()
