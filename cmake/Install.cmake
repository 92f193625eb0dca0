# `cmake --install` gives the three libraries where GNUInstallDirs puts them, their public headers in one folder, and
# the package Varnholt. The component Runtime holds the versioned libraries (libVarnholt.so.1 and its real file), and
# Development the unversioned links, the headers and the package; a version of the package accepts any request of the
# same major version.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(header_folder "${CMAKE_INSTALL_INCLUDEDIR}/Varnholt")
set(package_folder "${CMAKE_INSTALL_LIBDIR}/cmake/Varnholt")

set_target_properties(VarnholtPlatform PROPERTIES EXPORT_NAME Platform)
set_target_properties(Varnholt PROPERTIES EXPORT_NAME Module INSTALL_RPATH "$ORIGIN")
set_target_properties(VarnholtHost PROPERTIES EXPORT_NAME Varnholt INSTALL_RPATH "$ORIGIN")
install(TARGETS VarnholtPlatform Varnholt VarnholtHost EXPORT Varnholt
  LIBRARY COMPONENT Runtime NAMELINK_COMPONENT Development
  INCLUDES DESTINATION "${header_folder}")
install(EXPORT Varnholt NAMESPACE Varnholt:: FILE VarnholtConfig.cmake DESTINATION "${package_folder}"
  COMPONENT Development)

get_property(public_folders GLOBAL PROPERTY VARNHOLT_PUBLIC_FOLDERS)
list(TRANSFORM public_folders APPEND "/*.h")
file(GLOB public_headers ${public_folders})
install(FILES ${public_headers} DESTINATION "${header_folder}" COMPONENT Development)

write_basic_package_version_file(VarnholtConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/VarnholtConfigVersion.cmake" DESTINATION "${package_folder}"
  COMPONENT Development)
