# The browser build's targets, after the top-level CMakeLists.txt defined the
# shared ones: the network on fetch instead of libcurl, and `wedding` linked
# as wedding.js + wedding.wasm for our own page (web/index.html), with the
# assets packed into wedding.data.

get_target_property(_net_sources engine_net SOURCES)
list(FILTER _net_sources EXCLUDE REGEX "^net/(CurlLibrary|NetThread|Transfer)\\.cpp$")
set_property(TARGET engine_net PROPERTY SOURCES ${_net_sources})
target_sources(engine_net PRIVATE ${PROJECT_SOURCE_DIR}/engine/net/web/FetchTransfer.cpp)
target_sources(engine_base PRIVATE ${PROJECT_SOURCE_DIR}/engine/base/Browser.cpp)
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
  "-sEXPORTED_RUNTIME_METHODS=[\"callMain\",\"FS\",\"IDBFS\",\"ccall\",\"UTF8ToString\"]"
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_malloc\",\"_free\"]"
  # SDL's audio needs two of emscripten's JavaScript helpers (else Mix_OpenAudio throws and the
  # canvas stays black); their names start with a $, which is kept from the shell in a file.
  "@${CMAKE_CURRENT_LIST_DIR}/link-flags.rsp"
  "SHELL:--js-library ${CMAKE_CURRENT_LIST_DIR}/library-page.js"
  # The assets and the autoplay's plans packed into wedding.data (SHELL: keeps CMake from
  # folding the repeated flag).
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/autoplay@/autoplay"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/assets/demo")
set_property(TARGET wedding APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/library-page.js)
# The page, its scripts, its manifest and icons beside the program, and the service worker
# that keeps them all offline.
include(${CMAKE_CURRENT_LIST_DIR}/PageFiles.cmake)
wedding_page_sources(index.html page.js page-sound.js page-store.js page-download.js page-screen.js
                     page-offline.js manifest.webmanifest)
foreach(_size 192 512)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/icon/hicolor/${_size}x${_size}/apps/org.weddingstory.WeddingStory.png
                 ${CMAKE_BINARY_DIR}/icon-${_size}.png COPYONLY)
  wedding_page_file(icon-${_size}.png)
endforeach()
foreach(_output wedding.js wedding.wasm wedding.data)
  wedding_page_file(${_output} TARGET wedding)
endforeach()
