#!/usr/bin/env bash
# Prints, one a line, the CMake arguments that build with Debian's flags for a package, its
# hardening in full: stack protector, fortified C library calls, read-only relocations bound at
# load. Run from the source folder, which the debug information then names as ".".
set -euo pipefail
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
echo "-DCMAKE_CXX_FLAGS=$(flags CPPFLAGS) $(flags CXXFLAGS)"
echo "-DCMAKE_EXE_LINKER_FLAGS=$(flags LDFLAGS)"
