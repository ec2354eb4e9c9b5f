// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progress_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "app/class_table.h"
#include "app/fact_grid.h"
#include "app/fact_mark.h"
#include "app/larger_problems_table.h"
#include "app/progress_csv.h"
#include "app/progress_pdf.h"
#include "app/progress_report.h"
#include "app/progress_texts.h"
#include "practice/local_day.h"
#include "practice/pupil_record.h"
#include "settings/settings_store.h"
#include "window/message_box.h"
#include "window/window_font.h"

namespace tallimo {

namespace {

QString Translate(const char* text) {
    return QCoreApplication::translate("ProgressWindow", text);
}

constexpr double kWindowPointSize = 8.25;
constexpr int kPupilIdRole = Qt::UserRole + 1;

QString AskWithFileDialog(QWidget* parent, const QString& caption, const QString& suggested,
                          const QString& filter) {
    QFileDialog dialog(parent, caption, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

// A name a file can hold on any system the file may travel to.
QString FileNamePart(const QString& name) {
    QString part = name;
    for (QChar& character : part) {
        if (character.category() == QChar::Other_Control ||
            QStringLiteral("/\\:*?\"<>|").contains(character)) {
            character = QLatin1Char('_');
        }
    }
    return part;
}

// The operation the class's window showed last, by its row, as a word the settings file keeps in
// every language.
const QString kOperationKey = QStringLiteral("Progress/Operation");
const QStringList kOperationWords{QStringLiteral("Addition"), QStringLiteral("Subtraction"),
                                  QStringLiteral("Multiplication"), QStringLiteral("Division")};

int RememberedOperationRow() {
    return static_cast<int>(kOperationWords.indexOf(
        TheSettingsStore().readChoice(kOperationKey, kOperationWords.front(), kOperationWords)));
}

// As tall as its rows, so the four operations show without a scroll bar.
void FitRows(QListWidget& list) {
    int height = 2 * list.frameWidth();
    for (int row = 0; row < list.count(); ++row) {
        height += list.sizeHintForRow(row);
    }
    list.setFixedHeight(height);
}

}  // namespace

ProgressWindow::ProgressWindow(PupilRecord& record, const std::string& onlyPupilId,
                               std::int32_t today, QWidget* parent)
    : QDialog(parent),
      report_(std::make_unique<ProgressReport>(record, onlyPupilId, today,
                                               static_cast<int>(QLocale().firstDayOfWeek()))),
      chooseSaveName_(AskWithFileDialog),
      wholeClassListed_(onlyPupilId.empty()) {
    setObjectName(QStringLiteral("ProgressWindow"));
    //: Title of the window where a teacher sees what each pupil knows.
    setWindowTitle(Translate(QT_TRANSLATE_NOOP("ProgressWindow", "Progress")));
    // As large as the main window is drawn; the grid's cells grow with the font.
    setFont(WindowFont(kWindowPointSize));

    pages_ = new QStackedWidget(this);
    buildLists();
    pages_->addWidget(buildPupilPage());
    classTable_ = new ClassTable(pages_);
    pages_->addWidget(classTable_);

    //: Button of the Progress window: writes the grids or the class table shown to a PDF file.
    savePdf_ =
        new QPushButton(Translate(QT_TRANSLATE_NOOP("ProgressWindow", "Save as PDF...")), this);
    savePdf_->setObjectName(QStringLiteral("SavePdfButton"));
    savePdf_->setAutoDefault(false);
    //: Button of the Progress window: writes every listed pupil's problems to a CSV file.
    exportCsv_ =
        new QPushButton(Translate(QT_TRANSLATE_NOOP("ProgressWindow", "Export CSV...")), this);
    exportCsv_->setObjectName(QStringLiteral("ExportCsvButton"));
    exportCsv_->setAutoDefault(false);
    // Close stands apart in a button box of its own, which names it in the desktop's language;
    // the two file buttons come before it in the tab order, as they stand (a button box with
    // buttons of its own turns Tab round among them).
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(savePdf_, &QPushButton::clicked, this, &ProgressWindow::savePdf);
    connect(exportCsv_, &QPushButton::clicked, this, &ProgressWindow::exportCsv);

    auto* left = new QVBoxLayout;
    left->addWidget(operations_);
    left->addWidget(pupils_, 1);
    auto* right = new QVBoxLayout;
    const bool unreadable = record.health() == RecordHealth::kUnreadable;
    if (unreadable) {
        // Nothing to save from a record that cannot be read: an empty table is no export.
        savePdf_->setEnabled(false);
        exportCsv_->setEnabled(false);
    }
    if (record.health() == RecordHealth::kReadOnly || unreadable) {
        //: Stands above the Progress window's lists when the pupils' record cannot be read.
        const QString text =
            unreadable ? Translate(QT_TRANSLATE_NOOP(
                             "ProgressWindow",
                             "The pupils' record cannot be read, so there is no progress to show."))
                       : QString::fromStdString(record.problemText());
        auto* problem = new QLabel(text, this);
        problem->setObjectName(QStringLiteral("RecordProblem"));
        problem->setWordWrap(true);
        right->addWidget(problem);
    }
    right->addWidget(pages_, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(savePdf_);
    buttonRow->addWidget(exportCsv_);
    buttonRow->addStretch(1);
    buttonRow->addWidget(buttons);
    layout->addLayout(buttonRow);

    operations_->setCurrentRow(wholeClassListed_ ? RememberedOperationRow() : 0);
    connect(operations_, &QListWidget::currentRowChanged, this, [this] {
        rememberOperation();
        showChoice();
    });
    connect(pupils_, &QListWidget::currentRowChanged, this, [this] { showChoice(); });
    pupils_->setCurrentRow(0);
    showChoice();
    pupils_->setFocus();
    fitToScreen();
}

// Large enough for a whole grid beside the lists where the screen has the room; the scroll bars
// take over where it has not (the window drawn larger on a small screen).
void ProgressWindow::fitToScreen() {
    const int gap = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) +
                    style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize page = pupilPage_->widget()->sizeHint();
    QSize wanted = sizeHint();
    wanted.setWidth(std::max(wanted.width(), operations_->width() + page.width() + 4 * gap));
    wanted.setHeight(
        std::max(wanted.height(), page.height() + savePdf_->sizeHint().height() + 4 * gap));
    if (const QScreen* shown = screen()) {
        wanted = wanted.boundedTo(shown->availableGeometry().size());
    }
    resize(wanted);
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::buildLists() {
    operations_ = new QListWidget(this);
    operations_->setObjectName(QStringLiteral("Operations"));
    //: Accessible name of the Progress window's list of the four operations.
    operations_->setAccessibleName(Translate(QT_TRANSLATE_NOOP("ProgressWindow", "Operations")));
    for (const std::uint8_t operation : kOperationsInOrder) {
        operations_->addItem(OperationName(operation));
    }
    FitRows(*operations_);

    pupils_ = new QListWidget(this);
    pupils_->setObjectName(QStringLiteral("Pupils"));
    //: Accessible name of the Progress window's list of pupils.
    pupils_->setAccessibleName(Translate(QT_TRANSLATE_NOOP("ProgressWindow", "Pupils")));
    if (wholeClassListed_) {
        pupils_->addItem(WholeClassText());
    }
    for (const Pupil& pupil : report_->pupils()) {
        auto* item = new QListWidgetItem(QString::fromStdString(pupil.name), pupils_);
        item->setData(kPupilIdRole, QString::fromStdString(pupil.id));
    }
    const int width = std::max(operations_->sizeHintForColumn(0), pupils_->sizeHintForColumn(0)) +
                      4 * pupils_->frameWidth() + fontMetrics().averageCharWidth() * 4;
    operations_->setFixedWidth(width);
    pupils_->setFixedWidth(width);
}

QWidget* ProgressWindow::buildPupilPage() {
    auto* page = new QWidget;
    summary_ = new QLabel(page);
    summary_->setObjectName(QStringLiteral("Summary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    grid_ = new FactGrid(page);
    grid_->setProgress(ProgressOf({}, kOperationsInOrder.front()));  // its full size from the start

    auto* legend = new QHBoxLayout;
    const int swatch = fontMetrics().height();
    for (const FactStanding standing :
         {FactStanding::kNotYet, FactStanding::kLearning, FactStanding::kKnown}) {
        auto* mark = new QLabel(page);
        mark->setPixmap(StandingSwatch(standing, swatch));
        mark->setAccessibleName(StandingLegend(standing));
        legend->addWidget(mark);
        legend->addWidget(new QLabel(StandingLegend(standing), page));
        legend->addSpacing(swatch);
    }
    legend->addStretch(1);

    largerHeading_ = new QLabel(
        Translate(QT_TRANSLATE_NOOP("ProgressWindow", "Problems with larger numbers")), page);
    larger_ = new LargerProblemsTable(page);
    largerHeading_->setBuddy(larger_);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(summary_);
    layout->addWidget(grid_);
    layout->addLayout(legend);
    layout->addWidget(largerHeading_);
    layout->addWidget(larger_, 1);
    layout->addStretch(0);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("PupilPage"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(page);
    page->setMinimumWidth(grid_->sizeHint().width());
    pupilPage_ = scroll;
    return scroll;
}

bool ProgressWindow::showsWholeClass() const {
    return wholeClassListed_ && pupils_->currentRow() == 0;
}

QString ProgressWindow::chosenPupilName() const {
    const QListWidgetItem* item = pupils_->currentItem();
    return item != nullptr ? item->text() : QString();
}

std::string ProgressWindow::chosenPupilId() const {
    const QListWidgetItem* item = pupils_->currentItem();
    return item != nullptr ? item->data(kPupilIdRole).toString().toStdString() : std::string();
}

std::uint8_t ProgressWindow::chosenOperation() const {
    const int row = std::clamp(operations_->currentRow(), 0, int(kOperationsInOrder.size()) - 1);
    return kOperationsInOrder[row];
}

void ProgressWindow::showOperation(std::uint8_t operation) {
    const auto* place = std::find(kOperationsInOrder.begin(), kOperationsInOrder.end(), operation);
    if (place != kOperationsInOrder.end()) {
        operations_->setCurrentRow(static_cast<int>(place - kOperationsInOrder.begin()));
    }
}

void ProgressWindow::rememberOperation() {
    const int row = operations_->currentRow();
    // Written only when it changes, so a settings file stays as it was until a teacher chooses.
    if (wholeClassListed_ && row >= 0 && row < kOperationWords.size() &&
        row != RememberedOperationRow()) {
        TheSettingsStore().write(kOperationKey, kOperationWords[row]);
    }
}

void ProgressWindow::showChoice() {
    if (pupils_->currentRow() < 0) {
        return;
    }
    if (showsWholeClass()) {
        if (classTable_->rowCount() == 0) {
            classTable_->setRows(report_->classRows());
        }
        operations_->setEnabled(false);
        pages_->setCurrentWidget(classTable_);
        return;
    }
    operations_->setEnabled(true);
    const std::string pupilId = chosenPupilId();
    const OperationProgress progress = ProgressOf(report_->facts(pupilId), chosenOperation());
    const PupilRecord::Activity week = report_->lastSevenDays(pupilId);
    summary_->setText(SummaryLine(progress.known, progress.learning, week.answers, week.days));
    summary_->setAccessibleName(summary_->text());
    grid_->setProgress(progress);
    larger_->setProblems(progress.beyond);
    largerHeading_->setVisible(!progress.beyond.empty());
    larger_->setVisible(!progress.beyond.empty());
    pages_->setCurrentWidget(pupilPage_);
}

QString ProgressWindow::classShown() const {
    // The class of every pupil listed where they share one (a school's server with a class
    // names it for each pupil), or the one pupil's shown.
    std::string shared;
    for (const Pupil& pupil : report_->pupils()) {
        if (!showsWholeClass() && pupil.id != chosenPupilId()) {
            continue;
        }
        if (pupil.schoolClass.empty() || (!shared.empty() && pupil.schoolClass != shared)) {
            return {};
        }
        shared = pupil.schoolClass;
    }
    return QString::fromStdString(shared);
}

bool ProgressWindow::tellSaved(bool saved, bool earlierFileLost) {
    if (earlierFileLost) {
        ShowMessage(
            this,
            QCoreApplication::translate(
                "Dialog", "Could not create the file. The earlier file could not be restored."));
    } else if (!saved) {
        ShowMessage(this, QCoreApplication::translate("Dialog", "Could not create the file."));
    } else {
        ShowMessage(this, QCoreApplication::translate("Dialog", "File Created!"));
    }
    return saved;
}

void ProgressWindow::savePdf() {
    const bool wholeClass = showsWholeClass();
    const QString suggested = QDir::home().filePath(
        wholeClass ? QStringLiteral("progress.pdf")
                   : QStringLiteral("progress-%1.pdf").arg(FileNamePart(chosenPupilName())));
    //: Title of the file dialog of the Progress window's "Save as PDF..." button.
    const QString path = chooseSaveName_(
        this, Translate(QT_TRANSLATE_NOOP("ProgressWindow", "Save as PDF")), suggested,
        //: File type in the Progress window's save dialog.
        Translate(QT_TRANSLATE_NOOP("ProgressWindow", "PDF files (*.pdf)")));
    if (path.isEmpty()) {
        return;
    }
    SaveResult saved = SaveResult::kNotSaved;
    if (wholeClass) {
        ClassSheet sheet{
            WholeClassText(), SheetDateLine(report_->today(), classShown()), ClassColumns(), {}};
        for (const ClassRow& row : report_->classRows()) {
            sheet.rows.push_back(ClassCells(row));
        }
        saved = SaveClassSheetPdf(path, sheet);
    } else {
        const std::string pupilId = chosenPupilId();
        const PupilRecord::Activity week = report_->lastSevenDays(pupilId);
        PupilProgressSheet sheet{
            chosenPupilName(), SheetDateLine(report_->today(), classShown()), {}};
        for (const std::uint8_t operation : kOperationsInOrder) {
            OperationProgress progress = ProgressOf(report_->facts(pupilId), operation);
            const QString summary =
                SummaryLine(progress.known, progress.learning, week.answers, week.days);
            sheet.parts.push_back({summary, std::move(progress)});
        }
        saved = SavePupilProgressPdf(path, sheet);
    }
    tellSaved(saved.saved(), saved.earlierFileLost());
}

void ProgressWindow::exportCsv() {
    //: Title of the file dialog of the Progress window's "Export CSV..." button.
    const QString path =
        chooseSaveName_(this, Translate(QT_TRANSLATE_NOOP("ProgressWindow", "Export CSV")),
                        QDir::home().filePath(QStringLiteral("progress.csv")),
                        //: File type in the Progress window's export dialog.
                        Translate(QT_TRANSLATE_NOOP("ProgressWindow", "CSV files (*.csv)")));
    if (path.isEmpty()) {
        return;
    }
    std::vector<PupilFacts> pupils;
    for (const Pupil& pupil : report_->pupils()) {
        pupils.push_back({QString::fromStdString(pupil.name), report_->facts(pupil.id)});
    }
    const SaveResult saved = SaveProgressCsv(path, pupils);
    tellSaved(saved.saved(), saved.earlierFileLost());
}

void OpenProgressWindow(QWidget* parent, PupilRecord& record, const std::string& onlyPupilId) {
    OpenProgressWindow(parent, record, onlyPupilId, LocalToday());
}

void OpenProgressWindow(QWidget* parent, PupilRecord& record, const std::string& onlyPupilId,
                        std::int32_t today, std::optional<std::uint8_t> operation) {
    ProgressWindow window(record, onlyPupilId, today, parent);
    if (operation) {
        window.showOperation(*operation);
    }
    window.exec();
}

}  // namespace tallimo
