# Warnings are set per target (every layer gets them from wedding_layer; other
# targets of ours call wedding_warnings(target)), so the tree's own code
# is held to them and outside code is not. WEDDING_WERROR turns them into
# errors: CI sets it (./test does when CI is set); a player's build stays
# lenient, so a newer compiler's new warning never stops `./play`.
option(WEDDING_WERROR "Treat compiler warnings as errors (CI turns this on)" OFF)

set(WEDDING_WARNING_FLAGS
  -Wall -Wextra -Wpedantic -Wno-unused-parameter
  -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-qual -Wformat=2 -Wsuggest-override
  $<$<CXX_COMPILER_ID:GNU>:-Wduplicated-cond -Wlogical-op>
  # GCC 12 warns of an overlapping copy inside std::string for
  # `"literal" + std::string(...)`, which cannot overlap (GCC bug 105651, fixed in 13).
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>
  $<$<BOOL:${WEDDING_WERROR}>:-Werror>)

function(wedding_warnings)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE ${WEDDING_WARNING_FLAGS})
  endforeach()
endfunction()
