// SPDX-License-Identifier: GPL-3.0-or-later
// One tab of the Settings dialog. The dialog loads every page from the store when it opens,
// asks each for a value it cannot keep on OK (the first that cannot keep them stops the OK), and
// only then has every page store its values. Cancel and Escape store nothing.
#pragma once

#include <QString>
#include <QWidget>

namespace tallimo {

class SettingsStore;

class SettingsPage : public QWidget {
  public:
    using QWidget::QWidget;

    // The tab's caption, translated.
    virtual QString title() const = 0;
    // Shows the values as stored.
    virtual void load(const SettingsStore& store) = 0;
    // The first control whose value cannot be kept, with the message that says why; null when
    // every value can be kept. The dialog then shows the tab, focuses the control and shows the
    // message.
    virtual QWidget* invalidControl(QString* message) const = 0;
    // Stores the values shown.
    virtual void store(SettingsStore& store) const = 0;
};

}  // namespace tallimo
