// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/leftover_check.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTimer>
#include <QWindow>

#include "generation/random_source.h"
#include "language/ui_language.h"
#include "speech/speech.h"
#include "window/program_end.h"
#include "window/window_scale.h"

namespace tallimo::testing {

namespace {

// Texts that any installed catalog translates, the program's own and Qt's: a catalog left
// installed changes what they come out as.
QStringList TranslatedProbes() {
    return {QCoreApplication::translate("Form1", "Exercise"),
            QCoreApplication::translate("QPlatformTheme", "Cancel"),
            QCoreApplication::translate("QDialogButtonBox", "Cancel")};
}

QMap<QString, QString> Environment() {
    QMap<QString, QString> variables;
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        variables.insert(name, environment.value(name));
    }
    return variables;
}

// Builds the name used in a failure line: the class name, then the object name and title where
// either is set, then whether the widget is shown. "Shown modal" is used when either isModal() or
// a window modality other than NonModal says so, for example QDialog "ask" titled "Save", shown
// modal.
QString Describe(const QWidget& widget) {
    QString text = QString::fromLatin1(widget.metaObject()->className());
    if (!widget.objectName().isEmpty()) {
        text += QStringLiteral(" \"%1\"").arg(widget.objectName());
    }
    if (!widget.windowTitle().isEmpty()) {
        text += QStringLiteral(" titled \"%1\"").arg(widget.windowTitle());
    }
    if (widget.isVisible()) {
        text += widget.isModal() || widget.windowModality() != Qt::NonModal
                    ? QStringLiteral(", shown modal")
                    : QStringLiteral(", shown");
    }
    return text;
}

// QCoreApplication::exit() called outside QApplication::exec(), by a test or a timer it left
// running, stays pending: every exec() after it, of a modal window too, returns at once.
bool EventLoopExitPending() {
    // The zero-delay timer exits this loop with 0, so any other result means exec() returned
    // before the timer ran. The timer is tied to the loop, so if it never fires it is dropped when
    // the loop goes out of scope.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(0); });
    return loop.exec() != 0;
}

// The application's exec() takes up the pending exit and clears it.
void ClearPendingExit() {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
}

// Puts back what OnTestStart captured. The locale and font are set again only when they differ,
// while the scale and language are always set.
void Restore(const LeftoverCheck::GlobalState& state) {
    // A program the test ended is over; the next test's program starts afresh.
    ResetProgramEnd();
    SetWindowScalePercent(state.scalePercent);
    SetUiLanguage(state.uiLanguage);
    if (QLocale().name() != state.defaultLocale) {
        QLocale::setDefault(QLocale(state.defaultLocale));
    }
    if (QApplication::font() != state.applicationFont) {
        QApplication::setFont(state.applicationFont);
    }
    // Works in two passes against a fresh snapshot: first it unsets the names the test added, then
    // it sets the names the test removed or changed. For example, with before {A=1} and now {A=2,
    // B=3}, B is unset and A is set back to 1.
    const QMap<QString, QString> now = Environment();
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (!state.environment.contains(it.key())) {
            qunsetenv(it.key().toLocal8Bit().constData());
        }
    }
    for (auto it = state.environment.cbegin(); it != state.environment.cend(); ++it) {
        // For an absent name, now.value() gives an empty string, so a variable that was set to an
        // empty value and is now unset is caught only by the contains check.
        if (now.value(it.key()) != it.value() || !now.contains(it.key())) {
            qputenv(it.key().toLocal8Bit().constData(), it.value().toLocal8Bit());
        }
    }
}

}  // namespace

// The random source, seed clock and speech are kept only by address, so Changes compares which
// object is installed, not its contents. A test that puts the program's own object back leaves the
// addresses equal.
LeftoverCheck::GlobalState LeftoverCheck::CurrentGlobalState() {
    GlobalState state;
    state.scalePercent = WindowScalePercent();
    state.uiLanguage = UiLanguage();
    state.translatedProbes = TranslatedProbes();
    state.defaultLocale = QLocale().name();
    state.applicationFont = QApplication::font();
    state.environment = Environment();
    state.randomSource = &CurrentRandomSource();
    state.seedClock = &CurrentSeedClock();
    state.speech = &TheSpeech();
    return state;
}

