#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "input/DesignInput.h"
#include "input/HeaderFit.h"
#include "input/SheetCatalogue.h"
#include "input/Steel.h"
#include "input/window/HeadersDialog.h"
#include "input/window/QtUserInterface.h"
#include "input/window/SheetCatalogueDialog.h"
#include "input/window/UserSteelDialog.h"
#include "testing/RecordingUserInterface.h"
#include "testing/window/WidgetTesting.h"

namespace {

using widgettest::App;

template <typename T> T* Find(QWidget& window, const char* name) {
    T* widget = window.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

TEST(UserSteelDialog, FiltersKeysSavesAndClosesOnlyWhenTheCoreAgrees) {
    App();
    std::vector<UserSteel> saved;
    int proceedCalls = 0;
    UserSteel steel{"S355", "355", "430", {}, {}};
    steel.save = [&](const UserSteel& s) { saved.push_back(s); };
    steel.proceed = [&](const UserSteel&) { return ++proceedCalls > 1; };  // refuses once
    UserSteelDialog dialog(steel);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QString("Stal użytkownika"));

    auto* fyb = Find<QLineEdit>(dialog, "Text2(0)");
    fyb->clear();
    QTest::keyClicks(fyb, "3a5x0,5");
    QTest::keyClick(fyb, Qt::Key_Backspace);  // editing keys pass
    EXPECT_EQ(fyb->text(), QString("350,"));
    Find<QLineEdit>(dialog, "Text1")->setText("Stal, moja");

    QTest::mouseClick(Find<QPushButton>(dialog, "cmdZapisz"), Qt::LeftButton);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].name, "Stal, moja");
    EXPECT_EQ(saved[0].fybText, "350,");
    EXPECT_TRUE(dialog.isVisible()) << "saving leaves the dialog open";

    QTest::mouseClick(Find<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible()) << "refused values keep the dialog open";
    QTest::mouseClick(Find<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(steel.fybText, "350,");
}

