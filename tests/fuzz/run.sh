#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang's libFuzzer and runs each in turn: the number text and plan
# cell rules, then the class-list reader.
# Usage: tests/fuzz/run.sh [seconds for each target, default 25] [build folder, default build-fuzz]
# The committed corpora seed the runs; what a run adds stays in the build folder, and an input
# that breaks a rule is written there as crash-* with the command to replay it.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-25}
build_dir=${2:-build-fuzz}
compiler=${TALLIMO_FUZZ_CXX:-clang++-14}
flags=(-std=c++20 -g -O1 -Wall -Wextra -fsanitize=fuzzer,address,undefined
  -fno-sanitize-recover=undefined -I src)
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

mkdir -p "$build_dir/corpus" "$build_dir/class_list_corpus" "$build_dir/artifacts"
"$compiler" "${flags[@]}" \
  tests/fuzz/number_text_fuzz.cpp src/text/number_text.cpp src/worksheet/plan_cell_rules.cpp \
  -o "$build_dir/number_text_fuzz"
"$compiler" "${flags[@]}" tests/fuzz/class_list_fuzz.cpp src/practice/class_list.cpp \
  src/practice/column_titles.cpp src/practice/windows_1252.cpp \
  -o "$build_dir/class_list_fuzz"

"$build_dir/number_text_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
  -dict=tests/fuzz/number_text.dict -artifact_prefix="$build_dir/artifacts/" \
  "$build_dir/corpus" tests/fuzz/corpus
"$build_dir/class_list_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
  -dict=tests/fuzz/class_list.dict -artifact_prefix="$build_dir/artifacts/" \
  "$build_dir/class_list_corpus" tests/fuzz/class_list_corpus
