// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings dialog's "Pupils" tab: the class list, alphabetical ignoring case, and the buttons
// that add, rename and remove a pupil, import a class list from a file and open the Progress
// window. The class list is the record's, not a setting: each change is made in the record at
// once, and the dialog's Cancel does not undo it. The record is opened the first time the tab
// is shown, and a record file is made only when the first pupil is added.
#pragma once

#include <functional>
#include <vector>

#include "app/settings_page.h"
#include "practice/pupil_record.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tallimo {

class PupilRecordHolder;

// What the Pupils tab needs from the program.
struct PupilsServices {
    PupilRecordHolder* record = nullptr;  // no Pupils tab without one
    // Opens the Progress window over the given window, for the whole class.
    std::function<void(QWidget* parent)> openProgress;
};

class PupilsPage final : public SettingsPage {
  public:
    explicit PupilsPage(PupilsServices services, QWidget* parent = nullptr);

    QString title() const override;
    void load(const SettingsStore& store) override;
    QWidget* invalidControl(QString* message) const override;
    void store(SettingsStore& store) const override;

    // What the buttons do (tests call them as a click would).
    void addPupil();
    void renamePupil();
    void removePupil();
    void importClassList();

    // The class list as shown, in its order.
    const std::vector<Pupil>& shown() const { return pupils_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Reads the class list from the record and shows it, keeping the named pupil selected.
    void refresh(const std::string& selectId = {});
    void updateButtons();
    const Pupil* selected() const;
    // The record to write to, made if there is none yet; null (said so) when it cannot be.
    PupilRecord* writableRecord();

    PupilsServices services_;
    std::vector<Pupil> pupils_;
    bool loaded_ = false;
    bool writable_ = true;
    QLabel* problem_;
    QListWidget* list_;
    QPushButton* add_;
    QPushButton* rename_;
    QPushButton* remove_;
    QPushButton* import_;
    QPushButton* progress_;
};

}  // namespace tallimo
