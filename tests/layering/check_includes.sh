#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The source folders point one way: app -> drill, worksheet -> speech, window -> language ->
# practice, settings -> generation -> text; record (the pupils' record) sits above practice and
# settings, below the modes. Lists every include of a project header that points up
# or sideways and fails when there is one; the core folders (text, generation, practice) stay free of Qt.
set -euo pipefail
src=${1:-$(dirname "$0")/../../src}

# What each folder may include besides itself.
declare -A allowed=(
  [text]=""
  [generation]="text"
  [practice]="generation text"
  [settings]="generation text"
  [language]="practice settings generation text"
  [speech]="language practice settings generation text"
  [window]="language practice settings generation text"
  [record]="practice settings generation text"
  [drill]="record speech window language practice settings generation text"
  [worksheet]="record speech window language practice settings generation text"
  [app]="drill worksheet record speech window language practice settings generation text"
)
# The core's own files under worksheet/ stay free of the windows.
core_files=(worksheet/composer.h worksheet/composer.cpp worksheet/answer_key.h worksheet/answer_key.cpp
  worksheet/plan_cell_rules.h worksheet/plan_cell_rules.cpp worksheet/pupil_sheet.h worksheet/pupil_sheet.cpp)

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
for folder in text generation practice; do
  [ -d "$src/$folder" ] || continue
  while IFS= read -r file; do core_files+=("${file#"$src"/}"); done < <(find "$src/$folder" -name '*.[ch]*')
done
for file in "${core_files[@]}"; do
  if grep -Hn -E '^#include (<Q|"(settings|language|speech|window|drill|app)/)' "$src/$file"; then
    echo "$file: the core includes Qt or a window"
    faults=$((faults + 1))
  fi
done
if [ "$faults" -ne 0 ]; then
  echo "$faults include(s) against the direction of the folders"
  exit 1
fi
echo "includes run one way"
