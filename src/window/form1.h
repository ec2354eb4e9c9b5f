// SPDX-License-Identifier: GPL-3.0-or-later
// Form1, the main window, and with it the map of the program. The folders point one way:
// app/ (what puts the program together) -> drill/, worksheet/ (the two modes) -> window/ (the
// window kit the modes share) -> generation/, text/ (the core, no Qt).
//
//   app/main.cpp -> Program (app/program.h) owns Form1, the drill mode and the worksheet objects.
//   Form1 builds the controls from one table (window/form1_controls.h), the welcome screen's at
//   start-up and each other screen's group the first time it is wanted (ensureGroup), paints the
//   background, offers the screen helpers and carries out the drill view on its controls
//   (form1_drill_view.cpp). It owns the drill state and the build guard Timer1 for the whole run.
//   Its keys and its size set the windows' scale (window/window_scale.h), which TwipsToPixels and
//   WindowFont apply to every control and to the windows it opens.
//   DrillMode (drill/drill_mode.h) handles "Exercise", "Start" and the answers; it builds problems
//   with the core (generation/next_problem.h) through an EventLoopYield that checks Timer1.
//   PlanScreen (worksheet/plan_screen.h) handles "Create a test" and the grid of twelve counts;
//   GenerateTest (worksheet/generate_test.h) turns the plan into a worksheet file through the save
//   Dialog (worksheet/dialog.h) and onto the printer, both drawn by the core's composer
//   (worksheet/composer.h).
//   Help (app/help_command.h) opens the help page in a viewer; Exit and the close box end the
//   program (window/program_end.h). Messages go through ShowMessage (window/message_box.h).
#pragma once

#include <QImage>
#include <QWidget>
#include <array>

#include "generation/build_guard.h"
#include "generation/drill_state.h"
#include "generation/drill_view.h"
#include "window/form1_controls.h"

namespace tallimo {

class Form1 final : public QWidget, public DrillView {
    Q_OBJECT
  public:
    // buildClock measures the build guard; tests pass a fake one.
    explicit Form1(MonotonicClock& buildClock, QWidget* parent = nullptr);

    // The control with this objectName ("Command5", "Text2(3)", ...), or null.
    template <class T>
    T* control(const QString& name) const {
        return findChild<T*>(name);
    }

    // Builds the group's controls unless they are built already, then says groupBuilt so their
    // owners can wire them. True when this call built them.
    bool ensureGroup(ControlGroup group);
    bool isGroupBuilt(ControlGroup group) const;

    // The screens are only shown and hidden controls; each helper hides one group (nothing when
    // the group is not built yet).
    void hideWorksheetControls();
    void hideDrillControls();
    void hideWelcomeLabels();
    void setControlsVisible(const QStringList& names, bool visible);
    // Controls that setControlsVisible never shows again (the Settings buttons on a school
    // machine whose settings are locked).
    void withholdControls(const QStringList& names);

    // The texture behind the controls (null until the pictures are built in); other windows of
    // the program wear it too.
    const QImage& backgroundPicture() const { return background_; }

    // The scale the window's contents are drawn at, in percent (window_scale.h). scaleTo takes
    // one of the steps, as Ctrl++, Ctrl+- and Ctrl+0 do: the contents grow or shrink and the
    // window with them, unless it is maximized; a step larger than the screen is refused.
    // Resizing the window by hand picks the largest step that fits it. The step is remembered.
    int scalePercent() const;
    void scaleTo(int percent);

    DrillState& drillState() { return drillState_; }
    // Timer1: the build guard, running while a drill problem is being built.
    BuildGuard& buildGuard() { return timer1_; }

    // The drill view, on this window's controls.
    void ShowQuestion(const std::string& text) override;
    void ShowChoices(const std::string& text1, const std::string& text2, const std::string& text3,
                     const std::string& text4) override;
    void EnableChoices(bool on) override;
    void ShowTypedAnswer() override;
    void StartBuildGuard() override;
    void StopBuildGuard() override;

  signals:
    void groupBuilt(ControlGroup group);
    // The close box was clicked: the program ends once this returns.
    void closing();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void createControls(ControlGroup group);
    void fillChoiceLists();
    void orderTabs();
    void applyScale(int percent);
    // Every built control at its place and in its font at the windows' scale.
    void placeControls();
    // The control's font from the table, at the windows' scale in force.
    QFont ownFont(const QString& name) const;
    // The question and the answers shown again in their own fonts at the scale in force, made
    // smaller where they would run past their controls' edges.
    void fitDrillTexts();

    // Kept as decoded, one grey byte a pixel: painting reads it directly, and it holds a quarter
    // of what a screen-format pixmap would.
    QImage background_;
    std::array<bool, 3> built_{};
    QStringList withheld_;
    DrillState drillState_;
    BuildGuard timer1_;
};

}  // namespace tallimo
