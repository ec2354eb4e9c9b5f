// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/worksheet_page_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <algorithm>

#include "worksheet/worksheet_page_settings.h"

namespace tallimo {

namespace {

QString Text(const char* source) {
    return QCoreApplication::translate("WorksheetPageTab", source);
}

// The items of the paper list, in this order.
enum PaperItem { kA4Item = 0, kLetterItem = 1 };

// The paper a PDF file gets when none is chosen: the locale's.
int LocalePaperItem() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? kLetterItem : kA4Item;
}

constexpr int kLongestTitle = 200;

}  // namespace

WorksheetPageTab::WorksheetPageTab(QWidget* parent)
    : SettingsPage(parent),
      title_(new QLineEdit(this)),
      nameLine_(new QCheckBox(this)),
      numbered_(new QCheckBox(this)),
      columns_(new QSpinBox(this)),
      fontSize_(new QComboBox(this)),
      room_(new QComboBox(this)),
      stacked_(new QCheckBox(this)),
      paper_(new QComboBox(this)) {
    setObjectName(QStringLiteral("WorksheetPageTab"));
    auto* form = new QFormLayout(this);
    const auto labelled = [&](QWidget* control, const QString& name, const char* objectName) {
        control->setObjectName(QLatin1String(objectName));
        control->setAccessibleName(name);
        auto* label = new QLabel(name, this);
        label->setBuddy(control);
        form->addRow(label, control);
    };
    const auto checkBox = [&](QCheckBox* box, const QString& name, const char* objectName) {
        box->setObjectName(QLatin1String(objectName));
        box->setText(name);
        box->setAccessibleName(name);
        form->addRow(box);
    };

    //: Label of the text box for a worksheet's own heading (empty: the "Math Test" picture);
    //: also what a screen reader calls the box. About 15 letters.
    labelled(title_, Text(QT_TRANSLATE_NOOP("WorksheetPageTab", "Title")), "PageTitle");
    title_->setMaxLength(kLongestTitle);
    //: Check box: a line for the pupil's name, the date and the score under the worksheet's
    //: heading. About 30 letters.
    checkBox(nameLine_, Text(QT_TRANSLATE_NOOP("WorksheetPageTab", "Name and date line")),
             "PageNameLine");
    //: Check box: "1.", "2.", ... before each problem of a worksheet. About 30 letters.
    checkBox(numbered_, Text(QT_TRANSLATE_NOOP("WorksheetPageTab", "Number the problems")),
             "PageNumbered");
    //: Label of the number of columns (1 to 4) the problems fill on a worksheet page. About 15
    //: letters.
    labelled(columns_, Text(QT_TRANSLATE_NOOP("WorksheetPageTab", "Columns")), "PageColumns");
    columns_->setRange(WorksheetPage::kMinColumns, WorksheetPage::kMaxColumns);
    //: Label of the size of the print of a worksheet's problems. About 15 letters.
    labelled(fontSize_, Text(QT_TRANSLATE_NOOP("WorksheetPageTab", "Font size")), "PageFontSize");
    for (const int points : WorksheetPage::kFontSizes) {
        //: A size of print in points, in the list "Font size": "12 pt". %1 is the number.
        fontSize_->addItem(Text(QT_TRANSLATE_NOOP("WorksheetPageTab", "%1 pt")).arg(points),
                           points);
    }
    //: Label of the list of the gap left under each problem of a worksheet for working. About
    //: 15 letters.
    labelled(room_, Text(QT_TRANSLATE_NOOP("WorksheetPageTab", "Room to write")), "PageRoom");
    //: The gap under each problem, in the list "Room to write": none beyond the line's own.
    room_->addItem(Text(QT_TRANSLATE_NOOP("WorksheetPageTab", "Standard")));
    //: The gap under each problem, in the list "Room to write": one empty line.
    room_->addItem(Text(QT_TRANSLATE_NOOP("WorksheetPageTab", "Wide")));
    //: The gap under each problem, in the list "Room to write": two empty lines.
    room_->addItem(Text(QT_TRANSLATE_NOOP("WorksheetPageTab", "Widest")));
    //: Check box: addition, subtraction and multiplication are written one number over the
    //: other, as for written arithmetic, with a rule under them. About 30 letters.
    checkBox(stacked_, Text(QT_TRANSLATE_NOOP("WorksheetPageTab", "Sums in columns")),
             "PageStacked");
    //: Label of the list of paper sizes (A4, Letter) of printed worksheets and PDF files. About
    //: 15 letters.
    labelled(paper_, Text(QT_TRANSLATE_NOOP("WorksheetPageTab", "Paper")), "PagePaper");
    // The paper's name is the same in every language.
    paper_->addItem(QStringLiteral("A4"));
    //: The North American paper size, in the list "Paper".
    paper_->addItem(Text(QT_TRANSLATE_NOOP("WorksheetPageTab", "Letter")));
}

QString WorksheetPageTab::title() const {
    //: Tab of the Settings dialog with how a worksheet page looks; about 20 letters.
    return Text(QT_TRANSLATE_NOOP("WorksheetPageTab", "Worksheet page"));
}

void WorksheetPageTab::load(const SettingsStore& store) {
    loaded_ = ReadWorksheetPage(store);
    title_->setText(QString::fromStdString(loaded_.title));
    nameLine_->setChecked(loaded_.nameLine);
    numbered_->setChecked(loaded_.numbered);
    columns_->setValue(loaded_.columns);
    fontSize_->setCurrentIndex(std::max(0, fontSize_->findData(loaded_.fontPoints)));
    room_->setCurrentIndex(loaded_.room - 1);
    stacked_->setChecked(loaded_.stacked);
    paper_->setCurrentIndex(loaded_.paper == PaperChoice::kA4       ? kA4Item
                            : loaded_.paper == PaperChoice::kLetter ? kLetterItem
                                                                    : LocalePaperItem());
}

QWidget* WorksheetPageTab::invalidControl(QString*) const {
    return nullptr;  // every control holds only values that can be kept
}

WorksheetPage WorksheetPageTab::shown() const {
    WorksheetPage page;
    page.title = title_->text().trimmed().toStdString();
    page.nameLine = nameLine_->isChecked();
    page.numbered = numbered_->isChecked();
    page.columns = columns_->value();
    page.fontPoints = fontSize_->currentData().toInt();
    page.room = room_->currentIndex() + 1;
    page.stacked = stacked_->isChecked();
    // The locale's paper, left as it was shown, stays the locale's: a PDF file then keeps
    // following the locale, and a printer its own paper.
    const int paperItem = paper_->currentIndex();
    const bool asLoaded = loaded_.paper == PaperChoice::kLocale && paperItem == LocalePaperItem();
    page.paper = asLoaded               ? PaperChoice::kLocale
                 : paperItem == kA4Item ? PaperChoice::kA4
                                        : PaperChoice::kLetter;
    return page;
}

void WorksheetPageTab::store(SettingsStore& store) const {
    WriteWorksheetPageChanges(store, loaded_, shown());
}

}  // namespace tallimo
