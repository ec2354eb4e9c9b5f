// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pupils_page.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

#include "app/pupil_name_rule.h"
#include "practice/class_list.h"
#include "record/pupil_record_holder.h"
#include "window/message_box.h"
#include "window/user_prompts.h"

namespace tallimo {

namespace {

QString NewPupilId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// How many of the names skipped for their length the message quotes, and how much of each: a
// file of long lines must not make a message larger than the screen.
constexpr int kQuotedTooLong = 5;
constexpr int kQuotedLength = 40;

QString Quoted(const QString& text) {
    const QList<uint> characters = text.toUcs4();
    QString shown = text;
    if (characters.size() > kQuotedLength) {
        shown = QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                                  kQuotedLength) +
                QChar(0x2026);
    }
    //: A name or a column title quoted in a message; %1 is the text.
    return QCoreApplication::translate("PupilsPage", "\"%1\"").arg(shown);
}

// "Ana", "Ben" and, past the few quoted, "...".
QString QuotedList(const QStringList& texts) {
    QStringList quoted;
    for (qsizetype i = 0; i < texts.size() && i < kQuotedTooLong; ++i) {
        quoted << Quoted(texts[i]);
    }
    if (texts.size() > kQuotedTooLong) {
        quoted << QString(QChar(0x2026));
    }
    //: Stands between the quoted names or column titles listed in a message.
    return quoted.join(QCoreApplication::translate("PupilsPage", ", "));
}

// The message after an import: how many were added, and how many lines were left out and why.
QString ImportedText(int added, int skipped, const QStringList& tooLong) {
    QStringList sentences;
    if (added == 1) {
        //: Message after importing a class list that added one pupil.
        sentences << QCoreApplication::translate("PupilsPage", "Added 1 pupil.");
    } else {
        //: Message after importing a class list; %n is the number of pupils added (never 1:
        //: that is "Added 1 pupil.").
        sentences << QCoreApplication::translate("PupilsPage", "Added %n pupils.", nullptr, added);
    }
    if (skipped > 0) {
        //: Follows "Added 27 pupils." when some names of the file were already in the list or
        //: empty lines; %n is their number.
        sentences << QCoreApplication::translate(
            "PupilsPage", "Skipped %n (already in the list or empty).", nullptr, skipped);
    }
    if (const int count = static_cast<int>(tooLong.size()); count > 0) {
        //: Follows the import message when some names were longer than 40 characters (they
        //: were not added); %n is their number, %1 the names, each in quotes (cut after 40
        //: characters) with "..." after the first five.
        sentences << QCoreApplication::translate(
                         "PupilsPage", "Skipped %n longer than 40 characters: %1.", nullptr, count)
                         .arg(QuotedList(tooLong));
    }
    return sentences.join(QLatin1Char(' '));
}

// Why the file is no class list, and what the teacher can do about it.
QString NotAClassListText(const ClassList& list) {
    switch (list.fault) {
        case ClassListFault::kNoNameColumn: {
            QStringList columns;
            for (const std::string& column : list.columnsFound) {
                columns << QString::fromStdString(column);
            }
            //: Message when a class list's first line has columns but none is the pupils'
            //: names; %1 is the column titles found, each in quotes.
            return QCoreApplication::translate(
                       "PupilsPage",
                       "The file is not a class list: its first line has the columns %1, but "
                       "none is called \"Name\" or \"Pupil\". Give the column of the names one "
                       "of these titles and import the file again.")
                .arg(QuotedList(columns));
        }
        case ClassListFault::kNotUtf8:
            //: Message when a class list is in an encoding the program does not read (UTF-16,
            //: say).
            return QCoreApplication::translate(
                "PupilsPage",
                "The file is not a class list the program can read: save it as UTF-8 text "
                "(in a spreadsheet: \"CSV UTF-8\") and import it again.");
        case ClassListFault::kNone:
        case ClassListFault::kNotText:
        case ClassListFault::kUnclosedQuote:
            break;
    }
    //: Message when the chosen file is no class list (not UTF-8 text, say).
    return QCoreApplication::translate(
        "PupilsPage",
        "The file is not a class list: one name a line, or a CSV file with a column \"Name\".");
}

}  // namespace

