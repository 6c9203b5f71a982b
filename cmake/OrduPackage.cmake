# The Debian package ordu_<version>_amd64.deb (tools/ordu.sh package runs
# cpack in the build folder and leaves the package there). Besides the three
# programs (their install rules are with the programs) and the shipped data
# with the user's guide in /usr/share/ordu (platform/, apps/ordu/), it holds
# what a desktop system expects of an installed program: the desktop entry,
# the icon in the hicolor theme, the AppStream metadata, the manual pages,
# and the copyright and changelog of /usr/share/doc/ordu. Their sources are
# in packaging/; the icon is drawn by tools/icon/make_icon.py.

# The date of this release, for the changelog and the AppStream metadata.
set(ORDU_RELEASE_DATE "2026-12-13")
set(ORDU_RELEASE_TIME "Sun, 13 Dec 2026 12:00:00 +0000")
set(ORDU_HOMEPAGE "https://ordu.example.org" CACHE STRING
    "Home page of the program; the AppStream screenshot is <homepage>/screenshots/Km1.png")
set(ORDU_PACKAGE_MAINTAINER "Ordu developers <ordu@example.org>" CACHE STRING
    "Maintainer field of the Debian package")

set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ORDU_PACKAGE_MAINTAINER})

install(FILES ${packaging}/pl.ordu.Ordu.desktop DESTINATION share/applications)
install(FILES ${packaging}/icons/pl.ordu.Ordu.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(size 48 128 256)
  install(FILES ${packaging}/icons/${size}x${size}/pl.ordu.Ordu.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
configure_file(${packaging}/pl.ordu.Ordu.metainfo.xml.in ${generated}/pl.ordu.Ordu.metainfo.xml @ONLY)
install(FILES ${generated}/pl.ordu.Ordu.metainfo.xml DESTINATION share/metainfo)
install(FILES ${packaging}/copyright DESTINATION share/doc/ordu)
install(FILES ${packaging}/lintian-overrides DESTINATION share/lintian/overrides RENAME ordu)

# The installed programs resolve every symbol at start and keep the
# relocation table read-only afterwards (lintian's hardening-no-bindnow).
foreach(program ordu ordu-batch folior)
  target_link_options(${program} PRIVATE -Wl,-z,relro,-z,now)
endforeach()

# Manual pages and the changelog are installed gzipped, without the file's
# name and time in the gzip header, so the package is the same on every build.
set(compressed)
function(ordu_gzip source output)
  configure_file(${source} ${output} @ONLY)
  add_custom_command(OUTPUT ${output}.gz
    COMMAND gzip -9 -n -k -f ${output}
    DEPENDS ${output}
    VERBATIM)
  set(compressed ${compressed} ${output}.gz PARENT_SCOPE)
endfunction()
foreach(page ordu-batch Folior Ordu)
  ordu_gzip(${packaging}/man/${page}.1 ${generated}/man/${page}.1)
  install(FILES ${generated}/man/${page}.1.gz DESTINATION share/man/man1)
endforeach()
ordu_gzip(${packaging}/changelog.in ${generated}/changelog)
install(FILES ${generated}/changelog.gz DESTINATION share/doc/ordu)
add_custom_target(ordu_package_files ALL DEPENDS ${compressed})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ordu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design of cold-formed steel roof purlins by EN 1993-1-3")
set(CPACK_PACKAGE_DESCRIPTION
    "Ordu checks cold-formed thin-walled steel purlins of pitched roofs (lipped
channel, channel with return lips, sigma, lipped Z) by EN 1993-1-3 with
EN 1993-1-5 and EN 1993-1-1, and prints a multi-page calculation report in
Polish or English. The windowed program Ordu has a Polish interface;
ordu-batch runs the same checks without windows, and Folior is the print
engine both use for preview, printing, metafiles and PDF.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the fonts the report is set in and
# Qt's own translations of its dialogs are found at run time, so they are
# named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-urw-base35, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
