# Sourced by the scripts that run the game's test programs by hand (soak, battles, benchmarks): sets up
# and builds the game quietly, points $build at the build (BUILD_DIR, default build/) and runs Qt
# offscreen with silent audio, with the sanitizers' options for a sanitizer build.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/tools/setup.sh"
bash "$root/tools/build.sh" >/dev/null
build="${BUILD_DIR:-$root/build}"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tools/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
