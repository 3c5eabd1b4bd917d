# Windows: the program's folder (the program, Qt's DLLs and plugins, the MinGW
# runtime, Qt's stock translations and the licences) and the setup program.
#   cmake --build --preset windows --target setup   -> packages/QuintaraPro-<version>-setup.exe
#
# The same folder layout is made in <build>/bin at configure time, so that the
# programs and tests built there run in place (under Wine on Linux).

set(QUINTARA_WINDOWS_PREFIX "${QUINTARA_WINDOWS_PREFIX}" CACHE PATH "Windows builds of Qt and QCoro")
if(NOT IS_DIRECTORY "${QUINTARA_WINDOWS_PREFIX}/bin")
    message(FATAL_ERROR "QUINTARA_WINDOWS_PREFIX (${QUINTARA_WINDOWS_PREFIX}) holds no Windows Qt: run scripts/windows/deps.sh")
endif()

set(_qt_bin ${QUINTARA_WINDOWS_PREFIX}/bin)
set(_qt_plugins ${QUINTARA_WINDOWS_PREFIX}/plugins)
set(quintara_windows_dlls
    ${_qt_bin}/Qt6Core.dll
    ${_qt_bin}/Qt6Gui.dll
    ${_qt_bin}/Qt6Widgets.dll
    ${_qt_bin}/Qt6Network.dll
    ${_qt_bin}/Qt6Concurrent.dll)
file(GLOB _qcoro_dlls ${_qt_bin}/libQCoro6*.dll ${_qt_bin}/QCoro6*.dll)
list(APPEND quintara_windows_dlls ${_qcoro_dlls})
# The compiler's runtime: the C++ library, the unwinder and the POSIX threads.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE _libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll
    OUTPUT_VARIABLE _libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
find_file(_winpthread libwinpthread-1.dll PATHS /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH REQUIRED)
list(APPEND quintara_windows_dlls ${_libstdcxx} ${_libgcc} ${_winpthread})
foreach(dll IN LISTS quintara_windows_dlls)
    if(NOT EXISTS ${dll})
        message(FATAL_ERROR "Missing Windows runtime library ${dll}")
    endif()
endforeach()

# Plugins by folder: window platforms (offscreen renders snapshots and runs the
# tests), the style, TLS through Schannel, image formats.
set(quintara_windows_plugins
    platforms/qwindows.dll
    platforms/qoffscreen.dll
    styles/qwindowsvistastyle.dll
    tls/qschannelbackend.dll
    tls/qcertonlybackend.dll
    imageformats/qgif.dll
    imageformats/qico.dll
    imageformats/qjpeg.dll)
set(quintara_windows_languages de en es fr it pt_BR)
set(quintara_windows_translations)
foreach(lang IN LISTS quintara_windows_languages)
    list(APPEND quintara_windows_translations /usr/share/qt6/translations/qtbase_${lang}.qm)
endforeach()
set(quintara_windows_qt_conf ${CMAKE_BINARY_DIR}/qt.conf.windows)
file(WRITE ${quintara_windows_qt_conf} "[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n")

# <build>/bin: the runtime beside the programs.
set(_bin ${CMAKE_BINARY_DIR}/bin)
file(COPY ${quintara_windows_dlls} DESTINATION ${_bin})
if(QUINTARA_BUILD_TESTS)
    file(COPY ${_qt_bin}/Qt6Test.dll DESTINATION ${_bin})
endif()
foreach(plugin IN LISTS quintara_windows_plugins)
    get_filename_component(folder ${plugin} DIRECTORY)
    file(COPY ${_qt_plugins}/${plugin} DESTINATION ${_bin}/plugins/${folder})
endforeach()
file(COPY ${quintara_windows_translations} DESTINATION ${_bin}/translations)
configure_file(${quintara_windows_qt_conf} ${_bin}/qt.conf COPYONLY)

# The installed folder.
install(TARGETS quintara quintara-box RUNTIME DESTINATION .)
install(FILES ${quintara_windows_dlls} DESTINATION .)
install(FILES ${quintara_windows_qt_conf} DESTINATION . RENAME qt.conf)
foreach(plugin IN LISTS quintara_windows_plugins)
    get_filename_component(folder ${plugin} DIRECTORY)
    install(FILES ${_qt_plugins}/${plugin} DESTINATION plugins/${folder})
endforeach()
install(FILES ${quintara_windows_translations} DESTINATION translations)
install(FILES ${PROJECT_SOURCE_DIR}/src/assets/windows/quintara.ico DESTINATION .)
install(DIRECTORY ${QUINTARA_WINDOWS_PREFIX}/licenses/ DESTINATION licenses)
install(FILES ${PROJECT_SOURCE_DIR}/src/assets/fonts/Inter-OFL.txt ${PROJECT_SOURCE_DIR}/src/assets/fonts/MaterialIcons-LICENSE.txt DESTINATION licenses)

# The setup program: the installed folder staged, then NSIS.
find_program(QUINTARA_MAKENSIS makensis)
set(_stage ${CMAKE_BINARY_DIR}/setup-stage)
set(QUINTARA_SETUP ${CMAKE_BINARY_DIR}/packages/QuintaraPro-${PROJECT_VERSION}-setup.exe)
if(QUINTARA_MAKENSIS)
    add_custom_target(setup
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${_stage}
        COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${_stage} --strip
        COMMAND ${CMAKE_COMMAND} -DSTAGE=${_stage} -P ${PROJECT_SOURCE_DIR}/cmake/QuintaraWindowsSetupLists.cmake
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packages
        COMMAND ${QUINTARA_MAKENSIS} -V2 -INPUTCHARSET UTF8
            -DVERSION=${PROJECT_VERSION}
            -DVERSION_QUAD=${PROJECT_VERSION}.0
            -DSTAGE=${_stage}
            -DOUTFILE=${QUINTARA_SETUP}
            ${PROJECT_SOURCE_DIR}/packaging/windows/quintara.nsi
        DEPENDS quintara quintara-box
        COMMENT "Making QuintaraPro-${PROJECT_VERSION}-setup.exe"
        VERBATIM)
else()
    add_custom_target(setup COMMAND ${CMAKE_COMMAND} -E echo "setup: makensis not found (Debian package nsis)"
        COMMAND ${CMAKE_COMMAND} -E false)
endif()
