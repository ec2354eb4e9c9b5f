// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/plan_screen.h"
#include "window/control_names.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <string>

#include "language/school_notation.h"
#include "practice/local_day.h"
#include "practice/pupil_schedule.h"
#include "record/pupil_record_holder.h"
#include "settings/settings_store.h"
#include "text/number_text.h"
#include "window/control_acts.h"
#include "window/form1.h"
#include "window/up_down_control.h"
#include "worksheet/plan_cell_rules.h"
#include "worksheet/remembered_plan.h"

namespace tallimo {

namespace {

QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

char LocaleDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 0x80 ? point.at(0).toLatin1() : '.';
}

}  // namespace

PlanScreen::PlanScreen(Form1& form, SettingsStore& settings) : form_(form), settings_(settings) {
    OnClick(form.control<QPushButton>(kCreateTestButton), this, [this] { Command2_Click(); });
    connect(&form, &Form1::groupBuilt, this, [this](ControlGroup group) {
        if (group == ControlGroup::Worksheet) {
            connectGrid();
        }
    });
    if (form.isGroupBuilt(ControlGroup::Worksheet)) {
        connectGrid();
    }
}

void PlanScreen::connectGrid() {
    Form1& form = form_;
    label9_ = form.control<QLabel>(kPlanTotalLabel);
    for (int i = 0; i < kCellCount; ++i) {
        text2_[i] = form.control<QLineEdit>(Indexed("Text2", i));
        text2_[i]->setAccessibleName(CellName(i));
        connect(text2_[i], &QLineEdit::textChanged, this, [this, i] { Text2_Change(i); });
        auto* spin = form.control<UpDownControl>(Indexed("UpDown1", i));
        spin->setAccessibleBaseName(CellName(i));
        connect(spin, &UpDownControl::upClicked, this, [this, i] { UpDown1_UpClick(i); });
        connect(spin, &UpDownControl::downClicked, this, [this, i] { UpDown1_DownClick(i); });
    }
    for (int i = 0; i < kCellCount; ++i) {
        committed_[i] = RememberedCount(settings_, i);
        text2_[i]->setText(committed_[i]);
        // Leaving the cell (Tab, a click elsewhere, Enter) is what commits a typed count.
        connect(text2_[i], &QLineEdit::editingFinished, this, [this, i] { commitCell(i); });
    }
    for (const QString& name : {kSaveTextFileBox, kPrintTestBox, kAnswerKeyBox}) {
        auto* box = form.control<QCheckBox>(name);
        box->setChecked(RememberedOption(settings_, name, box->isChecked()));
        connect(box, &QCheckBox::toggled, this,
                [this, name](bool checked) { RememberOption(settings_, name, checked); });
    }
    auto* eachPupil = form.control<QCheckBox>(kSheetForEachPupilBox);
    eachPupil->setChecked(RememberedSheetForEachPupil(settings_));
    connect(eachPupil, &QCheckBox::toggled, this,
            [this](bool checked) { RememberSheetForEachPupil(settings_, checked); });
    // A count typed into a cell that still has the focus when the program ends is kept too.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        for (int i = 0; i < kCellCount; ++i) {
            commitCell(i);
        }
    });
    showTotal();
}

void PlanScreen::commitCell(int index) {
    const QString text = text2_[index]->text();
    if (text != committed_[index]) {
        committed_[index] = text;
        RememberCount(settings_, index, text);
    }
}

QString PlanScreen::CellName(int index) {
    // Whole names, cell by cell: how level and operation combine is the language's business.
    static const char* const kNames[kCellCount] = {
        //: What a screen reader calls a cell of the worksheet plan: how many problems of this
        //: level and operation the worksheet gets.
        QT_TRANSLATE_NOOP("Form1", "Easy addition"),
        QT_TRANSLATE_NOOP("Form1", "Easy subtraction"),
        QT_TRANSLATE_NOOP("Form1", "Easy multiplication"),
        QT_TRANSLATE_NOOP("Form1", "Easy division"),
        QT_TRANSLATE_NOOP("Form1", "Medium addition"),
        QT_TRANSLATE_NOOP("Form1", "Medium subtraction"),
        QT_TRANSLATE_NOOP("Form1", "Medium multiplication"),
        QT_TRANSLATE_NOOP("Form1", "Medium division"),
        QT_TRANSLATE_NOOP("Form1", "Difficult addition"),
        QT_TRANSLATE_NOOP("Form1", "Difficult subtraction"),
        QT_TRANSLATE_NOOP("Form1", "Difficult multiplication"),
        QT_TRANSLATE_NOOP("Form1", "Difficult division")};
    return QCoreApplication::translate("Form1", kNames[index]);
}

