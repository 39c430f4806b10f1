# `cmake --install BUILD --prefix GAMEFOLDER` puts the program into a game folder and lays
# out the data directory "Korvan". A user's selection, journal and releases are never
# replaced: those files are installed only where they are missing.
set(korvan_programs korvan-cli)
if(TARGET korvan)
    list(PREPEND korvan_programs korvan)
endif()
# Before anything is copied: no program may take the data directory's place.
set(korvan_program_names "")
foreach(t IN LISTS korvan_programs)
    list(APPEND korvan_program_names "$<TARGET_FILE_NAME:${t}>")
endforeach()
install(CODE "
    include(\"${CMAKE_SOURCE_DIR}/cmake/InstallList.cmake\")
    korvan_check_install_names(${korvan_program_names})
")
install(TARGETS ${korvan_programs} RUNTIME DESTINATION .)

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

# The list of what this installation brought, for the cleaner and the plan: after every rule
# that installs at the top of the game folder (rules run in the order they are declared).
install(CODE "korvan_write_install_list(\"\${CMAKE_INSTALL_PREFIX}\")")

# The icon, for the desktop entry that scripts/install-desktop-entry makes for this folder.
install(FILES ${CMAKE_SOURCE_DIR}/desktop/korvan.svg DESTINATION Korvan/KVN-Misc)

# What `cmake --install` puts into a game folder, built without the tests and benchmarks
# (scripts/demo builds this target).
add_custom_target(korvan_programs DEPENDS korvan-cli korvan_menumod_art)
if(TARGET korvan)
    add_dependencies(korvan_programs korvan)
endif()
