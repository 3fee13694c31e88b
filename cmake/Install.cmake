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
