# Installing Tamborix like any desktop program: the application id, the files a desktop needs
# (desktop entry, AppStream metadata, icons, manual page), and the Debian package.
include(GNUInstallDirs)

# One name for the desktop entry, the AppStream file, the icon and the user's data folder.
set(TAMBORIX_APP_ID "org.tamborix.Tamborix" CACHE STRING "Reverse domain name of the application")
set(TAMBORIX_RELEASE_DATE "2026-12-23" CACHE STRING "Date of this version's release (YYYY-MM-DD)")

# The command line tells the version and names the application (app/commandline.cpp).
target_compile_definitions(tbxcommands PRIVATE
  TAMBORIX_VERSION="${PROJECT_VERSION}"
  TAMBORIX_APP_ID="${TAMBORIX_APP_ID}")

set(TBXDIST_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/dist)
set(TBXDIST ${CMAKE_CURRENT_BINARY_DIR}/dist)
configure_file(${TBXDIST_SOURCE}/tamborix.desktop.in ${TBXDIST}/${TAMBORIX_APP_ID}.desktop @ONLY)
configure_file(${TBXDIST_SOURCE}/tamborix.metainfo.xml.in
  ${TBXDIST}/${TAMBORIX_APP_ID}.metainfo.xml @ONLY)
# The manual page's "HANDBUCH" comes from the manual the help window shows
# (ui/help/manual.cpp writes the same text, and a test holds the two together).
set(TBX_MANUAL_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/resources/help/handbuch.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TBX_MANUAL_SOURCE})
file(READ ${TBX_MANUAL_SOURCE} TBX_MANUAL)
string(PREPEND TBX_MANUAL "\n")
string(REPLACE "\\" "\\e" TBX_MANUAL "${TBX_MANUAL}")
string(REPLACE "-" "\\-" TBX_MANUAL "${TBX_MANUAL}")
string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" TBX_MANUAL "${TBX_MANUAL}")
string(REGEX REPLACE "\n## ([^{\n]*[^ {\n]) *{[^}\n]*}" "\n.SS \\1" TBX_MANUAL "${TBX_MANUAL}")
string(REGEX REPLACE "\n[ \t]*\n[ \t\n]*(\\.SS )" "\n\\1" TBX_MANUAL "${TBX_MANUAL}")
string(REGEX REPLACE "\n[ \t]*\n[ \t\n]*" "\n.PP\n" TBX_MANUAL "${TBX_MANUAL}")
string(REGEX REPLACE "^\n" "" TBX_MANUAL "${TBX_MANUAL}")
string(REGEX REPLACE "\n\\.PP\n$" "\n" TBX_MANUAL "${TBX_MANUAL}")
string(REGEX REPLACE "\n$" "" TAMBORIX_MANUAL "${TBX_MANUAL}")
configure_file(${TBXDIST_SOURCE}/tamborix.1.in ${TBXDIST}/tamborix.1 @ONLY)

# The window's own icon is the application icon; the desktop gets it as drawn and as pixels for
# menus that do not scale vector icons.
set(TBXDIST_ICON ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/tamborix.svg)
find_program(TBX_RSVG_CONVERT rsvg-convert)
find_program(TBX_GZIP gzip)
set(TBXDIST_FILES ${TBXDIST}/tamborix.1.gz)
add_custom_command(OUTPUT ${TBXDIST}/tamborix.1.gz
  COMMAND ${TBX_GZIP} -9nc ${TBXDIST}/tamborix.1 > ${TBXDIST}/tamborix.1.gz
  DEPENDS ${TBXDIST}/tamborix.1 VERBATIM)