void PlanScreen::Command2_Click() {
    form_.ensureGroup(ControlGroup::Worksheet);
    QStringList shown{
        kGenerateTestButton, kWorksheetSettingsButton, kPreviewButton, kPlanTotalLabel,
        kQuestionsLabel,     kSaveTextFileBox,         kPrintTestBox,  kAnswerKeyBox};
    for (int i = 0; i <= 6; ++i) {
        shown << Indexed("Label8", i);
    }
    // The cells keep what they hold: a teacher's plan is not lost to a click on "Create a test".
    for (int i = 0; i < kCellCount; ++i) {
        shown << Indexed("Text2", i) << Indexed("UpDown1", i);
    }
    form_.setControlsVisible(shown, true);
    followClassList();
    form_.hideDrillControls();
    form_.hideWelcomeLabels();
}

void PlanScreen::setPupils(PupilRecordHolder& record, const Calendar& calendar) {
    pupilRecord_ = &record;
    calendar_ = &calendar;
}

void PlanScreen::followClassList() {
    auto* generate = form_.control<QPushButton>(kGenerateTestButton);
    if (generate == nullptr || generate->isHidden()) {
        return;  // the plan is not showing; "Create a test" looks again
    }
    // The record is looked at only here, once the plan shows: with no record file there is
    // nothing to open, and the screen stays as it was.
    PupilRecord* record = pupilRecord_ != nullptr ? pupilRecord_->existing() : nullptr;
    const bool unreadable = record != nullptr && record->health() == RecordHealth::kUnreadable;
    recordUnreadable_ = unreadable;
    const bool pupils = !unreadable && pupilRecord_ != nullptr && !pupilRecord_->pupils().empty();
    auto* box = form_.control<QCheckBox>(kSheetForEachPupilBox);
    // A record that cannot be read keeps the box in sight, out of use and clear, and says why;
    // the choice remembered comes back with the record.
    QString why;
    if (unreadable) {
        //: Tooltip of "A sheet for each pupil" while the pupils' record cannot be read; %1 says
        //: what is wrong with it.
        why =
            QCoreApplication::translate("PlanScreen", "No sheet for each pupil can be made now. %1")
                .arg(QString::fromStdString(record->problemText()));
    }
    {
        const QSignalBlocker keepRemembered(box);
        box->setChecked(!unreadable && RememberedSheetForEachPupil(settings_));
    }
    box->setEnabled(!unreadable);
    box->setToolTip(why);
    box->setAccessibleDescription(why);
    form_.setControlsVisible({kSheetForEachPupilBox}, pupils || unreadable);
}

std::vector<PupilSheet> PlanScreen::pupilSheets() const {
    const auto* box = form_.control<QCheckBox>(kSheetForEachPupilBox);
    // The box's own state, not the window's: the save dialog disables the main window meanwhile.
    if (box == nullptr || box->isHidden() || recordUnreadable_ || !box->isChecked() ||
        pupilRecord_ == nullptr) {
        return {};
    }
    PupilRecord* record = pupilRecord_->existing();
    if (record == nullptr) {
        return {};
    }
    const std::int32_t today = calendar_ != nullptr ? calendar_->Today() : LocalToday();
    std::vector<PupilSheet> sheets;
    for (const Pupil& pupil : pupilRecord_->pupils()) {
        sheets.push_back({pupil.name, record->Facts(pupil.id), today});
    }
    return sheets;
}

void PlanScreen::Text2_Change(int index) {
    QLineEdit* cell = text2_[index];
    const QString ruled = QString::fromStdString(ApplyCellRules(cell->text().toStdString()));
    if (ruled != cell->text()) {
        cell->setText(ruled);  // changes the cell again, and that change shows the total
        return;
    }
    showTotal();
}

void PlanScreen::UpDown1_UpClick(int index) {
    text2_[index]->setText(
        QString::fromStdString(SpinCellText(text2_[index]->text().toStdString(), 1)));
    commitCell(index);
}

void PlanScreen::UpDown1_DownClick(int index) {
    text2_[index]->setText(
        QString::fromStdString(SpinCellText(text2_[index]->text().toStdString(), -1)));
    commitCell(index);
}

PlanCellText PlanScreen::cells() const {
    // Cells not built yet are as empty as new ones.
    return [this](int index) {
        const QLineEdit* cell = text2_.at(index);
        return cell != nullptr ? cell->text().toStdString() : std::string();
    };
}

void PlanScreen::showTotal() {
    std::array<std::string, kCellCount> texts;
    for (int i = 0; i < kCellCount; ++i) {
        texts[i] = text2_[i]->text().toStdString();
    }
    // Shown in the school's digits; the cells keep the digits the numeric-value rule reads.
    label9_->setText(SchoolNumberText(QString::fromStdString(
        DecimalText(PlanTotal(texts.data(), kCellCount), LocaleDecimalSeparator()))));
}

}  // namespace tallimo
