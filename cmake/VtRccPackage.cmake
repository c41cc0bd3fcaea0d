# vt_add_rcc_package(<target>
#     OUTPUT <file.rcc>           the binary resource package to make
#     BASE <folder>               FILES are stored under their path relative to it
#     FILES <absolute paths...>   what goes in (a change of any rebuilds the package)
#     [EXTRA_BASE <folder>        more files, stored under their path relative to
#      EXTRA_FILES <paths...>])   EXTRA_BASE (generated files beside the sources)
#
# Makes a binary Qt resource package with `rcc -binary`, through a resource
# list written next to the build files, and a target that is built by default.
function(vt_add_rcc_package target)
    cmake_parse_arguments(P "" "OUTPUT;BASE;EXTRA_BASE" "FILES;EXTRA_FILES" ${ARGN})
    if(NOT P_OUTPUT OR NOT P_BASE)
        message(FATAL_ERROR "vt_add_rcc_package(${target}): OUTPUT and BASE are required")
    endif()
    set(_qrc "${CMAKE_CURRENT_BINARY_DIR}/${target}.qrc")
    set(_entries "")
    foreach(_f IN LISTS P_FILES)
        file(RELATIVE_PATH _rel "${P_BASE}" "${_f}")
        string(APPEND _entries "    <file alias=\"${_rel}\">${_f}</file>\n")
    endforeach()
    foreach(_f IN LISTS P_EXTRA_FILES)
        file(RELATIVE_PATH _rel "${P_EXTRA_BASE}" "${_f}")
        string(APPEND _entries "    <file alias=\"${_rel}\">${_f}</file>\n")
    endforeach()
    # Written only when the list changes, so an unchanged tree is not repacked.
    file(CONFIGURE OUTPUT "${_qrc}"
        CONTENT "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n${_entries}</qresource>\n</RCC>\n"
        @ONLY)
    get_filename_component(_outdir "${P_OUTPUT}" DIRECTORY)
    add_custom_command(OUTPUT "${P_OUTPUT}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${_outdir}"
        COMMAND Qt5::rcc -binary "${_qrc}" -o "${P_OUTPUT}"
        DEPENDS "${_qrc}" ${P_FILES} ${P_EXTRA_FILES}
        COMMENT "Packing ${P_OUTPUT}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS "${P_OUTPUT}")
endfunction()
