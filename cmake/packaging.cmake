# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration and the Debian package: the help page, the menu entry, the icon theme and the
# AppStream metainfo are installed beside the program, and CPack turns the install into a .deb.

set(TALLIMO_APP_ID io.github.tallimo.Tallimo)
set(tallimo_assets ${PROJECT_SOURCE_DIR}/assets)

install(FILES ${tallimo_assets}/tallimo.html DESTINATION ${CMAKE_INSTALL_DATADIR}/tallimo)
install(FILES ${tallimo_assets}/tallimo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${tallimo_assets}/${TALLIMO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${tallimo_assets}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallimo)
set(CPACK_PACKAGE_VENDOR "Tallimo maintainers")
set(CPACK_PACKAGE_CONTACT "Tallimo maintainers <maintainers@users.noreply.c-seed-7f20e727.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic drill and worksheet maker for children")
set(CPACK_PACKAGE_DESCRIPTION
    "Tallimo puts one arithmetic problem at a time on the screen (addition, subtraction,\n\
multiplication or division at three levels) and answers a wrong choice with the\n\
correct one. It also writes worksheets of freshly drawn problems to a text file or\n\
the printer.")
# The program looks for its help page in the data folder compiled into it, so the package must
# install under the same prefix the program was built for (configure with -DCMAKE_INSTALL_PREFIX=/usr).
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Help opens the page with xdg-open; printing asks for Arial (Liberation Sans) and goes through
# CUPS when a printer is set up.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups")
include(CPack)
