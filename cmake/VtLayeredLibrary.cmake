# A shared library made of layers: each source folder is one static,
# position-independent layer with its own source list, linked into the
# library whole, and tests link the one layer they test. The framework and
# the player are built this way.

include(GenerateExportHeader)

# vt_layered_library(<name>): the shared library <name> with its alias
# Vantor::<name>, version, hidden visibility and the export header
# <name in lower case>_export.h in the current binary folder.
function(vt_layered_library name)
    string(TOLOWER ${name} _lower)
    set(_stub ${CMAKE_CURRENT_BINARY_DIR}/${_lower}_library.cpp)
    if(NOT EXISTS ${_stub})
        file(WRITE ${_stub} "// The shared library is the whole of its layers.\n")
    endif()
    add_library(${name} SHARED ${_stub})
    add_library(Vantor::${name} ALIAS ${name})
    set_target_properties(${name} PROPERTIES
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    generate_export_header(${name} BASE_NAME ${name} EXPORT_FILE_NAME ${_lower}_export.h)
endfunction()

# vt_library_layer(<target> LIBRARY <name> SOURCES <files...>): one layer of
# the library <name>. Its classes are compiled as the shared library's own,
# so what they mark for export is exported from <name>.
function(vt_library_layer target)
    cmake_parse_arguments(L "" "LIBRARY" "SOURCES" ${ARGN})
    add_library(${target} STATIC ${L_SOURCES})
    set_target_properties(${target} PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    target_compile_definitions(${target} PRIVATE ${L_LIBRARY}_EXPORTS)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC vt_options PRIVATE vt_product_options)
endfunction()

# vt_link_layers(<name> <layers...>): the layers, lowest first, taken whole
# into the library. Each layer links the one below it, so linking the top
# one brings them all; users of the library see every layer's headers.
function(vt_link_layers name)
    list(GET ARGN -1 _top)
    target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${_top}>")
    foreach(_layer IN LISTS ARGN)
        set_target_properties(${name} PROPERTIES LINK_LIBRARY_OVERRIDE_${_layer} WHOLE_ARCHIVE)
        target_include_directories(${name} PUBLIC $<TARGET_PROPERTY:${_layer},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
endfunction()
