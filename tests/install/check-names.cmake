include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/InstallList.cmake)
korvan_check_install_names(${names})
