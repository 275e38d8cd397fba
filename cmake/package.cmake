# The Debian package: `cpack` in a build folder (or `make package`) writes heartrail_<version>_<arch>.deb.
# Its dependencies are the runtime libraries the binaries link, found by dpkg-shlibdeps, plus the
# font the game draws its text with.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "heartrail")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Heartrail developers")
set(CPACK_PACKAGE_CONTACT "Heartrail developers <maintainers@users.noreply.c-seed-26b2dee2.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics puzzle game: draw rails that guide a thrown heart")
set(CPACK_PACKAGE_DESCRIPTION
    "Draw strokes that become rails, and guide a thrown heart along them to the character waiting\n"
    "for it, past spikes, wrong receivers and a rival heart. Twenty-four levels, three stars each.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)

# Build the package from this build folder into a scratch folder and check what it holds and needs.
if(NOT HEARTRAIL_SANITIZE)
  add_test(NAME debian_package
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/debian_package_test.sh ${CMAKE_BINARY_DIR}
                   ${HEARTRAIL_APP_ID})
endif()
