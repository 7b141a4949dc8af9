# shellcheck shell=bash
# The programs the Linux start-up is measured with, built by the bench
# preset (as scripts/bench.sh builds it) into build-bench/: znakomer, the
# bare Qt window beside it and the probe that watches the screen for their
# first drawing. Run from the source folder.
startup_build() {
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
    --target znakomer znakomer_bare_window znakomer_startup_probe
}
