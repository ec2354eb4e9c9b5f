// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window: on its left the operations and the pupils ("Whole class" first, or one
// pupil alone when a pupil opens it for themselves), on its right what is chosen: a pupil's grid of
// one operation's facts with its counts, legend and problems with larger numbers, or the class
// table. "Save as PDF..." writes what is shown; "Export CSV..." every pupil's problems met. It
// reads the record once for each opening and writes nothing to it. The class's window opens on
// the operation a teacher last looked at (remembered in the settings).
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace tallimo {

class ClassTable;
class FactGrid;
class LargerProblemsTable;
class ProgressReport;
class PupilRecord;

// Asks where a file goes: a caption, a suggested path and a file-type filter; empty when the
// user cancels. Tests give one of their own in place of the file dialog.
using SaveNameChooser = std::function<QString(QWidget* parent, const QString& caption,
                                              const QString& suggested, const QString& filter)>;

class ProgressWindow final : public QDialog {
    Q_OBJECT
  public:
    // today: the local calendar day (days since 1970-01-01) the last 7 days and this week end on.
    ProgressWindow(PupilRecord& record, const std::string& onlyPupilId, std::int32_t today,
                   QWidget* parent = nullptr);
    ~ProgressWindow() override;

    void setSaveNameChooser(SaveNameChooser chooser) { chooseSaveName_ = std::move(chooser); }

    QListWidget* operations() const { return operations_; }
    QListWidget* pupils() const { return pupils_; }
    FactGrid* grid() const { return grid_; }
    LargerProblemsTable* largerProblems() const { return larger_; }
    ClassTable* classTable() const { return classTable_; }
    QLabel* summary() const { return summary_; }
    QPushButton* savePdfButton() const { return savePdf_; }
    QPushButton* exportCsvButton() const { return exportCsv_; }
    bool showsWholeClass() const;
    // Shows the operation (the drill state's code) from now on.
    void showOperation(std::uint8_t operation);

  private:
    void buildLists();
    QWidget* buildPupilPage();
    void showChoice();
    void fitToScreen();
    void savePdf();
    void exportCsv();
    // Shows how a save ended; true when the file was written.
    bool tellSaved(bool saved, bool earlierFileLost);
    QString chosenPupilName() const;
    // The class a PDF names under its title: the pupils' shown where they share one; empty else.
    QString classShown() const;
    std::string chosenPupilId() const;
    std::uint8_t chosenOperation() const;
    // The class's window keeps the operation looked at for its next opening.
    void rememberOperation();

    std::unique_ptr<ProgressReport> report_;
    SaveNameChooser chooseSaveName_;
    bool wholeClassListed_ = false;
    QListWidget* operations_ = nullptr;
    QListWidget* pupils_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QScrollArea* pupilPage_ = nullptr;
    QLabel* summary_ = nullptr;
    FactGrid* grid_ = nullptr;
    QLabel* largerHeading_ = nullptr;
    LargerProblemsTable* larger_ = nullptr;
    ClassTable* classTable_ = nullptr;
    QPushButton* savePdf_ = nullptr;
    QPushButton* exportCsv_ = nullptr;
};

// Shows the Progress window over the parent and returns once it is closed. With onlyPupilId, that
// pupil alone is listed. Today is the machine's local day unless given; the operation shown
// first, where given, is the one a pupil practises.
void OpenProgressWindow(QWidget* parent, PupilRecord& record, const std::string& onlyPupilId);
void OpenProgressWindow(QWidget* parent, PupilRecord& record, const std::string& onlyPupilId,
                        std::int32_t today, std::optional<std::uint8_t> operation = std::nullopt);

}  // namespace tallimo
