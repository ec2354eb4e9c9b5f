// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/level_settings.h"

#include <QStringList>

#include "generation/level_problems.h"
#include "generation/number_set.h"
#include "settings/settings_store.h"

namespace tallimo {

namespace {

// The three tables are read by level index: index / 3 picks the operation and index % 3 the
// difficulty, so level 7 is Multiplication, Medium. kOperationKeys must stay in the same order as
// kOperations.
const char* const kOperationKeys[] = {"Addition", "Subtraction", "Multiplication", "Division"};
const char* const kDifficultyKeys[] = {"Easy", "Medium", "Difficult"};
constexpr Operation kOperations[] = {kAddition, kSubtraction, kMultiplication, kDivision};

const QString kNoCarrying = QStringLiteral("Levels/Addition/NoCarrying");
const QString kNoAnswersBelowZero = QStringLiteral("Levels/Subtraction/NoAnswersBelowZero");
const QString kNoBorrowing = QStringLiteral("Levels/Subtraction/NoBorrowing");
const QString kForm = QStringLiteral("Levels/ProblemForm");
// A form is stored as the text at its position here, and read back by casting that position to
// ProblemForm, so this order must follow ProblemForm's values.
const QStringList kFormValues{QStringLiteral("FindTheAnswer"), QStringLiteral("FindAMissingNumber"),
                              QStringLiteral("Mixed")};

// The index must be 0-11. For example, index 4 with "First" gives
// "Levels/Subtraction/Medium/First".
QString LevelKey(int index, const char* side) {
    return QStringLiteral("Levels/%1/%2/%3")
        .arg(QLatin1String(kOperationKeys[index / 3]), QLatin1String(kDifficultyKeys[index % 3]),
             QLatin1String(side));
}

// A text is usable only when ParseNumberSet accepts it; its numbers are not looked at here.
bool Readable(const QString& text) {
    return ParseNumberSet(text.toStdString()).has_value();
}

}  // namespace

Operation LevelOperation(int index) {
    return kOperations[index / 3];
}

// Difficulty values start at 1 for Easy: level 5 gives 5 % 3 + 1 = 3, the third difficulty.
Difficulty LevelDifficulty(int index) {
    return static_cast<Difficulty>(index % 3 + 1);
}

LevelTexts LevelTexts::Standard() {
    LevelTexts texts;
    for (int i = 0; i < kLevelCount; ++i) {
        // StandardTexts gives Latin-1 C strings, turned into QStrings here.
        const StandardLevelTexts standard = StandardTexts(LevelOperation(i), LevelDifficulty(i));
        texts.first[i] = QString::fromLatin1(standard.first);
        texts.second[i] = QString::fromLatin1(standard.second);
    }
    return texts;
}

std::optional<Level> LevelFromTexts(const LevelTexts& texts, int index) {
    const auto first = ParseNumberSet(texts.first[index].toStdString());
    const auto second = ParseNumberSet(texts.second[index].toStdString());
    if (!first || !second) {
        return std::nullopt;
    }
    Level level;
    level.operation = LevelOperation(index);
    level.difficulty = LevelDifficulty(index);
    level.first = *first;
    level.second = *second;
    // RulesOf picks from the shared rules whatever applies to this level's operation.
    level.rules = RulesOf(level.operation, texts.rules);
    return level;
}

// Each side falls back to the standard text on its own when it cannot be parsed. The pair is then
// checked together: if the two sides, under the rules, give no problems, both sides go back to the
// standard.
LevelTexts ReadLevelTexts(const SettingsStore& store) {
    const LevelTexts standard = LevelTexts::Standard();
    LevelTexts texts = standard;
    texts.rules.noCarrying = store.readBool(kNoCarrying, false);
    texts.rules.noAnswersBelowZero = store.readBool(kNoAnswersBelowZero, false);
    texts.rules.noBorrowing = store.readBool(kNoBorrowing, false);
    // readChoice returns only a member of kFormValues, so indexOf always lands between 0 and 2.
    texts.form = static_cast<ProblemForm>(
        kFormValues.indexOf(store.readChoice(kForm, kFormValues.first(), kFormValues)));
    for (int i = 0; i < kLevelCount; ++i) {
        const QString first = store.readString(LevelKey(i, "First"), standard.first[i]).trimmed();
        const QString second =
            store.readString(LevelKey(i, "Second"), standard.second[i]).trimmed();
        texts.first[i] = Readable(first) ? first : standard.first[i];
        texts.second[i] = Readable(second) ? second : standard.second[i];
        const std::optional<Level> level = LevelFromTexts(texts, i);
        // LevelFromTexts cannot fail here, because both sides were made readable just above. This
        // check catches a readable pair that produces zero problems.
        if (!level || LevelProblems(*level).Count() == 0) {
            texts.first[i] = standard.first[i];
            texts.second[i] = standard.second[i];
        }
    }
    return texts;
}

void WriteLevelTexts(SettingsStore& store, const LevelTexts& texts) {
    // What is left as the school (or the standard) has it stays the school's: compared by the
    // numbers named, so "1 - 9" typed anew is still the standard "1-9".
    const LevelTexts defaults = ReadLevelTexts(store.defaults());
    const auto sameNumbers = [](const QString& a, const QString& b) {
        // Texts are compared by parsed value. Two texts that both fail to parse compare equal,
        // since both give nullopt.
        return ParseNumberSet(a.toStdString()) == ParseNumberSet(b.toStdString());
    };
    for (int i = 0; i < kLevelCount; ++i) {
        store.writeUnlessDefault(LevelKey(i, "First"), texts.first[i].trimmed(),
                                 sameNumbers(texts.first[i], defaults.first[i]));
        store.writeUnlessDefault(LevelKey(i, "Second"), texts.second[i].trimmed(),
                                 sameNumbers(texts.second[i], defaults.second[i]));
    }
    const LevelRules& rules = texts.rules;
    store.writeUnlessDefault(kNoCarrying, rules.noCarrying,
                             rules.noCarrying == defaults.rules.noCarrying);
    store.writeUnlessDefault(kNoAnswersBelowZero, rules.noAnswersBelowZero,
                             rules.noAnswersBelowZero == defaults.rules.noAnswersBelowZero);
    store.writeUnlessDefault(kNoBorrowing, rules.noBorrowing,
                             rules.noBorrowing == defaults.rules.noBorrowing);
    // The form is written as its name from kFormValues, found by its position.
    store.writeUnlessDefault(kForm, kFormValues.at(static_cast<int>(texts.form)),
                             texts.form == defaults.form);
}

std::shared_ptr<LevelBook> MakeLevelBook(const LevelTexts& texts) {
    auto book = std::make_shared<LevelBook>();
    book->SetForm(texts.form);
    for (int i = 0; i < kLevelCount; ++i) {
        // A level whose texts cannot be parsed is never set in the book, so the book keeps
        // whatever it holds for that level without it.
        if (std::optional<Level> level = LevelFromTexts(texts, i)) {
            book->SetLevel(std::move(*level));
        }
    }
    return book;
}

}  // namespace tallimo
