# pulsora_render_svg(SVG PNG SIZE): a build rule that renders the SVG file to a square PNG of SIZE
# pixels with the project's render-svg tool. The PNG must be used by a target of the same folder.
function(pulsora_render_svg svg png size)
    get_filename_component(folder ${png} DIRECTORY)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                $<TARGET_FILE:render-svg> ${svg} ${png} ${size}
        DEPENDS render-svg ${svg}
        VERBATIM)
endfunction()
