// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog, the "Save File" window: a drive list, a folder list, a file name and its file type. OK
// writes the worksheet file into the opened folder, as text or, for a name ending in ".pdf", as the
// printed pages in a PDF file, with its answer key when one is wanted. It opens in the folder and
// with the file type of the last worksheet saved (the home folder and a text file at first). OK and
// Cancel both give the main window back and unload the dialog. It is a modeless dialog, announced
// as one to assistive technology. Making one is loading it: it takes the main window's background
// picture and resets the composer's last dividend, whether it is then shown or only kept for
// printing.
#pragma once

#include <QDialog>
#include <QImage>

#include "worksheet/file_save.h"
#include "worksheet/pupil_sheet.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tallimo {

class FolderList;
struct WorksheetContext;

class Dialog final : public QDialog {
    Q_OBJECT
  public:
    explicit Dialog(WorksheetContext& context);

    // Dir1's path: the folder the worksheet goes to.
    QString folder() const;

    // Drive1's choice opens that volume's root.
    void Drive1_Change();
    // The file type chosen gives the name its extension; a name typed shows its file type.
    void Combo1_Click();
    void Text1_Change();
    void OKButton_Click();
    void CancelButton_Click();

    // Escape and a window manager's close both come here: they count as Cancel.
    void reject() override;

  signals:
    // OK or Cancel closed the dialog. Its owner deletes it, later: the handler that unloaded it
    // may still be running.
    void unloaded();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void createControls();
    void fillDrives();
    // Shows the drive that holds the opened folder.
    void showDriveOfFolder();
    void unload();
    // Label1 asks where the file goes, in the words of the file type chosen.
    void showQuestion();
    // One worksheet, or every pupil's when they are given.
    SaveResult save(const QString& filePath, const std::vector<PupilSheet>& pupils);

    WorksheetContext& context_;
    QImage background_;
    bool writing_ = false;
    QLabel* label1_;
    QComboBox* drive1_;
    FolderList* dir1_;
    QLabel* label2_;
    QLineEdit* text1_;
    QComboBox* combo1_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

}  // namespace tallimo
