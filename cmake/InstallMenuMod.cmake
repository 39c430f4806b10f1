# The build menu modifier's graphics, made at build time by korvan-gafgen, go beside the
# layouts that cmake/Install.cmake copies from data/KVN-zoXM. Included by
# src/menumod/tools/CMakeLists.txt, which makes them.
set(korvan_menumod_art ${CMAKE_BINARY_DIR}/data/KVN-zoXM)
install(FILES ${korvan_menumod_art}/commongui.GAF DESTINATION Korvan/KVN-zoXM)
install(FILES ${korvan_menumod_art}/800x600/commongui.GAF DESTINATION Korvan/KVN-zoXM/800x600)
