# The page's files, as the build writes them into the build folder, and the
# service worker made from their list (web/sw.js.in, filled in by
# web/ServiceWorker.cmake after every build): it caches exactly these files
# under a version named by their hashes, so a second visit plays offline and
# a new build never mixes with an old one.
#
# Whatever part of the build writes a file the page loads names it here:
#   wedding_page_file(<name in the build folder> [TARGET <target that writes it>])
# (the worker is made after that target). The page's own sources are copied
# and named by wedding_page_sources(). Files whose names are known only once
# they are written (the data packages, named after their bytes) are listed
# by what writes them, one a line, in WEDDING_PAGE_FILES_BUILT.

set(WEDDING_PAGE_FILES_BUILT ${CMAKE_BINARY_DIR}/page-files-built.txt)
add_custom_target(web_offline ALL
  COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_BINARY_DIR} -DLIST=${CMAKE_BINARY_DIR}/page-files.txt
          -DBUILT=${WEDDING_PAGE_FILES_BUILT}
          -DTEMPLATE=${CMAKE_CURRENT_LIST_DIR}/sw.js.in -DOUT=${CMAKE_BINARY_DIR}/sw.js
          -P ${CMAKE_CURRENT_LIST_DIR}/ServiceWorker.cmake
  BYPRODUCTS ${CMAKE_BINARY_DIR}/sw.js
  COMMENT "The service worker for the page's files"
  VERBATIM)

function(wedding_page_file name)
  cmake_parse_arguments(PARSE_ARGV 1 F "" "TARGET" "")
  set_property(TARGET web_offline APPEND PROPERTY PAGE_FILES ${name})
  if(F_TARGET)
    add_dependencies(web_offline ${F_TARGET})
  endif()
endfunction()

# Copied beside the program (again whenever they change) and named as the page's.
function(wedding_page_sources)
  foreach(name IN LISTS ARGN)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name} ${CMAKE_BINARY_DIR}/${name} COPYONLY)
    wedding_page_file(${name})
  endforeach()
endfunction()

file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/page-files.txt
  CONTENT "$<JOIN:$<TARGET_PROPERTY:web_offline,PAGE_FILES>,\n>\n")
