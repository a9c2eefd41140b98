#!/usr/bin/env bash
# Checks that C and C++ files follow .clang-format; names each file that does not.
#   scripts/check-format.sh            the files this change touches: those that differ from the
#                                      merge base with origin/main (or main), uncommitted and new
#                                      files included; every file when there is no such base or
#                                      the checkout is the base itself (a fresh clone of main)
#   scripts/check-format.sh --all      every C and C++ file of the repository
#   scripts/check-format.sh --fix ...  rewrites the files instead of checking them
# Environment: CLANG_FORMAT names the program (default clang-format).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
clang_format="${CLANG_FORMAT:-clang-format}"
all=0
fix=0
for arg in "$@"; do
  case "$arg" in
    --all) all=1 ;;
    --fix) fix=1 ;;
    *) echo "usage: $0 [--all] [--fix]" >&2; exit 2 ;;
  esac
done

patterns=('*.cpp' '*.c' '*.h' '*.hpp')
base=""
if [ "$all" -eq 0 ]; then
  head="$(git rev-parse -q --verify HEAD || true)"
  for ref in origin/main main; do
    if git rev-parse -q --verify "$ref^{commit}" >/dev/null; then
      merge_base="$(git merge-base HEAD "$ref" 2>/dev/null || true)"
      if [ -n "$merge_base" ] && [ "$merge_base" != "$head" ]; then
        base="$merge_base"
      fi
      break
    fi
  done
fi

files=()
if [ -n "$base" ]; then
  echo "format: files changed since $(git rev-parse --short "$base")"
  while IFS= read -r -d '' f; do files+=("$f"); done < <(
    { git diff -z --name-only --diff-filter=ACMR "$base" -- "${patterns[@]}"
      git ls-files -z --others --exclude-standard -- "${patterns[@]}"; } | sort -zu)
else
  echo "format: every file"
  while IFS= read -r -d '' f; do files+=("$f"); done < <(
    git ls-files -z --cached --others --exclude-standard -- "${patterns[@]}" | sort -zu)
fi

present=()
for f in "${files[@]}"; do [ -f "$f" ] && present+=("$f"); done
if [ "${#present[@]}" -eq 0 ]; then
  echo "format: nothing to check"
  exit 0
fi

if [ "$fix" -eq 1 ]; then
  "$clang_format" -i -- "${present[@]}"
  echo "format: ${#present[@]} files formatted"
  exit 0
fi
if ! "$clang_format" --dry-run -Werror -- "${present[@]}"; then
  echo "format: files above do not follow .clang-format (scripts/check-format.sh --fix)" >&2
  exit 1
fi
echo "format: ${#present[@]} files follow .clang-format"
