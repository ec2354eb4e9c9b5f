// SPDX-License-Identifier: GPL-3.0-or-later
// The whole class at a glance: a row a pupil with the facts they know and are learning, their
// answers this week and the day they last practised.
#pragma once

#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <cstdint>
#include <vector>

namespace tallimo {

struct ClassRow {
    QString name;
    int known = 0;
    int learning = 0;
    int answersThisWeek = 0;
    std::int32_t lastDay = -1;  // local calendar day; -1 for never
};

// "Pupil", "Known", "Learning", "Answers this week", "Last practised".
QStringList ClassColumns();
// A row's cells as the table and its PDF page show them.
QStringList ClassCells(const ClassRow& row);

class ClassTable final : public QTableWidget {
    Q_OBJECT
  public:
    explicit ClassTable(QWidget* parent = nullptr);
    void setRows(const std::vector<ClassRow>& rows);
};

}  // namespace tallimo
