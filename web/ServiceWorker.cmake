# Writes the service worker (cmake -P; web/PageFiles.cmake runs it after each
# build): the template TEMPLATE with @VERSION@ and @FILES@ filled in from the
# files listed in LIST and in BUILT, when the build wrote that list (one name a
# line, in the folder DIR), into OUT, which
# is rewritten only when it changes. The version is a hash of every file's
# hash and of the template itself.

file(STRINGS ${LIST} names)
if(EXISTS "${BUILT}")
  file(STRINGS ${BUILT} built)
  list(APPEND names ${built})
endif()
set(files "")
set(all "")
foreach(name IN LISTS names)
  if(NOT EXISTS "${DIR}/${name}")
    message(FATAL_ERROR "The page's file ${name} is not in ${DIR}: the build did not write it")
  endif()
  file(SHA256 "${DIR}/${name}" hash)
  string(APPEND files "\n  \"${name}\": \"${hash}\",")
  string(APPEND all "${name} ${hash}\n")
endforeach()
file(SHA256 ${TEMPLATE} template_hash)
string(SHA256 version "${all}${template_hash}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES "${files}\n")
configure_file(${TEMPLATE} ${OUT}.new @ONLY)
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
