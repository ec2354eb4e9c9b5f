// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_page_settings.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

#include "settings/settings_store.h"

namespace tallimo {

namespace {

// Each field of WorksheetPage except insideMargins has a key of its own; insideMargins is never
// stored.
const QString kTitle = QStringLiteral("WorksheetPage/Title");
const QString kNameLine = QStringLiteral("WorksheetPage/NameLine");
const QString kNumbered = QStringLiteral("WorksheetPage/Numbered");
const QString kColumns = QStringLiteral("WorksheetPage/Columns");
const QString kFontSize = QStringLiteral("WorksheetPage/FontSize");
const QString kRoom = QStringLiteral("WorksheetPage/Room");
const QString kStacked = QStringLiteral("WorksheetPage/Stacked");
const QString kPaper = QStringLiteral("WorksheetPage/Paper");

// The room to write, as the file says it: the step from one problem to the next, 1 to 3 lines.
const QStringList kRooms{QStringLiteral("Standard"), QStringLiteral("Wide"),
                         QStringLiteral("Widest")};
// The names the settings keep; no stored name means the paper of the locale.
const QStringList kPapers{QStringLiteral("A4"), QStringLiteral("Letter")};

}  // namespace

WorksheetPage ReadWorksheetPage(const SettingsStore& store) {
    const WorksheetPage standard;
    WorksheetPage page;
    // The title is trimmed, and with no stored title it is empty, which means the heading picture.
    page.title = store.readString(kTitle, QString()).trimmed().toStdString();
    page.nameLine = store.readBool(kNameLine, standard.nameLine);
    page.numbered = store.readBool(kNumbered, standard.numbered);
    page.columns = store.readInt(kColumns, standard.columns, WorksheetPage::kMinColumns,
                                 WorksheetPage::kMaxColumns);
    // A size within 1 to 100 that is not one of kFontSizes falls back to the standard: 16 gives
    // 12, 18 stays 18.
    const int size = store.readInt(kFontSize, standard.fontPoints, 1, 100);
    const auto& sizes = WorksheetPage::kFontSizes;
    page.fontPoints = std::find(std::begin(sizes), std::end(sizes), size) != std::end(sizes)
                          ? size
                          : standard.fontPoints;
    // The room is the choice's place in kRooms plus one, with "Standard" as the default:
    // "Standard" gives 1, "Wide" 2, "Widest" 3.
    page.room = static_cast<int>(kRooms.indexOf(store.readChoice(kRoom, kRooms[0], kRooms))) + 1;
    page.stacked = store.readBool(kStacked, standard.stacked);
    const QString paper = store.readChoice(kPaper, QString(), kPapers);
    // Any value other than the two names, the empty default included, means kLocale.
    page.paper = paper == kPapers[0]   ? PaperChoice::kA4
                 : paper == kPapers[1] ? PaperChoice::kLetter
                                       : PaperChoice::kLocale;
    return page;
}

void WriteWorksheetPageChanges(SettingsStore& store, const WorksheetPage& before,
                               const WorksheetPage& after) {
    // A value set back to what the school's file (or the standard) gives is forgotten, not
    // written: it keeps following the school when the school changes it.
    const WorksheetPage inForce = ReadWorksheetPage(store.defaults());
    // The field is given as a pointer to a member, so one check serves every field. Only fields
    // that differ between before and after are touched, so a stored value the user did not change
    // stays as it is.
    const auto changed = [&](const QString& key, auto field, const QVariant& value) {
        if (before.*field != after.*field) {
            store.writeUnlessDefault(key, value, after.*field == inForce.*field);
        }
    };
    changed(kTitle, &WorksheetPage::title, QString::fromStdString(after.title));
    changed(kNameLine, &WorksheetPage::nameLine, after.nameLine);
    changed(kNumbered, &WorksheetPage::numbered, after.numbered);
    changed(kColumns, &WorksheetPage::columns, after.columns);
    changed(kFontSize, &WorksheetPage::fontPoints, after.fontPoints);
    // The room is stored by its name: room 2 gives "Wide", and a room outside 1 to 3 gives
    // "Standard".
    changed(kRoom, &WorksheetPage::room, kRooms.value(after.room - 1, kRooms[0]));
    changed(kStacked, &WorksheetPage::stacked, after.stacked);
    if (before.paper != after.paper) {
        // The locale's paper has no name in kPapers, so choosing it removes the key instead of
        // writing a value.
        if (after.paper == PaperChoice::kLocale) {
            store.remove(kPaper);
        } else {
            store.writeUnlessDefault(kPaper,
                                     after.paper == PaperChoice::kLetter ? kPapers[1] : kPapers[0],
                                     after.paper == inForce.paper);
        }
    }
}

}  // namespace tallimo
