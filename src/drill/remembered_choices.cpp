// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/remembered_choices.h"

#include <QComboBox>
#include <QStringList>

#include "settings/settings_store.h"

namespace tallimo {

namespace {

// Each list's items as the file names them, in the list's order: words, not positions or
// translated captions, so a school's file can be read and written by hand.
void Keep(QComboBox* list, const QString& key, const QStringList& items, SettingsStore& store) {
    const QString startChoice = items.value(list->currentIndex());
    list->setCurrentIndex(
        static_cast<int>(items.indexOf(store.readChoice(key, startChoice, items))));
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [key, items, &store](int index) {
        if (index >= 0 && index < items.size()) {
            store.write(key, items[index]);
        }
    });
}

}  // namespace

void KeepDrillChoices(QComboBox* operation, QComboBox* level, QComboBox* answerStyle,
                      SettingsStore& store) {
    Keep(operation, QStringLiteral("Drill/Operation"),
         {QStringLiteral("Addition"), QStringLiteral("Subtraction"), QStringLiteral("Division"),
          QStringLiteral("Multiplication")},
         store);
    Keep(level, QStringLiteral("Drill/Level"),
         {QStringLiteral("Easy"), QStringLiteral("Medium"), QStringLiteral("Difficult")}, store);
    Keep(answerStyle, QStringLiteral("Drill/MultipleChoice"),
         {QStringLiteral("true"), QStringLiteral("false")}, store);
}

}  // namespace tallimo
