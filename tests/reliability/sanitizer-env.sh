# Sourced before running the address/undefined-sanitizer build (tests/reliability/sanitized-suite, which CI runs).
#
# Mesa's GL driver is loaded by SDL with dlopen and unloaded at exit, so what
# it still holds looks leaked, with no module to name in a suppression. Loading
# it up front keeps it mapped: its memory stays reachable and our own leaks
# still show.
_lib=/usr/lib/x86_64-linux-gnu
_preload=""
for _so in "$_lib/libEGL_mesa.so.0" "$_lib/dri/swrast_dri.so"; do
  [[ -e "$_so" ]] && _preload="$_preload${_preload:+ }$_so"
done
export LD_PRELOAD="$_preload${LD_PRELOAD:+ $LD_PRELOAD}"
_here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Preloading puts the driver before libasan in the load order; that is safe here.
export ASAN_OPTIONS="detect_leaks=1:verify_asan_link_order=0:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$_here/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$_here/ubsan.supp"
unset _lib _preload _so _here
