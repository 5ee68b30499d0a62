# Windows: the programs' icon, their deployment beside the Qt libraries and plugins they load,
# and the setup program (NSIS). Included from the top-level CMakeLists.txt when building for
# Windows, once both programs are defined.
set(BROVIN_WINDOWS_BINARY_DIR ${PROJECT_BINARY_DIR}/app/windows)

# The icon, made from our own SVG at the sizes Windows shows: 16 (title bar, lists), 32 and 48
# (desktop, Explorer) and 256 (large views, stored as PNG inside the .ico).
find_program(BROVIN_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(BROVIN_MAGICK NAMES convert magick REQUIRED)
set(BROVIN_ICON_SVG ${PROJECT_SOURCE_DIR}/widgets/resources/brovin.svg)
set(BROVIN_ICO ${BROVIN_WINDOWS_BINARY_DIR}/brovin.ico)
set(icon_pngs)
set(icon_commands)
foreach(size 16 32 48 256)
    set(png ${BROVIN_WINDOWS_BINARY_DIR}/icon/brovin-${size}.png)
    list(APPEND icon_pngs ${png})
    list(APPEND icon_commands
        COMMAND ${BROVIN_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${BROVIN_ICON_SVG})
endforeach()
add_custom_command(
    OUTPUT ${BROVIN_ICO}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BROVIN_WINDOWS_BINARY_DIR}/icon
    ${icon_commands}
    COMMAND ${BROVIN_MAGICK} ${icon_pngs} ${BROVIN_ICO}
    DEPENDS ${BROVIN_ICON_SVG}
    COMMENT "Making brovin.ico from brovin.svg"
    VERBATIM)
add_custom_target(brovin_icon DEPENDS ${BROVIN_ICO})
configure_file(${CMAKE_CURRENT_LIST_DIR}/icon.rc.in ${BROVIN_WINDOWS_BINARY_DIR}/icon.rc @ONLY)
set_source_files_properties(${BROVIN_WINDOWS_BINARY_DIR}/icon.rc
    TARGET_DIRECTORY brovin brovin-calc PROPERTIES OBJECT_DEPENDS ${BROVIN_ICO})
foreach(program brovin brovin-calc)
    target_sources(${program} PRIVATE ${BROVIN_WINDOWS_BINARY_DIR}/icon.rc)
    add_dependencies(${program} brovin_icon)
endforeach()

# What the programs load, as windeployqt would copy it for a Widgets program and no more: the
# three Qt libraries, the Windows platform plugin and the native style plugin. No image-format
# plugins (the pictures are raw pixels, PNG and PDF are built into Qt Gui), no software OpenGL
# (nothing draws with OpenGL).
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
    DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
    DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
    DESTINATION ${CMAKE_INSTALL_BINDIR}/styles)

# The MinGW-w64 runtime that the Qt libraries link to: linking our programs statically would
# not spare these, so they ship beside them.
set(BROVIN_MINGW_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    get_filename_component(path "${path}" REALPATH)
    list(APPEND BROVIN_MINGW_RUNTIME ${path})
endforeach()
install(FILES ${BROVIN_MINGW_RUNTIME} DESTINATION ${CMAKE_INSTALL_BINDIR})

# The setup program: `cmake --build . --target brovin_setup` installs into a staging folder,
# strips it, lists its files for the installer and the uninstaller, and runs makensis.
find_program(BROVIN_MAKENSIS makensis)
set(BROVIN_SETUP_OUTPUT_DIR ${PROJECT_BINARY_DIR} CACHE PATH
    "Where brovin_setup writes the setup program")
set(BROVIN_SETUP_NAME brovin-${BROVIN_RELEASE_VERSION}-x64-setup.exe)
set(BROVIN_SETUP_FILE ${BROVIN_SETUP_OUTPUT_DIR}/${BROVIN_SETUP_NAME})
set(BROVIN_SETUP_STAGE ${BROVIN_WINDOWS_BINARY_DIR}/setup/stage)
set(BROVIN_SETUP_LISTS ${BROVIN_WINDOWS_BINARY_DIR}/setup)
configure_file(${CMAKE_CURRENT_LIST_DIR}/brovin.nsi.in ${BROVIN_WINDOWS_BINARY_DIR}/setup/brovin.nsi
    @ONLY)
if(BROVIN_MAKENSIS)
    add_custom_target(brovin_setup
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${BROVIN_SETUP_STAGE}
        COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${BROVIN_SETUP_STAGE}
        COMMAND ${CMAKE_COMMAND} -DSTAGE=${BROVIN_SETUP_STAGE} -DLISTS=${BROVIN_SETUP_LISTS}
                -DSTRIP=${CMAKE_STRIP} -P ${CMAKE_CURRENT_LIST_DIR}/filelists.cmake
        COMMAND ${CMAKE_COMMAND} -E make_directory ${BROVIN_SETUP_OUTPUT_DIR}
        COMMAND ${BROVIN_MAKENSIS} -V2 -INPUTCHARSET UTF8 ${BROVIN_SETUP_LISTS}/brovin.nsi
        DEPENDS brovin brovin-calc
        COMMENT "Making ${BROVIN_SETUP_NAME}"
        VERBATIM)
endif()
