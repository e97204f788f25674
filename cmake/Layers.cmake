# Layers the build enforces (docs/architecture.md draws them).
#
#   wedding_layer(<target> [DIRS <dir>...] [SEES <target>...])
#
# DIRS are the layer's own folders (relative to the top of the tree); SEES are
# the layers right below it. A target compiles against one include root of its
# own, staged in the build tree at include/<target>/: a symbolic link for each
# of its folders and for every folder of the layers it sees, directly or
# through them, and nothing else. So a file can include a header of its own
# layer or of one below, and any other include fails to compile ("No such
# file"). The spellings stay the tree's: "engine/base/Log.h" for a folder
# engine/base, "frame/GameplayFrame.h" for src/frame (src/ is left out), and
# "app/run/Options.h" for app. No layer exports an include folder of its own, so
# the links to the layers below carry none: they are PUBLIC only so that the
# outside libraries' headers and flags travel up (a render header includes
# SDL.h; the JNI flag reaches the program).
#
# Links, not copies: an edited header is seen at once, and the compiler's
# messages name files one click from the source (the link's target). Relative
# "../" includes would step around the staged root; tests/layering forbids them.

set(WEDDING_STAGED_INCLUDES ${PROJECT_BINARY_DIR}/include)

# The include spelling of a folder: src/<x> is included as <x>, the rest as they are.
function(_wedding_spelling dir out)
  string(REGEX REPLACE "^src/" "" spelling "${dir}")
  set(${out} ${spelling} PARENT_SCOPE)
endfunction()

function(wedding_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 L "" "" "DIRS;SEES")
  set(visible ${L_DIRS})
  foreach(below IN LISTS L_SEES)
    get_target_property(below_visible ${below} WEDDING_VISIBLE_DIRS)
    if(NOT below_visible)
      message(FATAL_ERROR "${target} sees ${below}, which is no layer (wedding_layer) or is defined later")
    endif()
    list(APPEND visible ${below_visible})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  list(SORT visible)
  set_target_properties(${target} PROPERTIES WEDDING_VISIBLE_DIRS "${visible}")

  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE ${L_SEES})
    return()
  endif()
  # Every layer is our own code, held to the project's warnings.
  wedding_warnings(${target})

  set(root ${WEDDING_STAGED_INCLUDES}/${target})
  set(wanted)
  foreach(dir IN LISTS visible)
    _wedding_spelling(${dir} spelling)
    set(link ${root}/${spelling})
    list(APPEND wanted ${link})
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    set(points_to)
    if(IS_SYMLINK ${link})
      file(READ_SYMLINK ${link} points_to)
    endif()
    if(NOT points_to STREQUAL "${PROJECT_SOURCE_DIR}/${dir}")
      file(REMOVE ${link})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${dir} ${link} SYMBOLIC)
    endif()
  endforeach()
  # A link left from an earlier configure whose table allowed more goes.
  file(GLOB_RECURSE staged LIST_DIRECTORIES true ${root}/*)
  foreach(link IN LISTS staged)
    if(IS_SYMLINK ${link} AND NOT link IN_LIST wanted)
      file(REMOVE ${link})
    endif()
  endforeach()

  target_include_directories(${target} PRIVATE ${root})
  target_link_libraries(${target} PUBLIC ${L_SEES})
endfunction()