QStringList LeftoverCheck::Changes(const GlobalState& before, const GlobalState& after) {
    QStringList changes;
    if (after.scalePercent != before.scalePercent) {
        changes << QStringLiteral("the window scale is %1 %, was %2 %")
                       .arg(after.scalePercent)
                       .arg(before.scalePercent);
    }
    if (after.uiLanguage != before.uiLanguage) {
        changes << QStringLiteral("the language is \"%1\", was \"%2\"")
                       .arg(after.uiLanguage, before.uiLanguage);
    }
    if (after.translatedProbes != before.translatedProbes) {
        changes << QStringLiteral("a catalog is left installed or removed: \"%1\", was \"%2\"")
                       .arg(after.translatedProbes.join(QLatin1Char('/')),
                            before.translatedProbes.join(QLatin1Char('/')));
    }
    if (after.defaultLocale != before.defaultLocale) {
        changes << QStringLiteral("the default locale is %1, was %2")
                       .arg(after.defaultLocale, before.defaultLocale);
    }
    if (after.applicationFont != before.applicationFont) {
        changes << QStringLiteral("the application font is %1, was %2")
                       .arg(after.applicationFont.toString(), before.applicationFont.toString());
    }
    // Names from both sides are merged, deduplicated and sorted, so each added, removed or changed
    // variable gives exactly one line, in a fixed order. Presence is compared as well as value,
    // because value() makes unset and empty look alike.
    QStringList names = before.environment.keys() + after.environment.keys();
    names.removeDuplicates();
    names.sort();
    for (const QString& name : names) {
        if (before.environment.contains(name) != after.environment.contains(name) ||
            before.environment.value(name) != after.environment.value(name)) {
            changes << QStringLiteral("the environment variable %1 is %2, was %3")
                           .arg(name,
                                after.environment.contains(name)
                                    ? QStringLiteral("\"%1\"").arg(after.environment.value(name))
                                    : QStringLiteral("unset"),
                                before.environment.contains(name)
                                    ? QStringLiteral("\"%1\"").arg(before.environment.value(name))
                                    : QStringLiteral("unset"));
        }
    }
    if (after.randomSource != before.randomSource) {
        changes << QStringLiteral("a random source of the test's own is still installed");
    }
    if (after.seedClock != before.seedClock) {
        changes << QStringLiteral("a seed clock of the test's own is still installed");
    }
    if (after.speech != before.speech) {
        changes << QStringLiteral("a speech of the test's own is still installed");
    }
    return changes;
}

QList<QWidget*> LeftoverCheck::NewTopLevelWidgets(const QList<QPointer<QWidget>>& before) {
    // Windows closed with deleteLater() are gone once the deletions asked for have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QWidget*> left;
    // Each entry in before is a QPointer, which becomes null once its widget is deleted. A new
    // widget created at the address of one deleted during the test therefore still counts as new.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!before.contains(widget)) {
            left << widget;
        }
    }
    return left;
}

// Widgets and QWindows are recorded separately, because OnTestEnd also looks for windows that have
// no widget.
void LeftoverCheck::OnTestStart(const ::testing::TestInfo&) {
    before_ = CurrentGlobalState();
    topLevelsBefore_.clear();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        topLevelsBefore_ << widget;
    }
    windowsBefore_.clear();
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        windowsBefore_ << window;
    }
}

// Every leftover is gathered and reported while it still exists, and only then is anything deleted
// or restored. This way the failure message describes the state as the test left it.
void LeftoverCheck::OnTestEnd(const ::testing::TestInfo&) {
    QStringList leftovers = Changes(before_, CurrentGlobalState());
    const QList<QWidget*> windows = NewTopLevelWidgets(topLevelsBefore_);
    // The windows to delete are held as QPointers, so if deleting one takes another with it, the
    // later delete sees null and does nothing.
    QList<QPointer<QWidget>> toDelete;
    for (QWidget* window : windows) {
        leftovers << QStringLiteral("a top-level widget is left: %1").arg(Describe(*window));
        // A child window goes with its parent: deleting the parent alone is enough.
        if (window->parentWidget() == nullptr) {
            toDelete << window;
        }
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        leftovers << QStringLiteral("a modal window is open: %1").arg(Describe(*modal));
    }
    // A window without a widget, which the widgets above do not show.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        // Excluding QWidgetWindow avoids naming twice the windows of widgets already reported
        // above.
        if (!windowsBefore_.contains(window) && !window->inherits("QWidgetWindow")) {
            leftovers << QStringLiteral("a window is left: %1 \"%2\"%3")
                             .arg(QString::fromLatin1(window->metaObject()->className()),
                                  window->objectName(),
                                  window->isVisible() ? QStringLiteral(", shown") : QString());
        }
    }
    if (QWindow* modal = QGuiApplication::modalWindow()) {
        leftovers << QStringLiteral("a modal window is open: %1 \"%2\"")
                         .arg(QString::fromLatin1(modal->metaObject()->className()),
                              modal->objectName());
    }
    // This runs a local event loop, which can deliver queued events. It is therefore done after
    // the windows have been described.
    const bool exitPending = EventLoopExitPending();
    if (exitPending) {
        leftovers << QStringLiteral(
            "the event loop is told to exit: every exec() after this, of a modal window too, "
            "returns at once");
    }
    if (!leftovers.isEmpty()) {
        ADD_FAILURE() << "The test leaves behind for the next:\n  "
                      << leftovers.join(QStringLiteral("\n  ")).toStdString();
    }
    // Put back what can be put back, so the tests after this one meet what they would alone.
    for (const QPointer<QWidget>& window : toDelete) {
        delete window.data();
    }
    Restore(before_);
    // The pending exit is cleared only when one was found, and only after Restore. The next test's
    // exec() calls then wait for their own exit.
    if (exitPending) {
        ClearPendingExit();
    }
}

}  // namespace tallimo::testing
