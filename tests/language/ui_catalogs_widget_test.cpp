// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the catalogs: the language in use gets Tallimo's catalog and Qt's; a catalog that is
// missing or damaged leaves the program in English without a word about it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "language/ui_catalogs.h"
#include "language/ui_language.h"
#include "window/message_box.h"

namespace tallimo {
namespace {

// A Tallimo text in the Form1 context; it reads "Exercise" exactly when no Tallimo translation of
// it is installed, so it probes whether the catalog is loaded.
QString Exercise() {
    return QCoreApplication::translate("Form1", "Exercise");
}

// An empty array when the resource is missing, so callers' size checks fail instead of reading
// nothing.
QByteArray BuiltInCatalog(const QString& language) {
    QFile file(QStringLiteral(":/i18n/tallimo_%1.qm").arg(language));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Qt's own qtbase catalog from Qt's installed translations folder.
QByteArray QtsCatalog(const QString& language) {
    QFile file(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                   .filePath(QStringLiteral("qtbase_%1.qm").arg(language)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A visible top-level window would mean a message was shown despite the recording handler.
bool AnyWindowShows() {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            return true;
        }
    }
    return false;
}

class UiCatalogsTest : public ::testing::Test {
  protected:
    // Each test ends in English, so the next starts without a catalog chosen.
    void TearDown() override { SetUiLanguage(QStringLiteral("en")); }
};

TEST_F(UiCatalogsTest, TheLanguageInUseGetsTallimosCatalogAndQtsUntilTheyAreDropped) {
    SetUiLanguage(QStringLiteral("de"));
    {
        const UiCatalogs catalogs;
        EXPECT_TRUE(catalogs.translated());
        EXPECT_EQ(UiLanguage(), "de");
        EXPECT_EQ(Exercise(), QString::fromUtf8("Üben"));
        // Qt's own texts, such as a text box's menu, from Qt's catalog of the same language.
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), "&Kopieren");
    }
    // Once the catalogs go out of scope, both Tallimo's and Qt's translations are gone.
    EXPECT_EQ(Exercise(), "Exercise");
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), "&Copy");
}

TEST_F(UiCatalogsTest, EnglishLoadsNothing) {
    SetUiLanguage(QStringLiteral("en"));
    const UiCatalogs catalogs;
    EXPECT_FALSE(catalogs.translated());
    EXPECT_EQ(Exercise(), "Exercise");
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), "&Copy");
}

TEST_F(UiCatalogsTest, AMissingOrDamagedCatalogMeansEnglishAndNoMessage) {
    const QByteArray real = BuiltInCatalog(QStringLiteral("fr"));
    // Both real French catalogs must exist, so each damaged case below is a damaged copy of a real
    // file and not of nothing.
    ASSERT_GT(real.size(), 100);
    ASSERT_GT(QtsCatalog(QStringLiteral("fr")).size(), 100);
    struct Case {
        const char* what;
        std::function<void(const QString& folder)> prepare;
    };
    // Returns a preparation step that writes the given bytes as tallimo_fr.qm into the case's
    // folder.
    const auto write = [](const QByteArray& bytes) {
        return [bytes](const QString& folder) {
            QFile file(QDir(folder).filePath(QStringLiteral("tallimo_fr.qm")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
    };
    const Case cases[] = {
        {"no catalog", [](const QString&) {}},
        {"an empty file", write({})},
        {"text instead of a catalog", write("<TS version=\"2.1\" language=\"fr\"></TS>")},
        {"the first half of a catalog", write(real.left(real.size() / 2))},
        {"a catalog cut short inside its texts", write(real.left(real.size() - 40))},
        {"another program's catalog", write(QtsCatalog(QStringLiteral("fr")))},
        {"a folder where the catalog should be",
         [](const QString& folder) { QDir(folder).mkdir(QStringLiteral("tallimo_fr.qm")); }},
    };
    for (const Case& c : cases) {
        // A fresh folder per case, so a file left by one case cannot reach the next.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        c.prepare(folder.path());
        SetUiLanguage(QStringLiteral("fr"));
        std::vector<std::string> messages;
        // The recorder is in place before the catalogs load, so any message from a failed load is
        // caught.
        const ScopedMessageHandler recorder(
            [&](const QString& text) { messages.push_back(text.toStdString()); });
        const UiCatalogs catalogs(folder.path());
        EXPECT_FALSE(catalogs.translated()) << c.what;
        // A failed load falls back to "en" as the language in use, not "fr".
        EXPECT_EQ(UiLanguage(), "en") << c.what;
        EXPECT_EQ(Exercise(), "Exercise") << c.what;
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), "&Copy") << c.what;
        EXPECT_TRUE(messages.empty()) << c.what;
        EXPECT_FALSE(AnyWindowShows()) << c.what;
    }
    // The same catalog whole, from the same kind of folder, is French.
    QTemporaryDir folder;
    // The whole catalog, written the same way, must translate, so the failures above come from the
    // damage and not from the folder.
    write(real)(folder.path());
    SetUiLanguage(QStringLiteral("fr"));
    const UiCatalogs catalogs(folder.path());
    EXPECT_TRUE(catalogs.translated());
    EXPECT_NE(Exercise(), "Exercise");
}

TEST_F(UiCatalogsTest, EveryOfferedLanguageHasABuiltInCatalogAndEveryCatalogIsOffered) {
    QStringList built;
    // "tallimo_pt_BR.qm" becomes "tallimo_pt_BR" before the first '.', then "pt_BR" after the
    // eight characters of "tallimo_".
    for (const QString& file : QDir(QString::fromLatin1(kBuiltInCatalogs)).entryList()) {
        built << file.section(QLatin1Char('.'), 0, 0).mid(int(strlen("tallimo_")));
    }
    // Both lists are sorted so they compare as sets, whatever order each gives.
    built.sort();
    QStringList offered = TranslatedLanguages();
    offered.sort();
    EXPECT_EQ(built, offered);
    for (const QString& language : TranslatedLanguages()) {
        SetUiLanguage(language);
        const UiCatalogs catalogs;
        EXPECT_TRUE(catalogs.translated()) << language.toStdString();
        EXPECT_EQ(UiLanguage(), language);
        EXPECT_NE(Exercise(), "Exercise") << language.toStdString();
        // Qt's catalog of the language came with it (Swedish only has the older qt_sv).
        EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Copy"), "&Copy")
            << language.toStdString();
    }
}

}  // namespace
}  // namespace tallimo
