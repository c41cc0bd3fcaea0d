# One INTERFACE target, vt_options, carries the warnings, Qt defines and
# sanitizer flags; every library, tool and test links it. vt_product_options
# adds what only the product's own code is held to.
option(VT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VT_FUZZ "Build the fuzz harnesses of the input readers (clang, libFuzzer; a build of its own)" OFF)
# Off by default, so that a build with another compiler, whose warnings differ,
# still builds; the test command turns it on.
option(VT_WERROR "Treat compiler warnings as errors" OFF)

set(FRAMEWORK_DES_KEY "Vt7qLm2RxsKd4WpZnB8c1Hy5" CACHE STRING
    "24-character key string of the enciphered product files (the first 8 bytes form the DES key)")
string(LENGTH "${FRAMEWORK_DES_KEY}" _vt_key_len)
if(NOT _vt_key_len EQUAL 24)
    message(FATAL_ERROR "FRAMEWORK_DES_KEY must be exactly 24 characters (got ${_vt_key_len})")
endif()

add_library(vt_options INTERFACE)
target_compile_options(vt_options INTERFACE
    -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual)
target_compile_definitions(vt_options INTERFACE
    QT_USE_QSTRINGBUILDER
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00)

# The product's own code (the libraries, their layers and the host program)
# also turns no 8-bit string into text without saying its encoding; tests,
# tools and benchmarks may.
add_library(vt_product_options INTERFACE)
target_link_libraries(vt_product_options INTERFACE vt_options)
target_compile_definitions(vt_product_options INTERFACE QT_NO_CAST_FROM_ASCII)

if(VT_WERROR)
    target_compile_options(vt_options INTERFACE -Werror)
endif()

if(VT_SANITIZE)
    target_compile_options(vt_options INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(vt_options INTERFACE -fsanitize=address,undefined)
    # The standard library checks its own preconditions too: indexes, empty
    # containers, iterator ranges.
    target_compile_definitions(vt_options INTERFACE _GLIBCXX_ASSERTIONS)
endif()

if(VT_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "VT_FUZZ needs clang (CC=clang CXX=clang++): libFuzzer is clang's")
    endif()
    # Every library carries the fuzzer's coverage; the harnesses link its
    # driver themselves.
    target_compile_options(vt_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(vt_options INTERFACE -fsanitize=address,undefined)
endif()

# Adds every direct subfolder of the current folder that holds a CMakeLists.txt,
# in name order, so each part brings its own build file and nobody edits a shared list.
function(vt_add_subfolders)
    file(GLOB _children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT _children)
    foreach(_child IN LISTS _children)
        if(IS_DIRECTORY ${_child} AND EXISTS ${_child}/CMakeLists.txt)
            add_subdirectory(${_child})
        endif()
    endforeach()
endfunction()
