#!/usr/bin/env bash
# The format check in a scratch repository: it looks at the files a branch touches, fails on a
# mis-indented line there and names the file, and checks everything in a clone of main itself.
set -euo pipefail
src="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
git() { command git -c user.name=t -c user.email=t@t -c init.defaultBranch=main "$@"; }

mkdir -p "$tmp/upstream/scripts" "$tmp/upstream/lib"
cp "$src/scripts/check-format.sh" "$tmp/upstream/scripts/"
cp "$src/.clang-format" "$tmp/upstream/"
cd "$tmp/upstream"
printf 'int good()\n{\n    return 1;\n}\n' >lib/good.cpp
printf 'int old()\n{\n  return 2;\n}\n' >lib/old.cpp  # badly indented, but nobody touches it
git init -q . && git add . && git commit -qm base

# A clone of main with nothing changed has no base to compare with: every file is checked.
git clone -q "$tmp/upstream" "$tmp/clone"
cd "$tmp/clone"
if out="$(bash scripts/check-format.sh 2>&1)"; then echo "a clone of main skipped old.cpp: $out"; exit 1; fi
grep -q 'lib/old.cpp' <<<"$out" || { echo "old.cpp not named: $out"; exit 1; }

# A branch that touches only good.cpp and keeps its format passes: old.cpp is not its business.
git checkout -qb topic
printf 'int good()\n{\n    return 3;\n}\n' >lib/good.cpp
git commit -qam touch
out="$(bash scripts/check-format.sh 2>&1)" || { echo "a clean change failed: $out"; exit 1; }

# A mis-indented line in a touched file fails, committed or not, and a new file counts too.
printf 'int good()\n{\n      return 3;\n}\n' >lib/good.cpp
if out="$(bash scripts/check-format.sh 2>&1)"; then echo "a mis-indented line passed: $out"; exit 1; fi
grep -q 'lib/good.cpp' <<<"$out" || { echo "good.cpp not named: $out"; exit 1; }
if grep -q 'lib/old.cpp' <<<"$out"; then echo "an untouched file was checked: $out"; exit 1; fi
git checkout -q lib/good.cpp
printf 'int added() {\nreturn 4; }\n' >lib/added.cpp
if out="$(bash scripts/check-format.sh 2>&1)"; then echo "a new badly formatted file passed: $out"; exit 1; fi
grep -q 'lib/added.cpp' <<<"$out" || { echo "added.cpp not named: $out"; exit 1; }
rm lib/added.cpp

# Without origin/main the local main is the base; without either, every file is checked.
cd "$tmp/upstream" && git checkout -qb topic && printf '// new\n' >lib/new.h && git add . && git commit -qm n
out="$(bash scripts/check-format.sh 2>&1)" || { echo "a local branch off main failed: $out"; exit 1; }
git branch -qm main trunk
if out="$(bash scripts/check-format.sh 2>&1)"; then echo "no base and old.cpp passed: $out"; exit 1; fi

# --fix repairs what the check found.
bash scripts/check-format.sh --fix --all >/dev/null
bash scripts/check-format.sh --all >/dev/null || { echo "--fix left a file unformatted"; exit 1; }
echo "1 passed, 0 failed"
