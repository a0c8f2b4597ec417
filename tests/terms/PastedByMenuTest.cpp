// A paste by the contextual menu is an edit as a typed key is, in the glossary and the review
// notes: a definition or note pasted by a right-click's "Paste" shows in large type and offers
// "Update", which stores it; a name pasted so shows in large type as a typed one does.

#include "contents/frmContents.h"
#include "support/BankTest.h"
#include "support/ListRows.h"
#include "support/PasteByMenu.h"
#include "support/RealInput.h"
#include "support/TestBank.h"
#include "terms/EditableList.h"
#include "terms/frmReview.h"
#include "terms/frmTerms.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>

#include <functional>
#include <gtest/gtest.h>

namespace {

struct ListWindow {
    const char* name;
    const char* bank;
    // Opens the window on the entry, writable, with "Update" not offered.
    std::function<EditableListControls()> open;
    const char* storedText;   // the entry's stored text
};

const ListWindow kWindows[] = {
    {"glossary", "terms_bank",
     [] {
         frmTerms* w = frmTerms::instance();
         w->Show();
         QCoreApplication::processEvents();
         real::Click(w->cmdUnlock);
         ChooseRow(w->List1, QStringLiteral("apnea"));
         real::Click(w->cmdSave);   // stored as it was: "Update" is off again
         return EditableListControls::of(*w);
     },
     "SELECT def AS v FROM Terms WHERE terms = 'apnea'"},
    {"review notes", "notes_bank",
     [] {
         frmContents* hub = frmContents::instance();
         QCoreApplication::processEvents();
         hub->cmdReview->Push();
         frmReview* w = frmReview::instance();
         ChooseRow(w->List1, QStringLiteral("Trauma"));
         return EditableListControls::of(*w);
     },
     "SELECT Time AS v FROM Recall WHERE Chapter = 'Trauma'"},
};

void closeWindows()
{
    Window::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace

using PastedByMenuTest = BankTest;

TEST_F(PastedByMenuTest, ATextPastedByTheContextMenuOffersUpdateWhichStoresIt)
{
    for (const ListWindow& window : kWindows) {
        SCOPED_TRACE(window.name);
        ASSERT_FALSE(InstallFixtureBank(QString::fromLatin1(window.bank)).isEmpty());
        const EditableListControls c = window.open();
        ASSERT_FALSE(c.save->Enabled()) << "nothing to update yet";

        QApplication::clipboard()->setText(QStringLiteral(" pasted words"));
        real::Click(c.text);
        ASSERT_TRUE(pastebymenu::FromTheContextMenu(c.text));
        ASSERT_TRUE(c.text->Text().contains(QStringLiteral("pasted words")));
        EXPECT_EQ(c.textCopy->Text(), c.text->Text()) << "the large copy follows";
        EXPECT_TRUE(c.save->Enabled()) << "Update offered";

        real::Click(c.save);
        real::Pump();
        EXPECT_EQ(Value(QString::fromLatin1(window.storedText), QStringLiteral("v")), c.text->Text().trimmed());
        closeWindows();
    }
}

TEST_F(PastedByMenuTest, ANamePastedByTheContextMenuShowsInLargeType)
{
    for (const ListWindow& window : kWindows) {
        SCOPED_TRACE(window.name);
        ASSERT_FALSE(InstallFixtureBank(QString::fromLatin1(window.bank)).isEmpty());
        const EditableListControls c = window.open();
        QApplication::clipboard()->setText(QStringLiteral("Pasted"));
        real::Click(c.name);
        ASSERT_TRUE(pastebymenu::FromTheContextMenu(c.name));
        ASSERT_TRUE(c.name->Text().contains(QStringLiteral("Pasted")));
        EXPECT_EQ(c.nameCopy->Text(), c.name->Text());
        closeWindows();
    }
}