if(TBX_RSVG_CONVERT)
  foreach(size 48 128)
    set(png ${TBXDIST}/icons/${size}/${TAMBORIX_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TBXDIST}/icons/${size}
      COMMAND ${TBX_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${TBXDIST_ICON}
      DEPENDS ${TBXDIST_ICON} VERBATIM)
    list(APPEND TBXDIST_FILES ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
else()
  message(WARNING "rsvg-convert (librsvg2-bin) is missing: the package gets no PNG icons")
endif()
# Part of the full build and of the package, not of `--target tamborix`: `scripts/run.sh` stays
# fast.
add_custom_target(tbxdist ALL DEPENDS ${TBXDIST_FILES})

install(TARGETS tamborix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TBXDIST}/${TAMBORIX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TBXDIST}/${TAMBORIX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TBXDIST_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${TAMBORIX_APP_ID}.svg)
install(FILES ${TBXDIST}/tamborix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The installed files must satisfy the desktop's own checkers.
find_program(TBX_DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(TBX_APPSTREAMCLI appstreamcli)
if(TBX_DESKTOP_FILE_VALIDATE)
  add_test(NAME desktop_entry_valid
    COMMAND ${TBX_DESKTOP_FILE_VALIDATE} ${TBXDIST}/${TAMBORIX_APP_ID}.desktop)
  set_tests_properties(desktop_entry_valid PROPERTIES FAIL_REGULAR_EXPRESSION "warning|error")
endif()
if(TBX_APPSTREAMCLI)
  add_test(NAME appstream_valid
    COMMAND ${TBX_APPSTREAMCLI} validate --no-net ${TBXDIST}/${TAMBORIX_APP_ID}.metainfo.xml)
endif()

# The Debian package: `cpack -G DEB` in the build folder.
# Packages the program needs at run time beyond the shared libraries it links; later features
# append theirs here.
set(TAMBORIX_RUNTIME_PACKAGES
  qt6-qpa-plugins        # the desktop platform plugin (xcb, wayland) the widgets draw through
  libqt6svg6             # the icons: SVG image and icon engine plugins
  qt6-translations-l10n  # German texts of the toolkit's own dialogs
  fonts-liberation2      # the fonts the word lists and worksheets are shown in
  fonts-sil-andika       # the children's worksheets, and a font of the exercises
  fonts-opendyslexic     # the other font offered for the exercises
  fonts-comic-neue       # stand-in for "Comic Sans MS" of the fonts panel
  fonts-dejavu-core      # stand-in for "Verdana"
  fonts-dejavu-extra     # stand-in for "MS Sans Serif" (DejaVu Sans Condensed)
  hyphen-de              # German patterns behind the syllable suggestions
  espeak-ng-data         # the German voice
  libqt6sql6-sqlite      # the records of the exercises
  CACHE STRING "Debian packages the program needs at run time")
# Libraries the program loads itself when first needed: the voice (libespeak-ng). The executable
# does not link it, so the package's library scan cannot find it. (The hyphenation patterns are
# compiled into the program and need no library at run time.)
set(TBXDEB_LOADED_LATER libespeak-ng1)
string(REPLACE ";" ", " TBXDEB_DEPENDS "${TAMBORIX_RUNTIME_PACKAGES};${TBXDEB_LOADED_LATER}")

set(CPACK_PACKAGE_NAME tamborix)
set(CPACK_PACKAGE_VENDOR "Tamborix")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practise reading and writing German in syllables")
set(CPACK_PACKAGE_DESCRIPTION
  "Tamborix helps children who struggle with reading and writing German to
train syllables. A teacher or parent keeps a vocabulary of words with their
syllable breaks and named sequences of sounds; the program shows series of
pseudo-words and learning words with look-alike variants, prints worksheets
and offers five exercises. All texts of the program are German.")
set(CPACK_PACKAGE_CONTACT "Tamborix <tamborix@tamborix.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TAMBORIX_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${TBXDEB_DEPENDS}")
set(CPACK_GENERATOR DEB)
include(CPack)

# The command-line test runs the built program: it is told where the program is, and building the
# test builds the program. Deferred, because the tests are defined after this file is read.
function(tbx_commandline_test_runs_program)
  if(TARGET test_commandline)
    add_dependencies(test_commandline tamborix)
    target_compile_definitions(test_commandline PRIVATE TBX_PROGRAM_PATH="$<TARGET_FILE:tamborix>")
  endif()
endfunction()
cmake_language(DEFER CALL tbx_commandline_test_runs_program)
