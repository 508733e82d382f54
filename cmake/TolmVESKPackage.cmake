# The Debian package of the librarian and the tool, made by CPack from what
# `cmake --install` installs, under /usr. `make package` makes it from an
# optimised build in build-release/.
include(GNUInstallDirs)

set(TOLMVESK_PACKAGE_NAME tolmvesk-librarian)
# The package's own revision: raised when the package changes and the program
# does not; back to 1 with each new project(VERSION).
set(TOLMVESK_PACKAGE_RELEASE 1)
set(TOLMVESK_PACKAGE_VERSION ${PROJECT_VERSION}-${TOLMVESK_PACKAGE_RELEASE})
set(TOLMVESK_PACKAGE_MAINTAINER "TolmVESK Sound Librarian developers <librarian@tolmvesk.org>"
    CACHE STRING "The maintainer named in the Debian package")

# The Debian packages the programs run or open at run time, which the shared
# library dependencies cannot show: the Twitter page's browser opens
# libwebkit2gtk-4.0.so and libgtk-3.so by these unversioned names, which only
# the development packages provide.
set(TOLMVESK_BROWSER_RUNTIME_PACKAGES libwebkit2gtk-4.0-dev libgtk-3-dev)

# The copyright file and the changelog that a Debian package carries in its
# documentation folder; the changelog is compressed with gzip -9n, and its
# date follows SOURCE_DATE_EPOCH when set, so that the package is
# reproducible. Not part of a plain `cmake --install`.
set(TOLMVESK_DEBIAN_DIR ${PROJECT_BINARY_DIR}/debian)
string(TIMESTAMP TOLMVESK_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(resources/desktop/debian/copyright ${TOLMVESK_DEBIAN_DIR}/copyright @ONLY)
configure_file(resources/desktop/debian/changelog.Debian ${TOLMVESK_DEBIAN_DIR}/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${TOLMVESK_DEBIAN_DIR}/changelog.Debian.gz
    COMMAND gzip -9nkf ${TOLMVESK_DEBIAN_DIR}/changelog.Debian
    DEPENDS ${TOLMVESK_DEBIAN_DIR}/changelog.Debian
    COMMENT "Compressing the package's changelog"
    VERBATIM)
add_custom_target(tolmvesk_debian_docs ALL DEPENDS ${TOLMVESK_DEBIAN_DIR}/changelog.Debian.gz)
install(FILES ${TOLMVESK_DEBIAN_DIR}/copyright ${TOLMVESK_DEBIAN_DIR}/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${TOLMVESK_PACKAGE_NAME}
    COMPONENT debian EXCLUDE_FROM_ALL)

# Everything the package holds, built without the tests and benchmarks;
# CPack and the install target then only copy what is built instead of
# first building everything.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
add_custom_target(tolmvesk_package_contents)
add_dependencies(tolmvesk_package_contents tolmvesk tolmvesk_librarian tolmvesk_desktop_icons
    tolmvesk_man_pages tolmvesk_debian_docs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TOLMVESK_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "TolmVESK Sound Librarian developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "librarian for the TolmVESK synthesizer's programs")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# One package of the programs' files and the Debian documentation.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)

set(CPACK_DEBIAN_PACKAGE_NAME ${TOLMVESK_PACKAGE_NAME})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TOLMVESK_PACKAGE_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TOLMVESK_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN TOLMVESK_BROWSER_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# The summary is the first line of the description; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Connected by MIDI, the librarian receives the TolmVESK synthesizer's 300
programs and its favourites, lets you edit them with undo and redo, and
writes them back. Libraries, single programs and preset bundles are kept in
files, and the older editor's libraries are imported.
.
The command-line tool tolmvesk reads, converts and transfers the same files
for scripted backups.")

include(CPack)
