#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The source folders point one way: app -> drill, worksheet -> window -> generation, text. Lists
# every include of a project header that points up or sideways and fails when there is one.
set -euo pipefail
src=${1:-$(dirname "$0")/../../src}

# What each folder may include besides itself.
declare -A allowed=(
  [text]=""
  [generation]="text"
  [window]="generation text"
  [drill]="window generation text"
  [worksheet]="window generation text"
  [app]="drill worksheet window generation text"
)
# The core's own files under worksheet/ stay free of the windows.
core_files=(worksheet/composer.h worksheet/composer.cpp worksheet/answer_key.h worksheet/answer_key.cpp
  worksheet/plan_cell_rules.h worksheet/plan_cell_rules.cpp)

faults=0
for folder in "${!allowed[@]}"; do
  [ -d "$src/$folder" ] || continue
  while IFS=: read -r file line target; do
    target_folder=${target%%/*}
    [ "$target_folder" = "$folder" ] && continue
    if [[ " ${allowed[$folder]} " != *" $target_folder "* ]]; then
      echo "$file:$line includes $target: $folder/ may not include $target_folder/"
      faults=$((faults + 1))
    fi
  done < <(cd "$src" && grep -Hn -o '^#include "[a-z_]*/[^"]*"' "$folder"/* | sed 's/#include "\(.*\)"/\1/')
done
for file in "${core_files[@]}"; do
  if grep -Hn -E '^#include (<Q|"(window|drill|app)/)' "$src/$file"; then
    echo "$file: the core includes Qt or a window"
    faults=$((faults + 1))
  fi
done
if [ "$faults" -ne 0 ]; then
  echo "$faults include(s) against the direction of the folders"
  exit 1
fi
echo "includes run one way"
