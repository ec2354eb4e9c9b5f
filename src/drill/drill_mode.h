// SPDX-License-Identifier: GPL-3.0-or-later
// The drill: "Exercise" opens the set-up, "Start" begins endless problems of the chosen kind,
// and each answer (a button, a key 1-4, or a typed number) is checked before the next problem.
#pragma once

#include <QObject>

#include "window/event_loop_yield.h"

namespace tallimo {

class Form1;

class DrillMode final : public QObject {
    Q_OBJECT
  public:
    explicit DrillMode(Form1& form);

    // True while a problem is being built (the builders yield to the event loop meanwhile).
    bool isBuilding() const { return building_; }

  private:
    void exerciseClicked();
    void startClicked();
    void answerClicked(int slot);
    void typedAnswerGiven();
    // Wires the drill's controls once Form1 has built them.
    void connectDrillControls();
    void connectAnswerKeys();
    // Says so when the answer is wrong; the next problem follows either way.
    void checkAnswer(double given);
    void buildNextProblem();

    Form1& form_;
    EventLoopYield yield_;
    bool building_ = false;
};

}  // namespace tallimo
