#!/usr/bin/env bash
# Fails when a C++ source of the project is not as .clang-format lays it out; names the files.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h' \
  'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp')
unformatted=$(clang-format --dry-run "${files[@]}" 2>&1 | grep -o '^[^:]*' | sort -u || true)
if [ -n "$unformatted" ]; then
  echo "not laid out as .clang-format says (clang-format -i fixes them):"
  echo "$unformatted"
  exit 1
fi
echo "all ${#files[@]} sources laid out as .clang-format says"
