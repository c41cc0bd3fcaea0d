# cmake -DPALETTE=<palette.txt> -DINPUT=<structure.css> -DOUTPUT=<skin's css> -P VtSkinMerge.cmake
#
# Writes a skin's style sheet from the shared structure sheet: every @name@
# becomes the value the skin's palette gives it. A name the palette lacks is
# an error, so no skin ships a sheet with a hole in it.
foreach(_var PALETTE INPUT OUTPUT)
    if(NOT DEFINED ${_var})
        message(FATAL_ERROR "VtSkinMerge: ${_var} is required")
    endif()
endforeach()

file(STRINGS "${PALETTE}" _lines ENCODING UTF-8)
set(_names "")
foreach(_line IN LISTS _lines)
    string(STRIP "${_line}" _line)
    if(_line STREQUAL "" OR _line MATCHES "^#")
        continue()
    endif()
    if(NOT _line MATCHES "^([A-Za-z0-9_.-]+)[ \t]*=[ \t]*(.*)$")
        message(FATAL_ERROR "${PALETTE}: not a \"name = value\" line: ${_line}")
    endif()
    set(_value_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    list(APPEND _names "${CMAKE_MATCH_1}")
endforeach()

file(READ "${INPUT}" _css)
string(REGEX MATCHALL "@[A-Za-z0-9_.-]+@" _tokens "${_css}")
list(REMOVE_DUPLICATES _tokens)
foreach(_token IN LISTS _tokens)
    string(REGEX REPLACE "^@(.*)@$" "\\1" _name "${_token}")
    if(NOT DEFINED _value_${_name})
        message(FATAL_ERROR "${INPUT}: the palette ${PALETTE} has no value for @${_name}@")
    endif()
    string(REPLACE "${_token}" "${_value_${_name}}" _css "${_css}")
endforeach()

get_filename_component(_dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${_dir}")
file(WRITE "${OUTPUT}.tmp" "${_css}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
