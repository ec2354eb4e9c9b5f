// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet screen of the main window: "Create a test" shows the plan grid of twelve counts
// with its spin controls, headings, total and output options, as the user last left them (in this
// run or an earlier one). Every change of a cell, typed or written by a spin click, runs the cell
// rules and shows the new total at once; a count is remembered when the user leaves its cell or
// spins it, a box when it is ticked or cleared.
#pragma once

#include <QObject>
#include <array>
#include <vector>

#include "worksheet/composer.h"
#include "worksheet/pupil_sheet.h"

class QLabel;
class QLineEdit;

namespace tallimo {

class Calendar;
class Form1;
class PupilRecordHolder;
class SettingsStore;

class PlanScreen final : public QObject {
    Q_OBJECT
  public:
    static constexpr int kCellCount = 12;

    PlanScreen(Form1& form, SettingsStore& settings);

    // "Create a test": shows the worksheet screen; a new user's cells each hold "2".
    void Command2_Click();
    void Text2_Change(int index);
    void UpDown1_UpClick(int index);
    void UpDown1_DownClick(int index);

    // The cells as the composer reads them: each cell's text at the moment its section begins.
    PlanCellText cells() const;

    // Where the class list and the pupils' days come from; without them the plan never offers a
    // sheet for each pupil.
    void setPupils(PupilRecordHolder& record, const Calendar& calendar);
    // Shows "A sheet for each pupil" while the plan shows and there are pupils, hides it when
    // there are none (after the class list changed in the Settings dialog).
    void followClassList();
    // A worksheet for each pupil, with their problems as the record holds them now, while "A
    // sheet for each pupil" shows and is checked; empty otherwise.
    std::vector<PupilSheet> pupilSheets() const;

    // What a screen reader calls cell 0-11: its row and column, "Easy addition" to
    // "Difficult division".
    static QString CellName(int index);

  private:
    // Wires the grid once Form1 has built the worksheet controls.
    void connectGrid();
    void showTotal();
    // Remembers the cell's count unless it is remembered already.
    void commitCell(int index);

    Form1& form_;
    SettingsStore& settings_;
    std::array<QString, kCellCount> committed_;
    // Null until the worksheet controls are built.
    std::array<QLineEdit*, kCellCount> text2_{};
    QLabel* label9_ = nullptr;
    PupilRecordHolder* pupilRecord_ = nullptr;
    const Calendar* calendar_ = nullptr;
    bool recordUnreadable_ = false;  // as the plan last found the record: no sheet for each pupil
};

}  // namespace tallimo
