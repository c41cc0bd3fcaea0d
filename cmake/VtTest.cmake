# vt_add_qtest(<name>
#     SOURCES <files...>
#     [LIBS <targets...>]          extra libraries (Qt5::Test and vt_options are always linked)
#     [ENV <VAR=value...>]         extra environment for the run
#     [PLATFORM offscreen|xcb]     Qt platform plug-in (default offscreen; xcb runs the test
#                                  on an X display of its own, a private Xvfb)
#     [WM openbox]                 with PLATFORM xcb: a window manager on that display, as users
#                                  have one (tests/run-test.sh starts it)
#     [ALSO_UNDER <wm...>]         registers the same program once more as <name>_<wm>, run
#                                  under that window manager
#     [TIMEOUT <seconds>]          default 120
#     [LABELS <labels...>]
#     [RUN_SERIAL])
#
# Each run gets a fresh private HOME, XDG_CONFIG_HOME, XDG_DATA_HOME,
# XDG_CACHE_HOME and XDG_RUNTIME_DIR (made and removed by tests/run-test.sh),
# QT_FONT_DPI=96 unless ENV sets another, VT_APP_DIR pointing at the
# built installation folder so tests can find the shipped data, and
# VT_SCREENSHOT_DIR where tests leave the screenshots they take.
set(VT_TEST_RUNNER ${CMAKE_SOURCE_DIR}/tests/run-test.sh)
set(VT_SANITIZER_DIR ${CMAKE_SOURCE_DIR}/tests/sanitizer)

# The environment and properties of one registration of a test program.
function(_vt_register_qtest name target platform timeout wm)
    add_test(NAME ${name} COMMAND ${VT_TEST_RUNNER} $<TARGET_FILE:${target}>)
    set(_env
        "QT_QPA_PLATFORM=${platform}"
        "VT_APP_DIR=${VT_APP_DIR}"
        "VT_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
        "VT_BINARY_DIR=${CMAKE_BINARY_DIR}"
        "VT_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/tests/screenshots"
        "LSAN_OPTIONS=suppressions=${VT_SANITIZER_DIR}/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${VT_SANITIZER_DIR}/ubsan.supp"
        "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:fast_unwind_on_malloc=0")
    set(_has_dpi FALSE)
    foreach(_e IN LISTS T_ENV)
        if(_e MATCHES "^QT_FONT_DPI=")
            set(_has_dpi TRUE)
        endif()
    endforeach()
    if(NOT _has_dpi)
        list(APPEND _env "QT_FONT_DPI=96")
    endif()
    if(platform STREQUAL "xcb")
        list(APPEND _env "VT_TEST_OWN_DISPLAY=1")
    endif()
    if(wm)
        if(NOT platform STREQUAL "xcb")
            message(FATAL_ERROR "${name}: a window manager needs PLATFORM xcb")
        endif()
        list(APPEND _env "VT_TEST_WM=${wm}")
    endif()
    list(APPEND _env ${T_ENV})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${_env}" TIMEOUT ${timeout})
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
    if(T_RUN_SERIAL)
        set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
    endif()
endfunction()

function(vt_add_qtest name)
    cmake_parse_arguments(T "RUN_SERIAL" "PLATFORM;TIMEOUT;WM" "SOURCES;LIBS;ENV;LABELS;ALSO_UNDER" ${ARGN})
    if(NOT T_PLATFORM)
        set(T_PLATFORM offscreen)
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    add_executable(${name} ${T_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    target_link_libraries(${name} PRIVATE Qt5::Test vt_options ${T_LIBS})
    _vt_register_qtest(${name} ${name} ${T_PLATFORM} ${T_TIMEOUT} "${T_WM}")
    # The same program once more under each window manager named.
    foreach(_wm IN LISTS T_ALSO_UNDER)
        _vt_register_qtest(${name}_${_wm} ${name} ${T_PLATFORM} ${T_TIMEOUT} ${_wm})
    endforeach()
endfunction()
