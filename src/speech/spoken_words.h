// SPDX-License-Identifier: GPL-3.0-or-later
// The words problems are read aloud with, in the pupil's language, from the catalogs; and the
// wrong-answer message as it is read.
#pragma once

#include <QString>

#include "practice/spoken_problem.h"

namespace tallimo {

SpokenWords SpokenWordsOfLanguage();

// "Wrong, the correct answer is 54." as it is read aloud (the message on screen keeps its
// misspelling; a voice would stumble over it).
QString SpokenWrongAnswer(std::int64_t answer);

}  // namespace tallimo
