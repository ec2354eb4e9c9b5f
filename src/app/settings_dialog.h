// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings dialog: modal, titled "Settings", one tab a page (the levels, the worksheet page,
// the drill, the pupils). OK keeps every change once every page accepts its values; Cancel and
// Escape drop them all; Enter is OK unless a focused button takes it.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "app/pupils_page.h"

class QTabWidget;

namespace tallimo {

class SettingsPage;
class SettingsStore;

class SettingsDialog final : public QDialog {
    Q_OBJECT
  public:
    SettingsDialog(SettingsStore& store, QWidget* parent);
    // With the Pupils tab too, when the services give a record.
    SettingsDialog(SettingsStore& store, const PupilsServices& pupils, QWidget* parent);
    // With pages of the caller's (tests); the dialog takes them over.
    SettingsDialog(SettingsStore& store, const std::vector<SettingsPage*>& pages, QWidget* parent);

    // The pages in tab order; tests reach their controls through them.
    const std::vector<SettingsPage*>& pages() const { return pages_; }
    QTabWidget* tabs() const { return tabs_; }

    void accept() override;

  private:
    void addPage(SettingsPage* page);

    SettingsStore& store_;
    QTabWidget* tabs_;
    std::vector<SettingsPage*> pages_;
};

// The pages the dialog shows, each made anew for every opening (so nothing of a dropped change
// survives a Cancel). Features add theirs to MakeSettingsPages() in settings_dialog.cpp.
std::vector<SettingsPage*> MakeSettingsPages(const PupilsServices& pupils = {});

// Shows the dialog over the parent and waits for it to close; true when OK stored the changes.
bool OpenSettings(QWidget* parent, SettingsStore& store, const PupilsServices& pupils = {});

}  // namespace tallimo
