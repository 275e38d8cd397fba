# Installing: `cmake --install BUILD [--prefix P]` lays out the game as a desktop program.
#   bin/heartrail, bin/heartrail-save, bin/heartrail-sounds
#   share/heartrail/          the content (levels, sprites, animators, settings)
#   share/applications, share/icons/hicolor/scalable/apps, share/metainfo
# The game finds its content relative to its own executable, so the tree can live under any prefix.
#
# `cmake/install.cmake` holds the install rules and `cmake/package.cmake` the Debian package (CPack,
# dependencies from `dpkg-shlibdeps` plus `fonts-dejavu-core`); `make install PREFIX=...` and `make
# package` drive them on the release build. The tree is `bin/` (the game and the tools),
# `share/heartrail/` (the content, less the sprite generator and READMEs), and the desktop entry,
# icon and metainfo from `packaging/linux/`. `engine::ContentDir()` looks for the content at the
# path from the executable's folder to `share/heartrail` that the build computes
# (`HEARTRAIL_INSTALLED_CONTENT`, "../share/heartrail"), before the source tree's compiled-in
# `content/`, so one binary serves both the install tree and the build folder. Everything the game
# writes goes to the data folder (engine/platform/data_folder.hpp). `tests/install/` installs into
# a scratch prefix and plays a level from it, and builds and inspects the package.
include(GNUInstallDirs)

# The desktop id names the .desktop, icon and metainfo files. Plain, as Debian's games mostly are;
# AppStream would rather have reverse DNS, which needs a domain the project owns.
set(HEARTRAIL_APP_ID "heartrail")
set(HEARTRAIL_RELEASE_DATE "2026-12-24")  # of PROJECT_VERSION: change the two together
set(HEARTRAIL_INSTALL_CONTENT "${CMAKE_INSTALL_DATADIR}/heartrail")
file(RELATIVE_PATH heartrail_content_from_bin "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${HEARTRAIL_INSTALL_CONTENT}")
target_compile_definitions(engine_core PRIVATE ENGINE_INSTALLED_CONTENT="${heartrail_content_from_bin}")
target_compile_definitions(heartrail PRIVATE HEARTRAIL_VERSION="${PROJECT_VERSION}")

install(TARGETS heartrail heartrail-save heartrail-sounds RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${HEARTRAIL_INSTALL_CONTENT}
        PATTERN "generator" EXCLUDE
        PATTERN "README.md" EXCLUDE)

set(heartrail_desktop ${CMAKE_SOURCE_DIR}/packaging/linux)
install(FILES ${heartrail_desktop}/${HEARTRAIL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${heartrail_desktop}/${HEARTRAIL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${heartrail_desktop}/${HEARTRAIL_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${HEARTRAIL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${HEARTRAIL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Install into a scratch prefix and play a level from there, with the data folder redirected.
add_test(NAME install_tree
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_tree_test.sh ${CMAKE_BINARY_DIR}
                 ${CMAKE_SOURCE_DIR} ${HEARTRAIL_APP_ID})
# The README's flag table and `--help` name the same flags.
add_test(NAME help_matches_readme
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/help_matches_readme_test.sh $<TARGET_FILE:heartrail>
                 ${CMAKE_SOURCE_DIR}/README.md)
set_tests_properties(install_tree help_matches_readme PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
