# `cmake --install` puts the module, kzhost, the headers a host builds against and a CMake package under the prefix:
#
#   lib/libkz220mdl.so              the module, which a host loads and never links
#   bin/kzhost                      the stand-in host; it loads ../lib/libkz220mdl.so
#   lib/libkz_*.a                   the layers a host links its own copy of, the stand-in VM and its components
#   include/kz220mdl/               their headers, and those of each model's api/ folder
#   lib/cmake/kz220mdl/             find_package(kz220mdl)
include(CMakePackageConfigHelpers)

set(KZ_PACKAGE_DIR lib/cmake/kz220mdl)
set(KZ_INCLUDE_DIR include/kz220mdl)

# The module is loaded by path: kz220mdl::kz220mdl only says where it is.
install(TARGETS kz220mdl EXPORT kz220mdl LIBRARY DESTINATION lib)
install(TARGETS kzhost RUNTIME DESTINATION bin)

set(KZ_HOST_LIBRARIES kz_headers kz_foundation kz_component kz_host_headers kz_host_services kz_host_vm
                      kz_host_components)
foreach(target IN LISTS KZ_HOST_LIBRARIES)
  string(REGEX REPLACE "^kz_" "" exported ${target})
  set_property(TARGET ${target} PROPERTY EXPORT_NAME ${exported})
endforeach()
install(TARGETS ${KZ_HOST_LIBRARIES} EXPORT kz220mdl ARCHIVE DESTINATION lib)

install(DIRECTORY src/foundation src/component DESTINATION ${KZ_INCLUDE_DIR} FILES_MATCHING PATTERN "*.h")
foreach(layer scheduling pivot docx wordproc)
  install(DIRECTORY src/${layer}/api DESTINATION ${KZ_INCLUDE_DIR}/${layer} FILES_MATCHING PATTERN "*.h")
endforeach()
install(DIRECTORY host/vm host/services host/components DESTINATION ${KZ_INCLUDE_DIR}/host FILES_MATCHING PATTERN "*.h")

install(EXPORT kz220mdl NAMESPACE kz220mdl:: DESTINATION ${KZ_PACKAGE_DIR})
configure_package_config_file(cmake/kz220mdlConfig.cmake.in ${PROJECT_BINARY_DIR}/kz220mdlConfig.cmake
                              INSTALL_DESTINATION ${KZ_PACKAGE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/kz220mdlConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/kz220mdlConfig.cmake ${PROJECT_BINARY_DIR}/kz220mdlConfigVersion.cmake
        DESTINATION ${KZ_PACKAGE_DIR})
