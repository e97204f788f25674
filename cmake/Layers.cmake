# Layers the build enforces. cmake/Layers.txt is the table: each layer's
# folders and the layers right below it that it sees. docs/architecture.md
# draws it and repeats it (tests/layering checks that the two agree).
#
#   wedding_layer(<target>)
#
# makes a target the layer of its row. It compiles against one include root of
# its own, staged in the build tree at include/<target>/: a symbolic link for
# each of its folders and for every folder of the layers it sees, directly or
# through them, and nothing else. So a file can include a header of its own
# layer or of one below, and any other include fails to compile ("No such
# file"). The spellings stay the tree's: "engine/base/Log.h" for a folder
# engine/base, "frame/GameplayFrame.h" for src/frame (src/ is left out), and
# "app/run/Options.h" for app. A folder that holds another layer's folder the
# target does not see (engine/host holds engine/host/jni) is staged as a
# folder of links to its entries but that one. No layer exports an include
# folder of its own, so the links to the layers below carry none: they are
# PUBLIC only so that the outside libraries' headers and flags travel up (a
# render header includes SDL.h; the JNI flag reaches the program).
#
# Links, not copies: an edited header is seen at once. Every layer compiles
# through cmake/layer-compile, which names the tree's files in the compiler's
# messages instead of the staged links, and fails a compile that reached a
# header with "../" (the one way around a staged root).
#
# With the tests (and WEDDING_HEADER_PROBES, on by default), every header of
# every layer is also compiled on its own against its layer's root, as its
# layer's files are compiled (target <layer>_header_probes; all of them:
# header_probes): a header must hold all it needs and include only what its
# layer sees, whether or not a file of its layer includes it.

set(WEDDING_LAYER_TABLE ${CMAKE_CURRENT_LIST_DIR}/Layers.txt)
set(WEDDING_STAGED_INCLUDES ${PROJECT_BINARY_DIR}/include)
set(WEDDING_LAYER_COMPILE ${CMAKE_CURRENT_LIST_DIR}/layer-compile)
set(WEDDING_LAYER_PATHS ${PROJECT_BINARY_DIR}/layer-paths.sed)
option(WEDDING_HEADER_PROBES "With the tests: compile every layer's headers on their own" ON)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${WEDDING_LAYER_TABLE})
include(${CMAKE_CURRENT_LIST_DIR}/LayerTable.cmake)

