// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QWindow>
#include <algorithm>

#include "window/form1_controls.h"
#include "window/keep_on_screen.h"
#include "window/message_box.h"
#include "window/program_end.h"
#include "window/window_background.h"
#include "window/window_font.h"
#include "worksheet/composer.h"
#include "worksheet/folder_list.h"
#include "worksheet/pdf_worksheet.h"
#include "worksheet/ready_volumes.h"
#include "worksheet/remembered_save.h"
#include "worksheet/worksheet_context.h"
#include "worksheet/worksheet_file.h"
#include "worksheet/worksheet_file_path.h"

namespace tallimo {

namespace {

// The texts are the "Dialog" catalog's; each is looked up where it is shown.
QString Text(const char* source) {
    return QCoreApplication::translate("Dialog", source);
}

//: The drive (volume) or folder chosen in the save dialog cannot be opened.
const char* const kCouldNotAccessDrive = QT_TRANSLATE_NOOP("Dialog", "Could not access drive.");

// Places in twips: left, top, width, height.
const QRect kLabel1(120, 0, 3855, 255);
const QRect kDrive1(120, 360, 1455, 315);
const QRect kDir1(120, 720, 2175, 1890);
const QRect kLabel2(2520, 2040, 2055, 375);
const QRect kText1(2520, 2280, 2775, 285);
const QRect kOKButton(4080, 360, 1215, 375);
const QRect kCancelButton(4080, 840, 1215, 375);
// The file type, in the free space under the buttons and over the name it goes with.
const QRect kCombo1(2520, 1680, 2775, 315);

// The items of the file type list, in this order.
enum FileType { kTextFile = 0, kPdfFile = 1 };

constexpr int kWidthTwips = 5385;
constexpr int kHeightTwips = 2655;
constexpr int kBottomMarginTwips = 60;
const QPoint kScreenPlace(TwipsToPixels(2760), TwipsToPixels(3750));

// The dialog's inside: its nominal size, grown until the folder list, which reaches lower, fits.
QSize ClientSize() {
    const int lowest = std::max({kHeightTwips, kDir1.bottom() + 1 + kBottomMarginTwips,
                                 kText1.bottom() + 1 + kBottomMarginTwips});
    return {TwipsToPixels(kWidthTwips), TwipsToPixels(lowest)};
}

template <class Control>
Control* Place(Control* control, const char* name, const QRect& twips) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(PlaceInWindow(twips, kWidthTwips));
    return control;
}

}  // namespace

Dialog::Dialog(WorksheetContext& context)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      context_(context),
      background_(context.mainWindowBackground) {
    // Not a child of the main window: disabling that window would disable this one with it.
    setObjectName(QStringLiteral("Dialog"));
    //: Title of the save dialog.
    setWindowTitle(Text(QT_TRANSLATE_NOOP("Dialog", "Save File")));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(ClientSize());
    move(kScreenPlace);
    KeepOnScreen(*this);  // drawn larger with the main window, it may reach past the screen
    setModal(false);
    setFont(WindowFont(8.25));
    createControls();

    TheComposerState().sheetLastDividend = 0;
    fillDrives();
    // The folder of the last save, when there is one still to be opened; the home folder else.
    const QString home = QDir::homePath();
    const QString start =
        context_.settings != nullptr ? RememberedSaveFolder(*context_.settings) : home;
    if (!(start != home && dir1_->open(start)) && !dir1_->open(home)) {
        ShowMessage(this, Text(kCouldNotAccessDrive));
        dir1_->open(QDir::rootPath());
    }
    showDriveOfFolder();
    if (context_.settings != nullptr && RememberedPdfType(*context_.settings)) {
        text1_->setText(WithExtension(text1_->text(), QStringLiteral(".pdf")));  // shows its type
    }
    // Ready for a name: typing replaces the suggested one, Enter saves.
    text1_->setFocus();
    text1_->selectAll();
}

