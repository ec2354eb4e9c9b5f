// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/own_levels_notice.h"
#include "window/control_names.h"

#include <QEvent>
#include <QLabel>

#include "window/form1.h"

namespace tallimo {

namespace {

// Each note and the control that shows exactly while its screen does.
struct NoteOnScreen {
    // Object name of the label shown or hidden.
    const char* note;
    // Object name of a control that is visible exactly while that note's screen is up.
    const char* screenControl;
};
constexpr NoteOnScreen kNotes[] = {{"Label11", "Label3"}, {"Label12", "Label10"}};

}  // namespace

OwnLevelsNotice::OwnLevelsNotice(Form1& form) : QObject(&form), form_(form) {
    // A group built after this object exists is watched as it appears, and refresh() then sets its
    // note at once, since its control's visibility may already be settled.
    connect(&form_, &Form1::groupBuilt, this, [this](ControlGroup group) {
        if (group == ControlGroup::Drill) {
            watch(kOperationCaption);
        } else if (group == ControlGroup::Worksheet) {
            watch(kQuestionsLabel);
        }
        refresh();
    });
    // A group built before this object exists sent groupBuilt to nobody, so its control is watched
    // here instead.
    if (form_.isGroupBuilt(ControlGroup::Drill)) {
        watch(kOperationCaption);
    }
    if (form_.isGroupBuilt(ControlGroup::Worksheet)) {
        watch(kQuestionsLabel);
    }
}

void OwnLevelsNotice::watch(const QString& screenControl) {
    form_.control<QWidget>(screenControl)->installEventFilter(this);
}

void OwnLevelsNotice::setOwnLevels(bool own) {
    own_ = own;
    refresh();
}

bool OwnLevelsNotice::eventFilter(QObject* watched, QEvent* event) {
    // ShowToParent and HideToParent come when the control's own visible flag changes, even while
    // the form is hidden, so each note follows its screen before the window is on screen.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        refresh();
    }
    // The base filter returns false, so the watched control still gets every event.
    return QObject::eventFilter(watched, event);
}

void OwnLevelsNotice::refresh() {
    for (const NoteOnScreen& each : kNotes) {
        auto* note = form_.control<QLabel>(QLatin1String(each.note));
        const auto* screen = form_.control<QWidget>(QLatin1String(each.screenControl));
        // refresh() can run before both groups are built; a pair whose controls are not found yet
        // is skipped.
        if (note != nullptr && screen != nullptr) {
            // isVisibleTo(&form_) ignores whether the form itself is shown, so the note depends
            // only on its screen and on own_.
            note->setVisible(own_ && screen->isVisibleTo(&form_));
        }
    }
}

}  // namespace tallimo