PupilsPage::PupilsPage(PupilsServices services, QWidget* parent)
    : SettingsPage(parent),
      services_(std::move(services)),
      problem_(new QLabel(this)),
      list_(new QListWidget(this)),
      //: Button of the Pupils tab that adds a pupil (asks for the name).
      add_(new QPushButton(QCoreApplication::translate("PupilsPage", "Add..."), this)),
      //: Button of the Pupils tab that renames the chosen pupil.
      rename_(new QPushButton(QCoreApplication::translate("PupilsPage", "Rename..."), this)),
      //: Button of the Pupils tab that removes the chosen pupil and all their answers.
      remove_(new QPushButton(QCoreApplication::translate("PupilsPage", "Remove"), this)),
      //: Button of the Pupils tab that adds the names of a text or CSV file.
      import_(
          new QPushButton(QCoreApplication::translate("PupilsPage", "Import class list..."), this)),
      //: Button of the Pupils tab that opens the window of what each pupil knows.
      progress_(new QPushButton(QCoreApplication::translate("PupilsPage", "Progress..."), this)) {
    setObjectName(QStringLiteral("PupilsPage"));
    //: Accessible name of the list of pupils on the Pupils tab.
    list_->setAccessibleName(QCoreApplication::translate("PupilsPage", "Pupils"));
    list_->setObjectName(QStringLiteral("pupilList"));
    add_->setObjectName(QStringLiteral("addPupilButton"));
    rename_->setObjectName(QStringLiteral("renamePupilButton"));
    remove_->setObjectName(QStringLiteral("removePupilButton"));
    import_->setObjectName(QStringLiteral("importClassListButton"));
    progress_->setObjectName(QStringLiteral("progressButton"));
    problem_->setWordWrap(true);
    problem_->hide();

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {add_, rename_, remove_, import_, progress_}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(list_, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(problem_);
    layout->addLayout(row);

    connect(add_, &QPushButton::clicked, this, &PupilsPage::addPupil);
    connect(rename_, &QPushButton::clicked, this, &PupilsPage::renamePupil);
    connect(remove_, &QPushButton::clicked, this, &PupilsPage::removePupil);
    connect(import_, &QPushButton::clicked, this, &PupilsPage::importClassList);
    connect(progress_, &QPushButton::clicked, this, [this] {
        if (services_.openProgress) {
            services_.openProgress(this);
        }
    });
    connect(list_, &QListWidget::currentRowChanged, this, [this] { updateButtons(); });
    // A double-click on a name renames it, as in a file manager.
    connect(list_, &QListWidget::itemActivated, this, [this] {
        if (rename_->isEnabled()) {
            renamePupil();
        }
    });
    updateButtons();
}

QString PupilsPage::title() const {
    //: Tab of the Settings dialog with the class list; one short word.
    return QCoreApplication::translate("PupilsPage", "Pupils");
}

void PupilsPage::load(const SettingsStore&) {}

QWidget* PupilsPage::invalidControl(QString*) const {
    return nullptr;  // every change is in the record already
}

void PupilsPage::store(SettingsStore&) const {}

void PupilsPage::showEvent(QShowEvent* event) {
    // The record is opened when the tab is first looked at, not when the dialog opens.
    if (!loaded_) {
        loaded_ = true;
        refresh();
    }
    SettingsPage::showEvent(event);
}

void PupilsPage::refresh(const std::string& selectId) {
    loaded_ = true;
    PupilRecord* record = services_.record->existing();
    const RecordHealth health = record != nullptr ? record->health() : RecordHealth::kWritable;
    writable_ = health == RecordHealth::kWritable;
    problem_->setText(record != nullptr ? QString::fromStdString(record->problemText())
                                        : QString());
    problem_->setVisible(!writable_);
    pupils_ = services_.record->pupils();
    list_->clear();
    int current = -1;
    for (std::size_t i = 0; i < pupils_.size(); ++i) {
        list_->addItem(QString::fromStdString(pupils_[i].name));
        if (!selectId.empty() && pupils_[i].id == selectId) {
            current = static_cast<int>(i);
        }
    }
    if (current < 0 && !pupils_.empty()) {
        current = 0;
    }
    list_->setCurrentRow(current);
    updateButtons();
}

void PupilsPage::updateButtons() {
    const bool chosen = selected() != nullptr;
    add_->setEnabled(writable_);
    import_->setEnabled(writable_);
    rename_->setEnabled(writable_ && chosen);
    remove_->setEnabled(writable_ && chosen);
}

const Pupil* PupilsPage::selected() const {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(pupils_.size())) {
        return nullptr;
    }
    return &pupils_[static_cast<std::size_t>(row)];
}

PupilRecord* PupilsPage::writableRecord() {
    PupilRecord& record = services_.record->create();
    if (record.health() != RecordHealth::kWritable) {
        ShowMessage(this, QString::fromStdString(record.problemText()));
        refresh();
        return nullptr;
    }
    return &record;
}

void PupilsPage::addPupil() {
    QString name;
    for (;;) {
        //: Title of the window that asks for a new pupil's name.
        const std::optional<QString> typed =
            AskText(this, QCoreApplication::translate("PupilsPage", "Add a pupil"),
                    //: Stands over the box where a pupil's name is typed.
                    QCoreApplication::translate("PupilsPage", "Name:"), name);
        if (!typed) {
            return;
        }
        name = TrimmedPupilName(*typed);
        const PupilNameFault fault = CheckPupilName(name, pupils_);
        if (fault == PupilNameFault::kNone) {
            break;
        }
        ShowMessage(this, PupilNameFaultText(fault, name, pupils_));
    }
    PupilRecord* record = writableRecord();
    if (record == nullptr) {
        return;
    }
    const Pupil pupil{NewPupilId().toStdString(), name.toStdString(), {}};
    if (!record->AddPupil(pupil)) {
        //: Message when the record refused a new pupil (the disk is full, say).
        ShowMessage(this,
                    QCoreApplication::translate("PupilsPage", "The pupil could not be added."));
    }
    refresh(pupil.id);
}

