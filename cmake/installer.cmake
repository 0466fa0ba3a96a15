# melv-install, the installer: a program of its own on the settings (the profile, its records
# and the program profiles) and the platform's windows and job runner; melv links nothing of it.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)

set(MELV_HOMEPAGE "" CACHE STRING
    "Address of the Melvora home page for the installer's menu entry (none when empty)")

file(GLOB MELV_INSTALL_KERN CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/installer/*.cpp)
file(GLOB MELV_INSTALL_UI CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/installer/ui/*.cpp)
list(FILTER MELV_INSTALL_UI EXCLUDE REGEX "_main\\.cpp$")

add_library(melvinstkern STATIC ${MELV_INSTALL_KERN})
target_link_libraries(melvinstkern PUBLIC melv_settings PRIVATE PkgConfig::LIBZIP)
add_dependencies(melvinstkern schichten)
set_source_files_properties(${CMAKE_SOURCE_DIR}/installer/objekte.cpp PROPERTIES
                            COMPILE_DEFINITIONS MELV_HOMEPAGE="${MELV_HOMEPAGE}")

add_library(melvinstui STATIC ${MELV_INSTALL_UI})
target_link_libraries(melvinstui PUBLIC melvinstkern melv_platform_ui)

add_executable(melv-install ${CMAKE_SOURCE_DIR}/installer/ui/melvinst_main.cpp)
target_link_libraries(melv-install PRIVATE melvinstui)

if(TARGET test_installer)
  target_link_libraries(test_installer PRIVATE melvinstkern)
endif()
if(TARGET test_installer_ui)
  target_link_libraries(test_installer_ui PRIVATE melvinstui)
endif()
