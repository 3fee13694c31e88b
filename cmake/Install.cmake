include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package ${CMAKE_INSTALL_LIBDIR}/cmake/NuvriUIKit)
set(libraries NuvriUIKit NuvriUIKitDesktop NuvriUIKitHeadless)

set_target_properties(${libraries} PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS ${libraries} EXPORT NuvriUIKit INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/NuvriUIKit)
install(DIRECTORY platform NuvriUIKit DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/NuvriUIKit
    FILES_MATCHING PATTERN *.h PATTERN internal EXCLUDE)

# No third-party library shows in the interface, so the exported targets are the whole package.
install(EXPORT NuvriUIKit NAMESPACE NuvriUIKit:: FILE NuvriUIKitConfig.cmake DESTINATION ${package})
write_basic_package_version_file(NuvriUIKitConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/NuvriUIKitConfigVersion.cmake DESTINATION ${package})

# The same for hosts that build with pkg-config: a file named after each library, which finds the installation
# relative to itself, so that it can move.
set(NuvriUIKit_summary "Desktop controls drawn from one design system")
set(NuvriUIKitDesktop_summary "Real windows for NuvriUIKit, on X11 and Wayland")
set(NuvriUIKitHeadless_summary "A desktop in memory, for testing a NuvriUIKit host")
set(pkgconfig ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH relativePrefix /${pkgconfig} /)
string(REGEX REPLACE "/$" "" relativePrefix ${relativePrefix})
foreach(library IN LISTS libraries)
    set(description ${${library}_summary})
    set(requires "NuvriUIKit = ${PROJECT_VERSION}")
    if(library STREQUAL NuvriUIKit)
        set(requires "")
    endif()
    configure_file(cmake/NuvriUIKit.pc.in ${library}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/${library}.pc DESTINATION ${pkgconfig})
endforeach()