void Dialog::createControls() {
    label1_ = Place(new QLabel(this), "Label1", kLabel1);
    drive1_ = Place(new QComboBox(this), "Drive1", kDrive1);
    //: What a screen reader calls the list of drives (volumes) in the save dialog.
    drive1_->setAccessibleName(Text(QT_TRANSLATE_NOOP("Dialog", "Drive")));
    dir1_ = Place(new FolderList(this), "Dir1", kDir1);
    //: What a screen reader calls the list of folders in the save dialog.
    dir1_->setAccessibleName(Text(QT_TRANSLATE_NOOP("Dialog", "Folder")));
    //: Stands above the box for the file's name, which hides whatever reaches below the line:
    //: use no letter with a tail (g, j, p, q, y).
    label2_ =
        Place(new QLabel(Text(QT_TRANSLATE_NOOP("Dialog", "Filename:")), this), "Label2", kLabel2);
    // Centred in its place, the label's line ends where the name box begins. Characters that reach
    // down to the baseline or below it, as Chinese and Japanese ones do, would hide under the box:
    // such a label stands at the top of its place instead.
    if (label2_->fontMetrics().tightBoundingRect(label2_->text()).bottom() >= 0) {
        label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // The suggested name is a file name, the same in every language.
    text1_ = Place(new QLineEdit(QStringLiteral("mathtest.txt"), this), "Text1", kText1);
    //: What a screen reader calls the box for the file's name.
    text1_->setAccessibleName(Text(QT_TRANSLATE_NOOP("Dialog", "Filename")));
    combo1_ = Place(new QComboBox(this), "Combo1", kCombo1);
    //: A choice in the save dialog's list of file types, 150 pixels wide.
    combo1_->addItem(Text(QT_TRANSLATE_NOOP("Dialog", "Text file (*.txt)")));
    //: A choice in the save dialog's list of file types, 150 pixels wide.
    combo1_->addItem(Text(QT_TRANSLATE_NOOP("Dialog", "PDF file (*.pdf)")));
    //: What a screen reader calls the save dialog's list of file types (text or PDF).
    combo1_->setAccessibleName(Text(QT_TRANSLATE_NOOP("Dialog", "File type")));
    //: Button that saves the worksheet file; 81 pixels.
    okButton_ = Place(new QPushButton(Text(QT_TRANSLATE_NOOP("Dialog", "OK")), this), "OKButton",
                      kOKButton);
    //: Button that closes the save dialog without saving; 81 pixels.
    cancelButton_ = Place(new QPushButton(Text(QT_TRANSLATE_NOOP("Dialog", "Cancel")), this),
                          "CancelButton", kCancelButton);
    // Enter clicks the focused button, and OK when the focus is elsewhere (the name, the lists).
    okButton_->setDefault(true);
    setTabOrder(drive1_, dir1_);
    setTabOrder(dir1_, text1_);
    setTabOrder(text1_, combo1_);
    setTabOrder(combo1_, okButton_);
    setTabOrder(okButton_, cancelButton_);

    showQuestion();

    connect(drive1_, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });
    connect(dir1_, &FolderList::openFailed, this,
            [this] { ShowMessage(this, Text(kCouldNotAccessDrive)); });
    connect(combo1_, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(text1_, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(okButton_, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

void Dialog::fillDrives() {
    const QSignalBlocker quiet(drive1_);
    for (const Volume& volume : ReadyVolumes()) {
        drive1_->addItem(volume.caption, volume.rootPath);
    }
}

void Dialog::showDriveOfFolder() {
    // The drive whose root is the longest leading part of the folder's path.
    const QString folder = dir1_->path();
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < drive1_->count(); ++i) {
        const QString root = drive1_->itemData(i).toString();
        const bool holds = folder == root || root == QDir::rootPath() ||
                           folder.startsWith(root + QLatin1Char('/'));
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    const QSignalBlocker quiet(drive1_);
    drive1_->setCurrentIndex(best);
}

QString Dialog::folder() const {
    return dir1_->path();
}

void Dialog::Drive1_Change() {
    const QString root = drive1_->currentData().toString();
    if (!dir1_->open(root)) {
        ShowMessage(this, Text(kCouldNotAccessDrive));
        showDriveOfFolder();
    }
}

void Dialog::showQuestion() {
    if (combo1_->currentIndex() == kPdfFile) {
        //: Heading of the save dialog while "PDF file (*.pdf)" is chosen, one line of 257
        //: pixels.
        label1_->setText(
            Text(QT_TRANSLATE_NOOP("Dialog", "Where do you wish to save the PDF file?")));
    } else {
        //: Heading of the save dialog, one line of 257 pixels.
        label1_->setText(
            Text(QT_TRANSLATE_NOOP("Dialog", "Where do you wish to save the text file?")));
    }
}

void Dialog::Combo1_Click() {
    const QString name = TypedFileName(text1_->text());
    const bool pdf = combo1_->currentIndex() == kPdfFile;
    text1_->setText(WithExtension(name, pdf ? QStringLiteral(".pdf") : QStringLiteral(".txt")));
    showQuestion();
}

void Dialog::Text1_Change() {
    {
        const QSignalBlocker quiet(combo1_);
        // The name as it will be written decides, so the list shows the format that will be
        // written.
        combo1_->setCurrentIndex(IsPdfFileName(TypedFileName(text1_->text())) ? kPdfFile
                                                                              : kTextFile);
    }
    showQuestion();
}

SaveResult Dialog::save(const QString& filePath, const std::vector<PupilSheet>& pupils) {
    // The name decides the format, whatever the list was last left at.
    if (!pupils.empty()) {
        if (IsPdfFileName(filePath)) {
            return SavePupilPdfWorksheets(filePath, context_.printedHeading(), pupils,
                                          context_.cells, *context_.yield, context_.answerKey(),
                                          context_.page());
        }
        return SavePupilWorksheetFiles(filePath, pupils, context_.cells, *context_.yield,
                                       context_.answerKey());
    }
    if (IsPdfFileName(filePath)) {
        return SavePdfWorksheetFile(filePath, context_.printedHeading(), context_.cells,
                                    *context_.yield, context_.answerKey(), context_.page());
    }
    if (context_.answerKey()) {
        return SaveWorksheetWithAnswers(filePath, context_.cells, *context_.yield);
    }
    return SaveWorksheetFile(filePath, context_.cells, *context_.yield);
}

void Dialog::OKButton_Click() {
    CompositionLock::Hold composing(context_.lock);
    if (!composing.Acquired()) {
        return;  // a worksheet is being composed; this click would share its state
    }
    //: The worksheet file could not be written (no such folder, no right to write there, a
    //: full disk, a name no file can have); the dialog stays open.
    const char* const couldNotCreate = QT_TRANSLATE_NOOP("Dialog", "Could not create the file.");
    // A pasted name may bring a tab or a line break with it; no file is meant to have one.
    if (HoldsControlCharacter(TypedFileName(text1_->text()))) {
        ShowMessage(this, Text(couldNotCreate));
        return;
    }
    const QString filePath = WorksheetFilePath(dir1_->path(), text1_->text());
    const std::vector<PupilSheet> pupils = context_.pupilSheets();
    // A PDF file holds every pupil's worksheet; a text file becomes one file for each pupil.
    const bool fileEach = !pupils.empty() && !IsPdfFileName(filePath);
    writing_ = true;
    SaveResult saved = SaveResult::kNotSaved;
    try {
        saved = save(filePath, pupils);
    } catch (const BuildCancelled&) {
        writing_ = false;
        return;  // the program is ending; the file was left as it was
    }
    writing_ = false;
    if (saved.earlierFileLost()) {
        //: The worksheet file could not be written over the earlier file of its name, and that
        //: earlier file could not be put back as it was; the dialog stays open. A box of its own.
        ShowMessage(
            this,
            Text(QT_TRANSLATE_NOOP(
                "Dialog", "Could not create the file. The earlier file could not be restored.")));
        return;
    }
    if (!saved && fileEach) {
        //: A worksheet file for each pupil was asked for, and one of them could not be written
        //: (no right to write there, a full disk); the dialog stays open.
        ShowMessage(
            this, Text(QT_TRANSLATE_NOOP(
                      "Dialog", "Could not create the pupils' files. None of them was written.")));
        return;
    }
    if (!saved) {
        ShowMessage(this, Text(couldNotCreate));
        return;
    }
    if (context_.settings != nullptr) {
        RememberSave(*context_.settings, dir1_->path(), IsPdfFileName(filePath));
    }
    //: The worksheet file has been saved.
    ShowMessage(this, Text(QT_TRANSLATE_NOOP("Dialog", "File Created!")));
    context_.mainWindow->setEnabled(true);
    unload();
}

void Dialog::CancelButton_Click() {
    if (writing_) {
        return;  // the file being written needs this dialog until it is done
    }
    context_.mainWindow->setEnabled(true);
    context_.mainWindow->activateWindow();
    context_.mainWindow->setFocus();
    unload();
}

void Dialog::unload() {
    hide();
    emit unloaded();
}

void Dialog::showEvent(QShowEvent* event) {
    // Kept above the main window and out of the task bar, as a dialog of that window.
    if (windowHandle() != nullptr && context_.mainWindow->windowHandle() != nullptr) {
        windowHandle()->setTransientParent(context_.mainWindow->windowHandle());
    }
    QDialog::showEvent(event);
    KeepOnScreen(*this);  // now with its frame
}

void Dialog::reject() {
    CancelButton_Click();
}

void Dialog::closeEvent(QCloseEvent* event) {
    if (IsProgramEnding()) {
        event->accept();
        return;
    }
    // The dialog has no close box of its own, but a window manager may offer one anyway; closing
    // there must not leave the main window disabled, so it is taken as Cancel.
    event->ignore();
    CancelButton_Click();
}

void Dialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintWindowBackground(painter, rect(), background_);
}

}  // namespace tallimo
