// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the texts of a window as it shows them: each visible control's text, in the control's
// own font, against the box the control draws it in, and against the controls around it; the
// window's title against its width. What does not fit becomes a finding that names the control
// and the text.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace tallimo::testing {

struct ShownText {
    QString place;  // "<screen>/<control>", with "#<n>" for the n-th item of a list
    QString text;
};

class TextFit {
  public:
    // Measures the window as it is now. Controls named in userContent show the user's things
    // (drives, folders), not the program's texts, and are only in the way of others.
    void measure(const QString& screen, QWidget& window, const QStringList& userContent = {});

    // "<screen>: <control>: "<text>" <why>", in the order they were found.
    const QStringList& faults() const { return faults_; }
    // Every text measured, to compare one language with another.
    const std::vector<ShownText>& shown() const { return shown_; }

  private:
    QStringList faults_;
    std::vector<ShownText> shown_;
};

}  // namespace tallimo::testing
