# The browser build's targets, after the top-level CMakeLists.txt defined the
# shared ones: the network on fetch instead of libcurl, and `wedding` linked
# as wedding.js + wedding.wasm for our own page (web/index.html); the game's
# files packed by web/pack.py into the packages the page's loader fetches
# (web/packages.txt says which file goes where), and the compressed twins.

get_target_property(_net_sources engine_net SOURCES)
list(FILTER _net_sources EXCLUDE REGEX "^net/(CurlLibrary|NetThread|Transfer)\\.cpp$")
set_property(TARGET engine_net PROPERTY SOURCES ${_net_sources})
target_sources(engine_net PRIVATE ${PROJECT_SOURCE_DIR}/engine/net/web/FetchTransfer.cpp)
target_sources(engine_base PRIVATE ${PROJECT_SOURCE_DIR}/engine/base/Browser.cpp)
target_sources(engine_files PRIVATE ${PROJECT_SOURCE_DIR}/engine/files/web/PagePackages.cpp)
target_sources(engine_host PRIVATE ${PROJECT_SOURCE_DIR}/engine/host/WebHost.cpp)
# The run's browser side (app/run/PlatformRun.h) instead of the desktop's.
get_target_property(_app_sources wedding_app SOURCES)
list(FILTER _app_sources EXCLUDE REGEX "^run/DesktopRun\\.cpp$")
set_property(TARGET wedding_app PROPERTY SOURCES ${_app_sources})
target_sources(wedding_app PRIVATE ${PROJECT_SOURCE_DIR}/app/run/BrowserRun.cpp ${PROJECT_SOURCE_DIR}/app/run/BrowserLoop.cpp)
# Nothing calls the page's hooks from C++: in the program itself, so the linker keeps them.
target_sources(wedding PRIVATE ${PROJECT_SOURCE_DIR}/app/run/BrowserHooks.cpp)

set_target_properties(wedding PROPERTIES SUFFIX ".js")
target_link_options(wedding PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sMAX_WEBGL_VERSION=2
  -sMIN_WEBGL_VERSION=1
  -sFULL_ES2=0
  -sINVOKE_RUN=0
  -sEXIT_RUNTIME=0
  -sMODULARIZE=0
  -sFORCE_FILESYSTEM=1
  -sENVIRONMENT=web
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=[\"callMain\",\"FS\",\"IDBFS\",\"ccall\",\"UTF8ToString\",\"addRunDependency\",\"removeRunDependency\"]"
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_malloc\",\"_free\"]"
  # SDL's audio needs two of emscripten's JavaScript helpers (else Mix_OpenAudio throws and the
  # canvas stays black); their names start with a $, which is kept from the shell in a file.
  "@${CMAKE_CURRENT_LIST_DIR}/link-flags.rsp"
  "SHELL:--js-library ${CMAKE_CURRENT_LIST_DIR}/library-page.js")
set_property(TARGET wedding APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/library-page.js)
# The page, its scripts, its manifest and icons beside the program, and the service worker
# that keeps them all offline.
include(${CMAKE_CURRENT_LIST_DIR}/PageFiles.cmake)
wedding_page_sources(index.html page.js page-load.js page-sound.js page-store.js page-download.js page-screen.js
                     page-offline.js manifest.webmanifest)
foreach(_size 192 512)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/icon/hicolor/${_size}x${_size}/apps/org.weddingstory.WeddingStory.png
                 ${CMAKE_BINARY_DIR}/icon-${_size}.png COPYONLY)
  wedding_page_file(icon-${_size}.png)
endforeach()
foreach(_output wedding.js wedding.wasm)
  wedding_page_file(${_output} TARGET wedding)
endforeach()
# The packages and the twins of the page's files, after every build (quick when nothing
# changed: the sounds' web copies are kept in a cache, the packages are named after their
# bytes); the offline copy takes the packages from the list pack.py writes. Each level's
# package is named after its folder, in the order of the list of levels (src/levels).
get_property(_levels GLOBAL PROPERTY WEDDING_LEVELS)
add_custom_target(web_packages ALL
  COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/pack.py --source ${PROJECT_SOURCE_DIR}
    --rules ${CMAKE_CURRENT_LIST_DIR}/packages.txt --out ${CMAKE_BINARY_DIR}
    --cache ${CMAKE_BINARY_DIR}/CMakeFiles/web-sounds --list ${WEDDING_PAGE_FILES_BUILT}
    --program ${CMAKE_BINARY_DIR}/wedding.wasm ${CMAKE_BINARY_DIR}/wedding.js
    --page "$<TARGET_PROPERTY:web_offline,PAGE_FILES>"
    --levels ${_levels}
  DEPENDS wedding
  COMMAND_EXPAND_LISTS
  VERBATIM)
add_dependencies(web_offline web_packages)

# The web build's own sound path (SDL_mixer as built here, behind the game's
# backend), run in node by the web tests (scripts/web-test.sh builds it):
# web/probe/SoundProbe.cpp.
add_executable(sound_probe EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/probe/SoundProbe.cpp)
wedding_layer(sound_probe)
set_target_properties(sound_probe PROPERTIES OUTPUT_NAME sound-probe SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/probe
  LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/probe/probe-audio.js)
target_link_options(sound_probe PRIVATE
  # (synchronous compiling: this emscripten would fetch the wasm with node's own fetch, which takes no paths)
  -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0
  "@${CMAKE_CURRENT_LIST_DIR}/link-flags.rsp"
  "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/probe/probe-audio.js")
