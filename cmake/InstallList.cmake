# Run by the install script (cmake/Install.cmake) and its test: the names the installation
# puts at the top of the game folder are checked against the data directory, and written to
# the list "Korvan/KVN-Misc/Installed.txt" that tells Korvan which files are its own (the
# cleaner spares them, no release may take their place).

# Fails the install when a program would take the data directory's name, or two names one
# place, on a file system that ignores case (exFAT and FAT shared with Windows).
function(korvan_check_install_names)
    set(seen korvan)
    foreach(name IN LISTS ARGN)
        string(TOLOWER "${name}" lower)
        list(FIND seen "${lower}" at)
        if(at GREATER -1)
            message(FATAL_ERROR "Installing \"${name}\" beside the data directory \"Korvan\" would "
                "make two entries of one name on a file system that ignores letter case; "
                "nothing was installed.")
        endif()
        list(APPEND seen "${lower}")
    endforeach()
endfunction()

# Adds what this installation put outside the data directory (the install manifest's files
# below `prefix`) to the list, keeping what an earlier installation listed.
function(korvan_write_install_list prefix)
    # `cmake --install --prefix DIR` takes DIR as the caller gave it, relative to the folder it
    # was run in; the manifest's paths are then relative too.
    if(NOT IS_ABSOLUTE "${prefix}")
        set(prefix "$ENV{PWD}/${prefix}")
    endif()
    set(list_file "${prefix}/Korvan/KVN-Misc/Installed.txt")
    set(names "")
    if(EXISTS "${list_file}")
        file(STRINGS "${list_file}" names)
        list(TRANSFORM names STRIP)
    endif()
    foreach(path IN LISTS CMAKE_INSTALL_MANIFEST_FILES ARGN)
        if(NOT IS_ABSOLUTE "${path}")
            set(path "$ENV{PWD}/${path}")
        endif()
        file(RELATIVE_PATH rel "${prefix}" "${path}")
        if(rel MATCHES "^\\.\\./|^[Kk][Oo][Rr][Vv][Aa][Nn]/|^$")
            continue()
        endif()
        string(REPLACE "/" "\\" rel "${rel}")
        list(APPEND names "${rel}")
    endforeach()
    list(REMOVE_ITEM names "")
    list(REMOVE_DUPLICATES names)
    list(SORT names)
    string(REPLACE ";" "\r\n" text "${names}")
    file(MAKE_DIRECTORY "${prefix}/Korvan/KVN-Misc")
    file(WRITE "${list_file}" "${text}\r\n")
    message(STATUS "Installing: ${list_file}")
endfunction()
