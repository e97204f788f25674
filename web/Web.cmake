# The browser build (the `web` preset, em++): the libraries come from the
# folder scripts/web-libs.sh built from Debian's sources (WEDDING_WEB_LIBS),
# linked by path, under the same target names the desktop build finds with
# pkg-config and find_package. Included by the top-level CMakeLists.txt in
# place of those look-ups.

if(NOT WEDDING_WEB_LIBS OR NOT EXISTS "${WEDDING_WEB_LIBS}/done")
  message(FATAL_ERROR "The web build needs WEDDING_WEB_LIBS: the folder scripts/web-libs.sh prints (scripts/web-build.sh passes it)")
endif()

function(_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION "${WEDDING_WEB_LIBS}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${WEDDING_WEB_LIBS}/include;${WEDDING_WEB_LIBS}/include/SDL2")
endfunction()
_web_library(PkgConfig::SDL2 libSDL2.a)
_web_library(PkgConfig::SDL2_IMAGE libSDL2_image.a)
_web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a)
_web_library(SQLite::SQLite3 libsqlite3.a)
_web_library(pugixml::pugixml libpugixml.a)

# Header-only libraries: the desktop's own headers, copied apart by
# web-libs.sh so no other system header reaches em++.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json CLI11::CLI11 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${WEDDING_WEB_LIBS}/include")
# No threads in this build (no -pthread: a page would need cross-origin isolation for them).
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
# No libcurl in the browser: the network runs on the browser's fetch
# (engine/net/web), and the few curl names the shared network code uses come
# from a header of its own there.
add_library(CURL::libcurl INTERFACE IMPORTED GLOBAL)
set_target_properties(CURL::libcurl PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_CURRENT_LIST_DIR}/../engine/net/web")

# Exceptions are on (the game and its libraries use them); this emscripten
# leaves them off by default.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
