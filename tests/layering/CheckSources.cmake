# cmake -DROOT=<tree> -P CheckSources.cmake
# Fails on what would step around the layers or out of the build:
#  - an include with "../" (it resolves beside the including file, not through
#    the layer's include root, so it could reach any folder);
#  - a .cpp that no CMakeLists.txt, cmake/*.cmake or web/*.cmake lists (it is never built).
set(folders engine src app tests bench fuzz)
set(problems)

# web/*.cmake: the browser build's own sources (web/WebTargets.cmake).
file(GLOB lists ${ROOT}/CMakeLists.txt ${ROOT}/cmake/*.cmake ${ROOT}/web/*.cmake)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE more ${ROOT}/${folder}/CMakeLists.txt)
  list(APPEND lists ${more})
endforeach()
set(listed "")
foreach(list IN LISTS lists)
  file(READ ${list} text)
  string(APPEND listed "${text}\n")
endforeach()

foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH rel ${ROOT} ${file})
    file(STRINGS ${file} relative REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
    foreach(line IN LISTS relative)
      string(STRIP "${line}" line)
      list(APPEND problems "${rel}: a relative include steps around the layers: ${line}")
    endforeach()
    if(file MATCHES "\\.cpp$")
      # Listed by its path from the folder its CMakeLists.txt is in (or deeper).
      file(RELATIVE_PATH inFolder ${ROOT}/${folder} ${file})
      string(FIND "${listed}" "${inFolder}" at)
      if(at EQUAL -1)
        list(APPEND problems "${rel}: no target lists it, so it is never built")
      endif()
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "layering:\n  ${text}")
endif()
message(STATUS "layering: no relative includes, every source listed")
