// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/remembered_plan.h"

#include "settings/settings_store.h"
#include "worksheet/plan_cell_rules.h"

namespace tallimo {

namespace {

// Named by level and operation, so a school's file reads as the plan does.
QString CountKey(int index) {
    static const char* const kLevels[] = {"Easy", "Medium", "Difficult"};
    static const char* const kOperations[] = {"Addition", "Subtraction", "Multiplication",
                                              "Division"};
    return QStringLiteral("Plan/%1%2")
        .arg(QLatin1String(kLevels[index / 4]), QLatin1String(kOperations[index % 4]));
}

QString OptionKey(const QString& box) {
    if (box == QLatin1String("Check1")) {
        return QStringLiteral("Plan/SaveTextFile");
    }
    if (box == QLatin1String("Check2")) {
        return QStringLiteral("Plan/Print");
    }
    return QStringLiteral("Plan/AnswerKey");
}

// The most a cell holds: a QLineEdit's own limit.
constexpr qsizetype kCellMaxLength = 32767;

// What the cell itself would leave as it is: its rules change nothing, and it fits the box.
bool CellWouldTake(const QString& text) {
    return text.size() <= kCellMaxLength &&
           QString::fromStdString(ApplyCellRules(text.toStdString())) == text;
}

}  // namespace

QString RememberedCount(const SettingsStore& store, int index) {
    const QString text = store.readString(CountKey(index), kStartCount);
    return CellWouldTake(text) ? text : kStartCount;
}

void RememberCount(SettingsStore& store, int index, const QString& text) {
    store.write(CountKey(index), text);
}

bool RememberedOption(const SettingsStore& store, const QString& box, bool startValue) {
    return store.readBool(OptionKey(box), startValue);
}

void RememberOption(SettingsStore& store, const QString& box, bool checked) {
    store.write(OptionKey(box), checked);
}

namespace {

const QString kSheetForEachPupilKey = QStringLiteral("Plan/SheetForEachPupil");

}  // namespace

bool RememberedSheetForEachPupil(const SettingsStore& store) {
    return store.readBool(kSheetForEachPupilKey, false);
}

void RememberSheetForEachPupil(SettingsStore& store, bool checked) {
    // Only what differs from the start goes into the file, so a user who never checked the box
    // keeps the file as it was.
    if (checked) {
        store.write(kSheetForEachPupilKey, true);
    } else {
        store.remove(kSheetForEachPupilKey);
    }
}

}  // namespace tallimo
