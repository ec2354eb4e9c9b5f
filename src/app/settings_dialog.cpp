// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/drill_settings_page.h"
#include "app/levels_page.h"
#include "app/settings_page.h"
#include "app/worksheet_page_tab.h"
#include "settings/settings_store.h"
#include "speech/speech.h"
#include "window/message_box.h"
#include "window/scaled_indicators.h"

namespace tallimo {

// Each page is made with new and no parent. addPage hands it to the tab widget, so it is deleted
// with the dialog.
std::vector<SettingsPage*> MakeSettingsPages(const PupilsServices& pupils) {
    std::vector<SettingsPage*> pages{new LevelsPage, new WorksheetPageTab,
                                     new DrillSettingsPage(TheSpeech())};
    // A default PupilsServices has a null record, so MakeSettingsPages() gives just the three
    // other pages.
    if (pupils.record != nullptr) {
        pages.push_back(new PupilsPage(pupils));
    }
    return pages;
}

SettingsDialog::SettingsDialog(SettingsStore& store, QWidget* parent)
    : SettingsDialog(store, MakeSettingsPages(), parent) {}

SettingsDialog::SettingsDialog(SettingsStore& store, const PupilsServices& pupils, QWidget* parent)
    : SettingsDialog(store, MakeSettingsPages(pupils), parent) {}

SettingsDialog::SettingsDialog(SettingsStore& store, const std::vector<SettingsPage*>& pages,
                               QWidget* parent)
    : QDialog(parent), store_(store), tabs_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("SettingsDialog"));
    //: Title of the dialog where a teacher sets the levels, the worksheet page and the drill.
    setWindowTitle(QCoreApplication::translate("SettingsDialog", "Settings"));
    setModal(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK is the default button, so Enter accepts unless a focused button takes the key.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
    for (SettingsPage* page : pages) {
        addPage(page);
    }
    // As large as the main window is drawn, as the save dialog and the messages are.
    DrawAtWindowScale(*this);
}

// The page is loaded before it becomes a tab, so it first appears with the stored values. pages_
// is appended in tab order, and accept() relies on its index being the tab index.
void SettingsDialog::addPage(SettingsPage* page) {
    page->load(store_);
    tabs_->addTab(page, page->title());
    pages_.push_back(page);
}

// Every page is checked before any page stores. If the second page has a bad value, tab 1 is shown
// and its control focused, the message appears and the dialog stays open. No page, the first
// included, writes to the store.
void SettingsDialog::accept() {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        QString message;
        if (QWidget* invalid = pages_[i]->invalidControl(&message)) {
            tabs_->setCurrentIndex(static_cast<int>(i));
            invalid->setFocus();
            ShowMessage(this, message);
            return;
        }
    }
    for (SettingsPage* page : pages_) {
        page->store(store_);
    }
    // The base accept() runs only after every page has stored, so exec() returns Accepted only for
    // a completed OK.
    QDialog::accept();
}

bool OpenSettings(QWidget* parent, SettingsStore& store, const PupilsServices& pupils) {
    // The dialog lives on the stack; it and its pages are destroyed once exec() returns, so the
    // next opening builds fresh pages.
    SettingsDialog dialog(store, pupils, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace tallimo
