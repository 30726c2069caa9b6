# Installing and packaging.
# `cmake --install` puts the programs, their desktop entry, icons, manual pages and documents in place;
# `cpack -G DEB` makes a Debian package of the same.
include(GNUInstallDirs)

# Manual pages and the changelog go compressed, without a time stamp, as Debian wants them.
set(DOC_BUILD_DIR ${CMAKE_BINARY_DIR}/doc)
file(MAKE_DIRECTORY ${DOC_BUILD_DIR})
set(COMPRESSED_DOCS "")
foreach(document packaging/askalot.6 packaging/askalot-headless.6 packaging/changelog)
  get_filename_component(name ${document} NAME)
  set(compressed ${DOC_BUILD_DIR}/${name}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/${document} ${compressed}
    DEPENDS ${document}
    VERBATIM)
  list(APPEND COMPRESSED_DOCS ${compressed})
endforeach()
add_custom_target(askalot_docs ALL DEPENDS ${COMPRESSED_DOCS})

install(TARGETS askalot askalot-headless RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/askalot.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${ICON_SIZES})
  install(FILES ${ICON_DIR}/askalot-${size}.png RENAME askalot.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${DOC_BUILD_DIR}/askalot.6.gz ${DOC_BUILD_DIR}/askalot-headless.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md LICENSE packaging/copyright ${DOC_BUILD_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME askalot)
set(CPACK_PACKAGE_CONTACT "Askalot Developers <askalot@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "multiple-choice quiz maker in the style of a 1990s PC")
# Lines of the long description stay within 80 columns for the package tools.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Askalot shows a PC of the early 1990s in a window: colour bursts, a logo"
  "drawn in strokes with a jingle from the PC speaker, and a welcome screen."
  "It then lets you write a quiz of one to ten questions, each with three"
  "choices, in a BASIC-style line editor, and the quiz is taken at once at the"
  "same keyboard, with a score screen and a closing tune."
  "."
  "askalot-headless runs the same program on a virtual clock with keys from a"
  "script, and writes snapshots, a sound log and a WAV file of the run.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": Debian keeps games in /usr/games, and the programs go to bin like any desktop program.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The run-time libraries come from what the programs really link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
