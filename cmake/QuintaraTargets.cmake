# Shared settings for the project's own targets.

# quintara_target_defaults(<target> [TEST]): tests may build QStrings from plain literals.
function(quintara_target_defaults target)
    cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                             -Wold-style-cast -Wcast-align -Wunused -Woverloaded-virtual)
    if(QUINTARA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    target_compile_definitions(${target} PRIVATE QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
    if(NOT ARG_TEST)
        target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
    endif()
endfunction()

# quintara_add_test(<name> SOURCES ... [LIBS ...] [LABEL unit|ui|e2e])
# One QtTest executable per unit; UI tests run on the offscreen platform.
function(quintara_add_test name)
    cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_LABEL)
        set(ARG_LABEL unit)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    quintara_target_defaults(${name} TEST)
    target_link_libraries(${name} PRIVATE Qt6::Test quintara_test_support ${ARG_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set(environment "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;LC_ALL=C.UTF-8;QUINTARA_NO_KEYRING=1")
    if(WIN32)
        # Wine keeps the host's QT_ variables from Windows programs; WINEQT_ ones reach them as QT_.
        list(APPEND environment "WINEQT_QPA_PLATFORM=offscreen" "WINEQT_LOGGING_RULES=qt.qpa.*=false")
        # The offscreen platform on Windows reads fonts from one folder only: the
        # host's DejaVu, the face the offscreen platform finds on Debian, so that
        # texts measure alike in both runs.
        find_path(QUINTARA_TEST_FONT_DIR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH)
        if(QUINTARA_TEST_FONT_DIR)
            list(APPEND environment "WINEQT_QPA_FONTDIR=Z:${QUINTARA_TEST_FONT_DIR}")
        endif()
    endif()
    set_tests_properties(${name} PROPERTIES
        LABELS ${ARG_LABEL}
        TIMEOUT 300
        ENVIRONMENT "${environment}")
endfunction()