# Appends to the list `out` what stages `dir` (a path in the tree) in a root: "link|<spelling>|<dir>"
# or "folder|<spelling>"; `hidden` are the folders of the table the root must not show.
function(_wedding_stage_entries dir hidden out)
  set(result ${${out}})
  wedding_include_spelling(${dir} at)
  set(hidden_inside)
  foreach(folder IN LISTS hidden)
    wedding_path_inside(${folder} ${dir} inside)
    if(inside)
      list(APPEND hidden_inside ${folder})
    endif()
  endforeach()
  if(NOT hidden_inside)
    list(APPEND result "link|${at}|${dir}")
  else()
    list(APPEND result "folder|${at}")
    file(GLOB names CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/${dir}
      ${PROJECT_SOURCE_DIR}/${dir}/*)
    foreach(name IN LISTS names)
      if(NOT "${dir}/${name}" IN_LIST hidden)
        _wedding_stage_entries(${dir}/${name} "${hidden}" result)
      endif()
    endforeach()
  endif()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Stages include/<layer>/ as the table says, again only when what it must hold changed.
function(_wedding_stage_root layer)
  wedding_visible_folders(${layer} visible)
  get_property(all_folders GLOBAL PROPERTY WEDDING_LAYER_FOLDERS)
  set(hidden ${all_folders})
  list(REMOVE_ITEM hidden ${visible})
  set(entries)
  foreach(dir IN LISTS visible)
    # A folder inside another one it sees is staged with that one, unless a folder it must not
    # see lies between them.
    set(covered FALSE)
    foreach(outer IN LISTS visible)
      wedding_path_inside(${dir} ${outer} inside)
      if(inside AND NOT dir STREQUAL outer)
        set(covered TRUE)
        foreach(folder IN LISTS hidden)
          wedding_path_inside(${dir} ${folder} below_hidden)
          wedding_path_inside(${folder} ${outer} above_outer)
          if(below_hidden AND above_outer)
            set(covered FALSE)
          endif()
        endforeach()
      endif()
    endforeach()
    if(NOT covered)
      _wedding_stage_entries(${dir} "${hidden}" entries)
    endif()
  endforeach()

  set(root ${WEDDING_STAGED_INCLUDES}/${layer})
  set(manifest ${WEDDING_STAGED_INCLUDES}/${layer}.staged)
  list(JOIN entries "\n" wanted)
  set(staged "")
  if(EXISTS ${manifest})
    file(READ ${manifest} staged)
  endif()
  if(staged STREQUAL wanted AND IS_DIRECTORY ${root})
    return()
  endif()
  # Links only: removing the root never reaches into the tree.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 kind)
    list(GET entry 1 at)
    cmake_path(GET at PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    if(kind STREQUAL "folder")
      file(MAKE_DIRECTORY ${root}/${at})
    else()
      list(GET entry 2 dir)
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${dir} ${root}/${at} SYMBOLIC)
    endif()
  endforeach()
  file(WRITE ${manifest} "${wanted}")
endfunction()

# The path rewrite cmake/layer-compile applies to the compiler's messages: each
# staged folder back to the tree's.
function(_wedding_write_layer_paths)
  get_property(all_folders GLOBAL PROPERTY WEDDING_LAYER_FOLDERS)
  # Escaped for sed: a pattern's special characters, a replacement's.
  set(escape "([][.*+?(){}|^$\\\\#])")
  set(escape_replacement "([&\\\\#])")
  string(REGEX REPLACE "${escape}" "\\\\\\1" staged "${WEDDING_STAGED_INCLUDES}")
  string(REGEX REPLACE "${escape_replacement}" "\\\\\\1" source "${PROJECT_SOURCE_DIR}")
  set(script "# Made by cmake/Layers.cmake from cmake/Layers.txt: staged folders back to the tree's.\n")
  foreach(folder IN LISTS all_folders)
    wedding_include_spelling(${folder} spelling)
    string(REGEX REPLACE "${escape}" "\\\\\\1" spelling "${spelling}")
    string(REGEX REPLACE "${escape_replacement}" "\\\\\\1" folder "${folder}")
    string(APPEND script "s#${staged}/[A-Za-z0-9_]+/${spelling}/#${source}/${folder}/#g\n")
  endforeach()
  file(CONFIGURE OUTPUT ${WEDDING_LAYER_PATHS} CONTENT "${script}")
endfunction()

function(wedding_layer target)
  if(ARGN)
    message(FATAL_ERROR "wedding_layer(${target} ${ARGN}): what a layer holds and sees is its row in cmake/Layers.txt")
  endif()
  get_property(layers GLOBAL PROPERTY WEDDING_LAYERS)
  if(NOT target IN_LIST layers)
    message(FATAL_ERROR "${target} has no row in cmake/Layers.txt")
  endif()
  set_property(GLOBAL PROPERTY WEDDING_LAYER_${target}_MADE TRUE)
  # The layers seen only when built are linked at the end, once every target is defined.
  get_property(sees GLOBAL PROPERTY WEDDING_LAYER_${target}_SEES)
  list(FILTER sees EXCLUDE REGEX "[?]$")

  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE ${sees})
    return()
  endif()
  # Every layer is our own code, held to the project's warnings.
  wedding_warnings(${target})
  _wedding_stage_root(${target})
  target_include_directories(${target} PRIVATE ${WEDDING_STAGED_INCLUDES}/${target})
  target_link_libraries(${target} PUBLIC ${sees})
  set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
    ${WEDDING_LAYER_COMPILE} ${WEDDING_LAYER_PATHS} ${PROJECT_SOURCE_DIR} ${WEDDING_STAGED_INCLUDES}
    ${CMAKE_CXX_COMPILER_LAUNCHER})
endfunction()

# Every header of a layer's folders compiled on its own, with its layer's include root,
# definitions, options and libraries.
function(_wedding_header_probes layer)
  get_property(folders GLOBAL PROPERTY WEDDING_LAYER_${layer}_FOLDERS)
  set(headers)
  foreach(dir IN LISTS folders)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    foreach(header IN LISTS found)
      wedding_owning_folder(${header} owner)
      if(owner IN_LIST folders)
        list(APPEND headers ${header})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES headers)
  if(NOT headers)
    return()
  endif()
  set(sources)
  foreach(header IN LISTS headers)
    wedding_include_spelling(${header} spelling)
    set(probe ${PROJECT_BINARY_DIR}/header-probes/${layer}/${spelling}.cpp)
    file(CONFIGURE OUTPUT ${probe} CONTENT "#include \"${spelling}\"\n")
    list(APPEND sources ${probe})
  endforeach()
  set(probes ${layer}_header_probes)
  add_library(${probes} OBJECT ${sources})
  foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS CXX_COMPILER_LAUNCHER LINK_LIBRARIES)
    get_target_property(value ${layer} ${property})
    if(value)
      set_property(TARGET ${probes} PROPERTY ${property} "${value}")
    endif()
  endforeach()
  add_dependencies(header_probes ${probes})
endfunction()

# At the end of the configure, when every target is defined: each built layer of the table made
# one, the layers seen only when built linked, and the headers probed.
function(_wedding_layers_done)
  get_property(layers GLOBAL PROPERTY WEDDING_LAYERS)
  set(probing FALSE)
  if(WEDDING_BUILD_TESTS AND WEDDING_HEADER_PROBES)
    set(probing TRUE)
    add_custom_target(header_probes)
  endif()
  foreach(layer IN LISTS layers)
    if(NOT TARGET ${layer})
      continue()
    endif()
    get_property(where GLOBAL PROPERTY WEDDING_LAYER_${layer}_WHERE)
    get_property(made GLOBAL PROPERTY WEDDING_LAYER_${layer}_MADE)
    if(NOT made)
      message(FATAL_ERROR "${where}: ${layer} is built but never made a layer: wedding_layer(${layer})")
    endif()
    get_target_property(type ${layer} TYPE)
    set(scope PUBLIC)
    if(type STREQUAL "INTERFACE_LIBRARY")
      set(scope INTERFACE)
    endif()
    get_property(sees GLOBAL PROPERTY WEDDING_LAYER_${layer}_SEES)
    foreach(below IN LISTS sees)
      if(below MATCHES "^(.*)[?]$")
        if(TARGET ${CMAKE_MATCH_1})
          target_link_libraries(${layer} ${scope} ${CMAKE_MATCH_1})
        endif()
      elseif(NOT TARGET ${below})
        message(FATAL_ERROR "${where}: ${layer} sees ${below}, which is not built")
      endif()
    endforeach()
  endforeach()
  if(probing)
    foreach(layer IN LISTS layers)
      get_property(folders GLOBAL PROPERTY WEDDING_LAYER_${layer}_FOLDERS)
      if(TARGET ${layer} AND folders)
        _wedding_header_probes(${layer})
      endif()
    endforeach()
  endif()
endfunction()

wedding_read_layer_table(${WEDDING_LAYER_TABLE} ${PROJECT_SOURCE_DIR})
_wedding_write_layer_paths()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _wedding_layers_done)
