# Installation into a prefix (GNUInstallDirs, relative destinations) and the Debian package.
include(GNUInstallDirs)

set(desktop_dir ${PROJECT_SOURCE_DIR}/resources/desktop)

install(TARGETS pulsora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS pulsora-print LIBRARY DESTINATION ${PULSORA_PRINT_MODULE_DIR})
install(FILES ${desktop_dir}/${PULSORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${desktop_dir}/${PULSORA_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${PULSORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${PULSORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon theme: the scalable icon, and the fixed sizes rendered from it by the build.
set(icon_svg ${PROJECT_SOURCE_DIR}/resources/icons/MAINICON.svg)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${PULSORA_APP_ID}.svg)
set(icon_pngs)
foreach(size 16 32 48 64 128 256)
    set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${PULSORA_APP_ID}.png)
    pulsora_render_svg(${icon_svg} ${png} ${size})
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_pngs})

# Debian wants the manual page and the changelog compressed, reproducibly (no name, no time).
# The manual page names the version that project() sets.
configure_file(${desktop_dir}/pulsora.1.in ${PROJECT_BINARY_DIR}/docs/pulsora.1 @ONLY)
set(compressed_docs)
foreach(doc ${PROJECT_BINARY_DIR}/docs/pulsora.1 ${desktop_dir}/changelog)
    get_filename_component(name ${doc} NAME)
    set(gz ${PROJECT_BINARY_DIR}/docs/${name}.gz)
    add_custom_command(OUTPUT ${gz}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/docs
        COMMAND gzip -9nc ${doc} > ${gz}
        DEPENDS ${doc}
        VERBATIM)
    list(APPEND compressed_docs ${gz})
endforeach()
add_custom_target(compressed-docs ALL DEPENDS ${compressed_docs})
install(FILES ${PROJECT_BINARY_DIR}/docs/pulsora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/docs/changelog.gz ${desktop_dir}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pulsora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pulsora)
set(CPACK_PACKAGE_VENDOR "The Pulsora developers")
set(CPACK_PACKAGE_CONTACT "The Pulsora developers <team@pulsora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "self-assessment of cardiovascular risk")
set(CPACK_PACKAGE_INSTALL_DIRECTORY pulsora)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Pulsora developers <team@pulsora.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${PULSORA_WEB_ADDRESS}")
# The synopsis comes from the summary; this is the text below it, in lines Debian can show.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Pulsora asks nine multiple-choice questions about your build, age, family\n"
    "history, blood pressure, tobacco, diet, weight, work and exercise. Each answer\n"
    "is worth a fixed number of points; the total out of 63 picks one of six\n"
    "verdicts, shown with a score bar. It also computes an ideal body weight by the\n"
    "Lorentz formula.\n"
    "\n"
    "The estimates are indicative only and no substitute for a doctor.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SVG plugins and the fonts are loaded at run time, out of dpkg-shlibdeps' sight. From
# Debian 13 on the plugins have a package of their own; before, libqt6svg6 held them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-svg-plugins | libqt6svg6 (<< 6.7.2-5~), fonts-liberation")
# Without it, Wayland sessions run the program through XWayland, and sessions without XWayland
# cannot run it at all.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/package)
include(CPack)
