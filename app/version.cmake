# Included once by the top-level CMakeLists.txt.
# The forms of the one project version (project(VERSION 4.0.0.34)) used outside the code:
#   BROVIN_RELEASE_VERSION  4.0.34     the release as users see it (About box, package, metadata)
#   BROVIN_VERSION_COMMAS   4,0,0,34   the Windows version record's numbers
#   BROVIN_VERSION_TEXT     4.00.0034  the Windows version record's text
set(BROVIN_RELEASE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_TWEAK}")
set(BROVIN_VERSION_COMMAS
    "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${PROJECT_VERSION_TWEAK}")

function(_brovin_zero_pad out value width)
    string(LENGTH "${value}" length)
    math(EXPR missing "${width} - ${length}")
    set(padded "${value}")
    if(missing GREATER 0)
        string(REPEAT "0" ${missing} zeros)
        set(padded "${zeros}${value}")
    endif()
    set(${out} "${padded}" PARENT_SCOPE)
endfunction()
_brovin_zero_pad(_brovin_minor "${PROJECT_VERSION_MINOR}" 2)
_brovin_zero_pad(_brovin_revision "${PROJECT_VERSION_TWEAK}" 4)
set(BROVIN_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${_brovin_minor}.${_brovin_revision}")

# Reverse-DNS application id: names the desktop entry, the metadata and the icon.
set(BROVIN_APP_ID org.example.Brovin)
set(BROVIN_APPLICATION_NAME Brovin)

# brovinversion.h: the version, the application's name and id for the code.
configure_file(${CMAKE_CURRENT_LIST_DIR}/brovinversion.h.in
    ${PROJECT_BINARY_DIR}/version/brovinversion.h @ONLY)
add_library(brovin_version INTERFACE)
target_include_directories(brovin_version INTERFACE ${PROJECT_BINARY_DIR}/version)
