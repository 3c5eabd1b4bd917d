# Debian packages, made by CPack from the installed files:
#   quintara         the application, quintara-box, desktop entry, icons, metainfo, manual pages
#   quintara-server  the service, its systemd unit, its data and manual page
# Build, then run `cpack --preset release` (or `cpack -G DEB` in the build folder).
# Files land in <build>/packages/ as <name>_<version>_<arch>.deb.

include(GNUInstallDirs)

set(QUINTARA_APP_ID "pt.quintara.QuintaraPro")
set(QUINTARA_PACKAGE_MAINTAINER "Quintara Pro maintainers <packaging@quintara.example>"
    CACHE STRING "Maintainer named in the Debian packages")
set(QUINTARA_HOMEPAGE "https://quintara.example" CACHE STRING "Home page named in the packages and metainfo")
# The release date of PROJECT_VERSION: change the two together.
set(QUINTARA_RELEASE_DATE "2025-12-15")
set(QUINTARA_RELEASE_DATE_RFC2822 "Mon, 15 Dec 2025 12:00:00 +0000")

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(staged ${PROJECT_BINARY_DIR}/packaging)

find_program(QUINTARA_GZIP gzip REQUIRED)

# quintara_gzip_file(<input> <output>): gzip -9n, as Debian wants manual pages and changelogs.
function(quintara_gzip_file input output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${QUINTARA_GZIP} -9nc ${input} > ${output}
        DEPENDS ${input}
        VERBATIM)
endfunction()

# ---- the application ----
install(TARGETS quintara quintara-box RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT app)
install(FILES ${packaging}/${QUINTARA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT app)
configure_file(${packaging}/${QUINTARA_APP_ID}.metainfo.xml.in ${staged}/${QUINTARA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${staged}/${QUINTARA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT app)

# The icon at every hicolor size, scaled from the logo at build time, and the vector logo.
add_executable(quintara_icon_sizes ${packaging}/make_icon_sizes.cpp)
quintara_target_defaults(quintara_icon_sizes)
target_link_libraries(quintara_icon_sizes PRIVATE Qt6::Gui)
set(icon_source ${PROJECT_SOURCE_DIR}/src/assets/images/logo.png)
add_custom_command(OUTPUT ${staged}/icons.stamp
    COMMAND quintara_icon_sizes ${icon_source} ${staged}/icons/hicolor ${QUINTARA_APP_ID}
    COMMAND ${CMAKE_COMMAND} -E touch ${staged}/icons.stamp
    DEPENDS quintara_icon_sizes ${icon_source}
    COMMENT "Scaling the application icon"
    VERBATIM)
install(DIRECTORY ${staged}/icons/hicolor/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor COMPONENT app)
install(FILES ${PROJECT_SOURCE_DIR}/src/assets/images/logo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QUINTARA_APP_ID}.svg
        COMPONENT app)

# ---- manual pages, copyright and changelog of each package ----
set(packaging_outputs ${staged}/icons.stamp)
foreach(page quintara quintara-box quintara-server)
    configure_file(${packaging}/man/${page}.1 ${staged}/man/${page}.1 @ONLY)
    quintara_gzip_file(${staged}/man/${page}.1 ${staged}/man/${page}.1.gz)
    list(APPEND packaging_outputs ${staged}/man/${page}.1.gz)
endforeach()
install(FILES ${staged}/man/quintara.1.gz ${staged}/man/quintara-box.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT app)
install(FILES ${staged}/man/quintara-server.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT server)

foreach(component IN ITEMS app server)
    if(component STREQUAL "app")
        set(QUINTARA_PACKAGE_NAME quintara)
    else()
        set(QUINTARA_PACKAGE_NAME quintara-server)
    endif()
    configure_file(${packaging}/copyright ${staged}/${QUINTARA_PACKAGE_NAME}/copyright @ONLY)
    configure_file(${packaging}/changelog.in ${staged}/${QUINTARA_PACKAGE_NAME}/changelog @ONLY)
    quintara_gzip_file(${staged}/${QUINTARA_PACKAGE_NAME}/changelog
                       ${staged}/${QUINTARA_PACKAGE_NAME}/changelog.gz)
    list(APPEND packaging_outputs ${staged}/${QUINTARA_PACKAGE_NAME}/changelog.gz)
    install(FILES ${staged}/${QUINTARA_PACKAGE_NAME}/copyright ${staged}/${QUINTARA_PACKAGE_NAME}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${QUINTARA_PACKAGE_NAME} COMPONENT ${component})
endforeach()
add_custom_target(quintara_packaging_files ALL DEPENDS ${packaging_outputs})

# ---- the service ----
# The program and its data are installed by server/ (component "server").
install(FILES ${packaging}/server/quintara-server.service DESTINATION /lib/systemd/system COMPONENT server)

# ---- CPack ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quintara)
set(CPACK_PACKAGE_VENDOR Quintara)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUINTARA_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL app server)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUINTARA_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUINTARA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(CPACK_DEBIAN_APP_PACKAGE_NAME quintara)
set(CPACK_DEBIAN_APP_PACKAGE_SECTION utils)
# Emoji are drawn from the colour font; stock dialog texts come in the six languages.
set(CPACK_DEBIAN_APP_PACKAGE_DEPENDS "fonts-noto-color-emoji")
set(CPACK_DEBIAN_APP_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_COMPONENT_APP_DESCRIPTION "EuroMillions keys and draw statistics
Quintara Pro makes EuroMillions keys (five numbers and two stars) on the
device or through the engines of its service, keeps them, and counts how many
numbers and stars each key shares with the latest draw. It shows a countdown
to the next draw, statistics of past draws, randomness tests of the draws and
a checker for the Portuguese add-on game M1lhão, in six languages.
.
This package also holds quintara-box, the support tool for its data files.")

set(CPACK_DEBIAN_SERVER_PACKAGE_NAME quintara-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "adduser")
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
    "${packaging}/server/postinst;${packaging}/server/prerm;${packaging}/server/postrm")
set(CPACK_COMPONENT_SERVER_DESCRIPTION "Quintara Pro service: draws, statistics, accounts and keys
The REST service of Quintara Pro, computed from the official EuroMillions
draw history that it ships: draws and statistics, randomness tests, key
generation by its engines, accounts with sign-in codes, the users' keys,
support messages and add-on game codes.
.
It runs as the systemd service quintara-server under its own user, keeps its
SQLite database in /var/lib/quintara-server and listens on 127.0.0.1:8765.")

include(CPack)