void PupilsPage::renamePupil() {
    const Pupil* chosen = selected();
    if (chosen == nullptr) {
        return;
    }
    const Pupil pupil = *chosen;
    std::vector<Pupil> others;
    for (const Pupil& each : pupils_) {
        if (each.id != pupil.id) {
            others.push_back(each);
        }
    }
    QString name = QString::fromStdString(pupil.name);
    for (;;) {
        //: Title of the window that asks for a pupil's new name.
        const std::optional<QString> typed =
            AskText(this, QCoreApplication::translate("PupilsPage", "Rename a pupil"),
                    QCoreApplication::translate("PupilsPage", "Name:"), name);
        if (!typed) {
            return;
        }
        name = TrimmedPupilName(*typed);
        const PupilNameFault fault = CheckPupilName(name, others);
        if (fault == PupilNameFault::kNone) {
            break;
        }
        ShowMessage(this, PupilNameFaultText(fault, name, others));
    }
    if (name.toStdString() == pupil.name) {
        return;
    }
    PupilRecord* record = writableRecord();
    if (record == nullptr) {
        return;
    }
    if (!record->RenamePupil(pupil.id, name.toStdString())) {
        //: Message when the record could not store a pupil's new name.
        ShowMessage(this,
                    QCoreApplication::translate("PupilsPage", "The pupil could not be renamed."));
    }
    refresh(pupil.id);
}

void PupilsPage::removePupil() {
    const Pupil* chosen = selected();
    if (chosen == nullptr) {
        return;
    }
    const Pupil pupil = *chosen;
    const QString name = QString::fromStdString(pupil.name);
    //: Asked before a pupil is removed; %1 is the pupil's name (twice).
    if (!AskYesNo(this, QCoreApplication::translate("PupilsPage",
                                                    "Remove %1 and everything recorded for %1?")
                            .arg(name))) {
        return;
    }
    PupilRecord* record = writableRecord();
    if (record == nullptr) {
        return;
    }
    if (!record->RemovePupil(pupil.id)) {
        //: Message when a pupil could not be removed from the record.
        ShowMessage(this,
                    QCoreApplication::translate("PupilsPage", "The pupil could not be removed."));
    }
    refresh();
}

void PupilsPage::importClassList() {
    const QString path = AskFileToOpen(
        //: Title of the file window that picks a class list.
        this, QCoreApplication::translate("PupilsPage", "Import class list"),
        //: The file window's kinds of file: keep the patterns in brackets and the ";;".
        QCoreApplication::translate("PupilsPage", "Class lists (*.txt *.csv);;All files (*)"));
    if (path.isEmpty()) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        //: Message when the chosen class list file cannot be opened.
        ShowMessage(this, QCoreApplication::translate("PupilsPage", "The file could not be read."));
        return;
    }
    const QByteArray bytes = file.readAll();
    const ClassList list = ReadClassList(std::string_view(bytes.constData(), bytes.size()));
    if (!list.ok) {
        ShowMessage(this, NotAClassListText(list));
        return;
    }
    PupilRecord* record = writableRecord();
    if (record == nullptr) {
        return;
    }
    std::vector<Pupil> known = pupils_;
    int added = 0;
    int skipped = list.blankLines;
    QStringList tooLong;
    int failed = 0;
    for (const ClassListEntry& entry : list.entries) {
        const QString name = TrimmedPupilName(QString::fromStdString(entry.name));
        switch (CheckPupilName(name, known)) {
            case PupilNameFault::kEmpty:
            case PupilNameFault::kTaken:
                ++skipped;
                continue;
            case PupilNameFault::kTooLong:
                tooLong << name;
                continue;
            case PupilNameFault::kNone:
                break;
        }
        const Pupil pupil{NewPupilId().toStdString(), name.toStdString(), entry.schoolClass};
        if (record->AddPupil(pupil)) {
            known.push_back(pupil);
            ++added;
        } else {
            ++failed;
        }
    }
    refresh();
    QString text = ImportedText(added, skipped, tooLong);
    if (failed > 0) {
        //: Follows the import message when the record refused some names (a full disk, say);
        //: %n is their number.
        text += QLatin1Char(' ') + QCoreApplication::translate(
                                       "PupilsPage", "%n could not be added.", nullptr, failed);
    }
    ShowMessage(this, text);
}

}  // namespace tallimo