TEST(SheetCatalogueDialog, AcceptsTheShownRecordAsEdited) {
    App();
    RecordingUserInterface ui;
    SheetCatalogueChoice choice;
    ASSERT_TRUE(choice.open(ORDU_DATA_DIR, 0).ok());
    DesignInput design;
    design.ribHeight = 11;
    SheetCatalogueDialog dialog(choice, design, ui, NumberLocale{','});
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QString("Ordu: Katalog blach"));
    EXPECT_EQ(Find<QLabel>(dialog, "Label2")->text().toStdString(), choice.countText());
    auto* accept = Find<QPushButton>(dialog, "cmdAkcept");
    EXPECT_FALSE(accept->isEnabled()) << "nothing to accept before a record was shown";
    EXPECT_FALSE(Find<QLineEdit>(dialog, "Text1(0)")->isVisible());

    QTest::mouseClick(Find<QPushButton>(dialog, "cmdPokaz"), Qt::LeftButton);
    EXPECT_TRUE(accept->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>(dialog, "Text1(0)")->isVisible());
    Find<QLineEdit>(dialog, "Text1(0)")->setText("60,5");
    QTest::mouseClick(accept, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_NEAR(design.ribHeight, 60.5f, 1e-5f);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(HeadersDialog, ClearsTakesHeadersAndRefusesABadPageNumber) {
    App();
    RecordingUserInterface ui;
    DesignInput design;
    design.header1 = "Hala A";
    design.header2 = "Płatew P2";
    design.firstPageNumber = 1;
    HeadersDialog dialog(design, ui, NumberLocale{});
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QString("Ordu: Nagłówki"));

    QTest::mouseClick(Find<QPushButton>(dialog, "Command2"), Qt::LeftButton);
    Find<QLineEdit>(dialog, "Text2")->setText("trzy");
    QTest::mouseClick(Find<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "UWAGA:");
    EXPECT_EQ(design.firstPageNumber, 1);

    dialog.reject();  // Escape: the dialog has no cancel
    EXPECT_TRUE(dialog.isVisible());

    Find<QLineEdit>(dialog, "Text2")->setText("3");
    QTest::mouseClick(Find<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(design.header1, "");
    EXPECT_EQ(design.header2, "Płatew P2");
    EXPECT_EQ(design.firstPageNumber, 3);
}

// The counters say how much of each header fits its cell of the report; a
// header too long is told when the dialog closes, and still taken.
TEST(HeadersDialog, CountsWhatFitsAndWarnsOfALongHeader) {
    App();
    RecordingUserInterface ui;
    DesignInput design;
    design.header1 = "Hala A";
    HeadersDialog dialog(design, ui, NumberLocale{});
    dialog.show();
    QLabel* counter1 = Find<QLabel>(dialog, "HeaderFit1");
    QLabel* counter2 = Find<QLabel>(dialog, "HeaderFit2");
    EXPECT_EQ(counter1->text(), QString("%1 / 46").arg(headerfit::FitOf(1, "Hala A").used));
    EXPECT_EQ(counter2->text(), QString("0 / 67"));

    const std::string longHeader = "Hala magazynowa z suwnicą, Gdańsk, ul. Długa 12, budynek B";
    Find<QLineEdit>(dialog, "Text1(0)")->setText(QString::fromStdString(longHeader));
    EXPECT_FALSE(counter1->toolTip().isEmpty());
    EXPECT_TRUE(counter1->text().endsWith(" / 46"));
    EXPECT_GT(counter1->text().section(' ', 0, 0).toInt(), 46);
    QTest::mouseClick(Find<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(design.header1, longHeader);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(ui.messages[0].text, headerfit::TooLongText(1, headerfit::FitOf(1, longHeader)));
}

// What a message box showed.
struct SeenBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title, text;
    bool hasCancel = false;
};

// Answers the next message box with `button` once it is shown, noting what it showed.
void AnswerNextBox(SeenBox& seen, QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [&seen, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->icon(), box->windowTitle(), box->text(), box->button(QMessageBox::Cancel) != nullptr};
        box->button(button)->click();
    });
}

TEST(QtUserInterface, MessageBoxesShowIconCaptionAndTextAndAnswerTheQuestion) {
    App();
    QtUserInterface ui;
    SeenBox seen;
    AnswerNextBox(seen, QMessageBox::Ok);
    ui.showMessage({"Podany ciąg znaków nie tworzy liczby\rPrzyjęto wartość ZERO", MessageIcon::Warning, "UWAGA!"});
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.title, QString("UWAGA!"));
    EXPECT_EQ(seen.text, QString("Podany ciąg znaków nie tworzy liczby\nPrzyjęto wartość ZERO"));
    EXPECT_FALSE(seen.hasCancel);

    const struct {
        QMessageBox::StandardButton button;
        bool answer;
    } answers[] = {{QMessageBox::Ok, true}, {QMessageBox::Cancel, false}};
    for (const auto& row : answers) {
        AnswerNextBox(seen, row.button);
        EXPECT_EQ(ui.askOkCancel({"Potwierdź nierównomierny rozstaw stężeń", MessageIcon::Warning, "UWAGA:"}),
                  row.answer);
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        EXPECT_EQ(seen.title, QString("UWAGA:"));
        EXPECT_TRUE(seen.hasCancel);
    }
}

// A short text under a long caption: the box is wide enough for the whole
// caption and the title bar's buttons.
TEST(QtUserInterface, ALongCaptionIsNotCutByAShortText) {
    App();
    QtUserInterface ui;
    int width = 0;
    QTimer::singleShot(0, [&width] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    const QString caption = "Przekroczona smukłość elementu";
    ui.showMessage({"Przekroczona smukłość elementu\n12.00 / 2.00 > 60", MessageIcon::Error, caption.toStdString()});
    EXPECT_GT(width, QFontMetrics(QApplication::font()).horizontalAdvance(caption) + 100);
}

}  // namespace
