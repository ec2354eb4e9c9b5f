# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration and the Debian package: the help pages, the menu entry, the icon theme, the
# AppStream metainfo, the manual page, the copyright file and the changelog are installed beside
# the program, and CPack turns the install into a .deb.

set(TALLIMO_APP_ID io.github.tallimo.Tallimo)
set(tallimo_assets ${PROJECT_SOURCE_DIR}/assets)

install(FILES ${tallimo_assets}/tallimo.html DESTINATION ${CMAKE_INSTALL_DATADIR}/tallimo)
install(DIRECTORY ${tallimo_assets}/help DESTINATION ${CMAKE_INSTALL_DATADIR}/tallimo)
install(FILES ${tallimo_assets}/tallimo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${tallimo_assets}/${TALLIMO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${tallimo_assets}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Debian policy wants both in /usr/share/doc/<package>: the copyright file in the machine-readable
# format, and the changelog of a native package as changelog.gz. It also wants a manual page for
# every program. The changelog and the manual page are compressed at the highest level and
# without a time stamp, so that rebuilds give the same bytes.
set(tallimo_docdir ${CMAKE_INSTALL_DATADIR}/doc/tallimo)
find_program(GZIP gzip REQUIRED)
configure_file(${PROJECT_SOURCE_DIR}/packaging/tallimo.1.in
               ${PROJECT_BINARY_DIR}/packaging/tallimo.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog
               ${PROJECT_BINARY_DIR}/packaging/changelog COPYONLY)
foreach(document changelog tallimo.1)
  set(plain ${PROJECT_BINARY_DIR}/packaging/${document})
  add_custom_command(OUTPUT ${plain}.gz
                     COMMAND ${GZIP} -9 -n -k -f ${plain}
                     DEPENDS ${plain}
                     VERBATIM)
  list(APPEND tallimo_compressed_documents ${plain}.gz)
endforeach()
add_custom_target(tallimo_compressed_documents ALL DEPENDS ${tallimo_compressed_documents})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
              ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${tallimo_docdir})
install(FILES ${PROJECT_BINARY_DIR}/packaging/tallimo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallimo)
set(CPACK_PACKAGE_VENDOR "Tallimo maintainers")
set(CPACK_PACKAGE_CONTACT "Tallimo maintainers <maintainers@users.noreply.c-seed-7f20e727.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic drill and worksheet maker for children")
# Lines of the long description stay within the 80 columns dpkg and apt show them in.
set(CPACK_PACKAGE_DESCRIPTION
    "Tallimo puts one arithmetic problem at a time on the screen (addition,\n\
subtraction, multiplication or division at three levels) and answers a wrong\n\
choice with the correct one. It also writes worksheets of freshly drawn\n\
problems to a text file or the printer.")
# The program looks for its help page in the data folder compiled into it, so the package must
# install under the same prefix the program was built for (configure with -DCMAKE_INSTALL_PREFIX=/usr).
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The pupils' record opens its file through Qt Sql's SQLite driver, a plugin the library scan
# above cannot see. Arabic, Persian and Hebrew are drawn, on screen and on paper, with Noto's fonts;
# Chinese and Japanese with Noto CJK, which is large and wanted only where those are read.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, fonts-noto-core")
# Help opens the page with xdg-open; printing asks for Arial (Liberation Sans) and goes through
# CUPS when a printer is set up; problems are read aloud through one of Qt Speech's engines. A
# school that keeps its record on its own PostgreSQL server needs Qt Sql's PostgreSQL driver.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "xdg-utils, fonts-liberation, qt6-translations-l10n, libqt6sql6-psql, fonts-noto-cjk")
# Speech Dispatcher with eSpeak NG has voices for Arabic, Persian, Hebrew, Chinese and Japanese.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS
  "cups, qt6-speech-speechd-plugin | qt6-speech-flite-plugin, speech-dispatcher-espeak-ng")
include(CPack)
