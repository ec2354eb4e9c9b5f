// SPDX-License-Identifier: GPL-3.0-or-later
// "Who is practising?": opened by "Exercise" while the class list has pupils. The question large
// at the top, read first; under it one large button a pupil, alphabetical, and "Someone else"
// last, who practises with nothing recorded. Typing a
// name's first letters moves the focus to it; Escape closes the window and nothing changes. A line
// above the buttons tells of a problem with the record: one that cannot be written comes with no
// pupils, so "Someone else" is the only choice; a school's server that cannot be used comes with
// the pupils as last read, whose answers wait on this machine. It is drawn at the main window's
// scale.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "practice/pupil_record.h"

class QPushButton;

namespace tallimo {

class WhoIsPractising final : public QDialog {
    Q_OBJECT
  public:
    // pupils in the order shown (none where nothing can be recorded); problem: what is wrong with
    // the record, shown above them (empty when nothing is); background: the main window's
    // texture, worn here too.
    WhoIsPractising(const std::vector<Pupil>& pupils, const QString& problem,
                    const QImage& background, QWidget* parent);

    // After "Accepted": the pupil chosen, or none for "Someone else".
    const std::optional<Pupil>& chosen() const { return chosen_; }

    // The buttons in order, "Someone else" last.
    const std::vector<QPushButton*>& buttons() const { return buttons_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void choose(std::optional<Pupil> pupil);
    // Moves the focus to the first button whose name begins with what was typed lately.
    void typeAhead(const QString& text);

    std::vector<Pupil> pupils_;
    QImage background_;
    std::vector<QPushButton*> buttons_;
    std::optional<Pupil> chosen_;
    QString typed_;
    QElapsedTimer sinceTyped_;
};

}  // namespace tallimo
