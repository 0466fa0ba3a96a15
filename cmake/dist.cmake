# Target `dist`: the distribution archives in build/dist, which melv-install unpacks.
#   melv26.zip    the programs and the program directory's data (help, icons, symbol files,
#                 the TeX macros), unpacked into the program directory
#   mv_musix.zip  our TeX macros laid out for a TeX tree (tex/latex/melvora)
#   mv_tdoc.zip   the German manual laid out for a TeX tree (doc/melvora)
# The data is everything below resources/ except the sources compiled into the programs, so
# new data files are packed without being listed here.
file(GLOB_RECURSE MELV_DIST_DATEN CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)
set(MELV_DIST_ORDNER ${CMAKE_BINARY_DIR}/dist)
set(MELV_DIST_ARCHIVE ${MELV_DIST_ORDNER}/melv26.zip ${MELV_DIST_ORDNER}/mv_musix.zip
                      ${MELV_DIST_ORDNER}/mv_tdoc.zip)
add_custom_command(
  OUTPUT ${MELV_DIST_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -DRESSOURCEN=${CMAKE_SOURCE_DIR}/resources -DZIEL=${MELV_DIST_ORDNER}
          "-DPROGRAMME=$<TARGET_FILE:melv>;$<TARGET_FILE:melvtool>;$<TARGET_FILE:melv-install>"
          -DSTRIP=${CMAKE_STRIP}
          -P ${CMAKE_SOURCE_DIR}/cmake/dist_packen.cmake
  DEPENDS melv melvtool melv-install ${MELV_DIST_DATEN} ${CMAKE_SOURCE_DIR}/cmake/dist_packen.cmake
  COMMENT "Distributionsarchive in ${MELV_DIST_ORDNER}"
  VERBATIM)
add_custom_target(dist DEPENDS ${MELV_DIST_ARCHIVE})

# The installer's tests install from these archives.
foreach(test test_installer test_installer_ui)
  if(TARGET ${test})
    add_dependencies(${test} dist)
    target_compile_definitions(${test} PRIVATE MELV_DIST_ORDNER="${MELV_DIST_ORDNER}"
                               MELV_INSTALL_PROGRAMM="$<TARGET_FILE:melv-install>")
  endif()
endforeach()
