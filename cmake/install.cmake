# What `cmake --install` puts in place, and the Debian package made from the same rules:
# the program and the parts it loads when used, the desktop entry and its icons, the AppStream metainfo, the manual page
# and the documents.
if(EMSCRIPTEN)
  return()
endif()

include(GNUInstallDirs)

# One reverse-DNS application id names the desktop entry, the icon and the metainfo.
set(TARVONE_APP_ID io.github.tarvone.Tarvone)
set(TARVONE_HOMEPAGE https://github.com/tarvone/tarvone)
set(TARVONE_MAINTAINER "The tarvone developers <tarvone@users.noreply.github.com>" CACHE STRING
    "Maintainer named in the Debian package and its changelog")
set(TARVONE_DOC_DIR ${CMAKE_INSTALL_FULL_DOCDIR})

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(data_in ${CMAKE_SOURCE_DIR}/data)
set(data_out ${CMAKE_BINARY_DIR}/data)

configure_file(${data_in}/tarvone.1.in ${data_out}/tarvone.1 @ONLY)
configure_file(${data_in}/${TARVONE_APP_ID}.metainfo.xml.in
               ${data_out}/${TARVONE_APP_ID}.metainfo.xml @ONLY)

# The PNG icons are drawn from the SVG at build time.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_svg ${data_in}/icons/tarvone.svg)
set(icon_pngs)
foreach(size 48 128 256)
  set(png ${data_out}/icons/${size}x${size}/${TARVONE_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${data_out}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${icon_svg}
    DEPENDS ${icon_svg}
    COMMENT "Drawing the ${size} px icon")
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The help pages as text, read from the program's own screen.
set(help_txt ${data_out}/help.txt)
add_custom_command(
  OUTPUT ${help_txt}
  COMMAND ${CMAKE_COMMAND} -DTARVONE=$<TARGET_FILE:tarvone> -DOUT=${help_txt}
          -DWORK=${data_out}/help-pages -P ${CMAKE_SOURCE_DIR}/cmake/help_text.cmake
  DEPENDS tarvone ${CMAKE_SOURCE_DIR}/cmake/help_text.cmake
  COMMENT "Writing the help text")

add_custom_target(tarvone_data ALL DEPENDS ${icon_pngs} ${help_txt})

install(TARGETS tarvone RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# What the program loads only when used, where it looks for them (TARVONE_PARTS_FROM_BIN).
install(TARGETS tarvone_cairo LIBRARY DESTINATION ${TARVONE_PARTS_DIR})
if(TARVONE_WINDOW)
  install(TARGETS tarvone-window RUNTIME DESTINATION ${TARVONE_PARTS_DIR})
endif()
install(FILES ${data_in}/${TARVONE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${TARVONE_APP_ID}.svg)
install(FILES ${data_out}/${TARVONE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${data_out}/tarvone.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE ${help_txt}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The README's pictures, so that its links work where it is installed.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs
        FILES_MATCHING PATTERN "*.png")

if(TARVONE_TESTS AND NOT TARVONE_FUZZ)
  add_test(NAME install_staged
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/staged_install.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(install_staged PROPERTIES LABELS install TIMEOUT 120)
endif()

# The Debian package: CPack's DEB generator over the install rules above. dpkg-shlibdeps
# finds the dependencies; deb_extras.cmake strips the program and gives the staged tree
# the form Debian wants (copyright, changelog, the compressed manual page).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvone)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The tarvone developers")
set(CPACK_PACKAGE_CONTACT ${TARVONE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "calculator for microwave dishes, W2IMU feed horns and dish mesh")
# CPack puts the summary in front as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A calculator for radio amateurs who build parabolic dish antennas for the
microwave bands, driven from the keyboard alone. The dish designer works out
focal distance, depth, beamwidth, gain, optimum feed beamwidth, rim taper
and the largest mesh hole, with a table of points for marking out the curve.
The W2IMU dual-mode feed horn designer gives the horn's dimensions, and the
mesh leakage calculator the leakage, gain loss and ground noise of a
wire-grid surface. Results are saved to numbered text files; a headless mode
takes keys from a script and writes the screen as PNG and as text.
.
Subcommands answer in one go, as text, JSON or CSV: dish, offset (the focus
of an offset dish), horn, mesh, feed (a feed's budget: spillover, taper,
blockage and the best F/D for it, for cos^N, W2IMU, coffee-can and measured
patterns, with a plot), noise (system noise, G/T, sun and moon noise, EME),
can, helix and patch (the feeds builders make: a coffee can with its probe,
an axial-mode helix, a rectangular patch), measure (the focus and surface
error of a dish one has, fitted from measurements) and bands. A dish, a
horn and these feeds are also drawn at full size as printable templates:
the rib's profile, the horn's flat patterns, the can's strip, the helix's
winding guide and the patch, as a PDF tiled over A4, letter or A3 with a
calibration square, or as SVG for a cutter.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TARVONE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/deb_extras.cmake)
configure_file(${CMAKE_SOURCE_DIR}/cmake/deb_extras.cmake.in ${CMAKE_BINARY_DIR}/deb_extras.cmake
               @ONLY)
include(CPack)
