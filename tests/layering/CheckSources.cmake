# cmake -DROOT=<tree> -P CheckSources.cmake
# Fails on a .cpp that no CMakeLists.txt, cmake/*.cmake or web/*.cmake lists:
# it would never be built, so neither the compiler nor the layers would see it.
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
  file(GLOB_RECURSE files ${ROOT}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH rel ${ROOT} ${file})
    # Listed by its path from the top folder, or from the folder of a
    # CMakeLists.txt it lies under (a level's folder lists its own sources).
    file(RELATIVE_PATH inFolder ${ROOT}/${folder} ${file})
    string(FIND "${listed}" "${inFolder}" at)
    cmake_path(GET file PARENT_PATH dir)
    while(at EQUAL -1 AND NOT dir STREQUAL "${ROOT}/${folder}")
      if(EXISTS ${dir}/CMakeLists.txt)
        file(READ ${dir}/CMakeLists.txt own)
        file(RELATIVE_PATH inDir ${dir} ${file})
        string(FIND "${own}" "${inDir}" at)
      endif()
      cmake_path(GET dir PARENT_PATH dir)
    endwhile()
    if(at EQUAL -1)
      list(APPEND problems "${rel}: no target lists it, so it is never built")
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "layering:\n  ${text}")
endif()
message(STATUS "layering: every source listed")
